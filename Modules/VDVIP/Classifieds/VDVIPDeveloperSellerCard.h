#pragma once
// The developer seller card of a real-estate project: heading, logo (rounded, bordered; the name takes its
// place while there is no picture), the caption over the developer's name, the reputation line with its
// thermometer (removed without a title), the label-value properties 8 points apart, the phone buttons (at
// least 30 points high, 6 apart) and the main contact button, disabled for the item's own seller. The
// strategy sets phoneTappedBlock (dial) and actionTappedBlock (the page's main action). Built once; only the
// logo arrives later. Main loop.

#include <functional>

#include "UI/Controls/Button.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "VDUI/Buttons/VDButton.h"
#include "VDVIP/Classifieds/VDVIPDeveloperSellerModels.h"
#include "VDVIP/Views/VDVIPSectionView.h"

class VDVIPDeveloperSellerInfoPropertyView : public VDVIPView {
  VD_OBJECT(VDVIPDeveloperSellerInfoPropertyView)
 public:
  VDVIPDeveloperSellerInfoPropertyView();
  void configureWithTitleAndValue(const std::optional<std::string>& title, const std::optional<std::string>& value);
  const platform::Ref<platform::Label>& titleLabel() const { return title_; }
  const platform::Ref<platform::Label>& valueLabel() const { return value_; }
  platform::Size sizeThatFits(const platform::Size& fitting) const override;
  void layoutSubviews() override;

 private:
  platform::Ref<platform::Label> title_, value_;
};

class VDVIPDeveloperSellerInfoPhonesView : public VDVIPView {
  VD_OBJECT(VDVIPDeveloperSellerInfoPhonesView)
 public:
  static constexpr double kButtonMinHeight = 30;
  static constexpr double kFirstButtonTop = 2;
  static constexpr double kButtonSpacing = 6;

  VDVIPDeveloperSellerInfoPhonesView();
  void configureWithPhonesAndTitle(std::vector<VDVIPDeveloperSellerInfoPhoneModel> phones,
                                   const std::optional<std::string>& title);
  static bool canMakePhoneCalls() { return true; }
  std::function<void(const VDVIPDeveloperSellerInfoPhoneModel* phone)> phoneTappedBlock;
  const platform::Ref<platform::Label>& titleLabel() const { return title_; }
  const std::vector<platform::Ref<platform::Button>>& buttons() const { return buttons_; }
  platform::Size sizeThatFits(const platform::Size& fitting) const override;
  void layoutSubviews() override;

 private:
  void resetUI();
  void phoneButtonTapped(int tag);

  platform::Ref<platform::Label> title_;
  std::vector<VDVIPDeveloperSellerInfoPhoneModel> phones_;
  std::vector<platform::Ref<platform::Button>> buttons_;
};

class VDVIPDeveloperSellerInfoSectionView : public VDVIPSectionView {
  VD_OBJECT(VDVIPDeveloperSellerInfoSectionView)
 public:
  static constexpr double kLogoWidth = 50;
  static constexpr double kLogoSpace = 7;
  static constexpr double kPropertySpacing = 8;

  VDVIPDeveloperSellerInfoSectionView();
  void loadView() override;
  void layoutSubviews() override;
  platform::Size sizeThatFits(const platform::Size& fitting) const override;

  std::function<void(const platform::Ref<VDVIPSection>& section)> actionTappedBlock;
  std::function<void(const std::string& phone)> phoneTappedBlock;
  void actionButtonTapped();

  const platform::Ref<platform::Label>& titleLabel() const { return title_; }
  const platform::Ref<platform::ImageView>& developerLogoImageView() const { return logo_; }
  // The logo's width and its space to the name: 50 and 7 while a picture shows, else 0.
  double developerLogoImageViewWidth() const { return logoShown_ ? kLogoWidth : 0; }
  const platform::Ref<VDVIPDeveloperSellerInfoPropertyView>& developerTitlePropertyView() const { return developer_; }
  // The reputation line, or nothing once it was removed.
  const platform::Ref<platform::Label>& reputationLabel() const { return reputation_; }
  const platform::Ref<platform::ImageView>& thermometerView() const { return thermometer_; }
  bool reputationShown() const { return reputationShown_; }
  const std::vector<platform::Ref<VDVIPDeveloperSellerInfoPropertyView>>& properties() const { return properties_; }
  const platform::Ref<VDVIPDeveloperSellerInfoPhonesView>& phonesView() const { return phones_; }
  const platform::Ref<VDButton>& actionButton() const { return button_; }
  const platform::Ref<platform::ImageView>& disclosureImage() const { return disclosure_; }

 private:
  void loadLogoFromImageURL(const std::optional<std::string>& address);
  void updateDeveloperLogoVisibility();
  void showReputation(const VDVIPDeveloperSellerInfoReputationModel* reputation);
  void addPropertyViews(const std::vector<VDVIPDeveloperSellerInfoPropertyModel>& properties);

  platform::Ref<platform::Label> title_;
  platform::Ref<platform::ImageView> logo_;
  platform::Ref<VDVIPDeveloperSellerInfoPropertyView> developer_;
  platform::Ref<platform::ImageView> thermometer_;
  platform::Ref<platform::Label> reputation_;
  std::vector<platform::Ref<VDVIPDeveloperSellerInfoPropertyView>> properties_;
  platform::Ref<VDVIPDeveloperSellerInfoPhonesView> phones_;
  platform::Ref<VDButton> button_;
  platform::Ref<platform::ImageView> disclosure_;
  bool logoShown_ = false;
  bool reputationShown_ = false;
  bool built_ = false;
};
