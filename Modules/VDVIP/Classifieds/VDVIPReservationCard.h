#pragma once
// The reservation card of a classified item (section type "reservation"), on the item page and on the
// reservation detail screen:
//
//   model {"title", "contents": [{"content", "content_icon", "icons": [{"id", "url"}]}],
//          "action": {"label", "deeplink"}}
//
// The section's title heads the card (no title: no heading; "" keeps an empty one), a disclosure mark shows
// when the section has a url, then one row per content (its text, a leading icon from the item page's icon
// table, and a strip of small icons: a bundle picture by "id", else the picture at "url"), then the reserve
// button (hidden without both a label and a deep link). The button is enabled unless the signed-in user is
// the seller and, on the item page, while the item is active; a tap tells the delegate, which runs the
// reservation. A value of the wrong JSON type counts as missing. Built once. Main loop.

#include <optional>
#include <string>
#include <vector>

#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Lists/CollectionView.h"
#include "UI/Lists/CollectionViewCell.h"
#include "VDUI/Buttons/VDButton.h"
#include "VDVIP/Classifieds/VDVIPReservationModels.h"
#include "VDVIP/Views/VDVIPSectionView.h"

class VDVIPReservationSectionView;

class VDVIPReservationSectionViewDelegate {
 public:
  virtual ~VDVIPReservationSectionViewDelegate() = default;
  virtual void reservationSectionViewDidButtonTapped(VDVIPReservationSectionView& card) = 0;
};

// A small icon of a row's strip.
class VDVIPReservationCellView : public platform::CollectionViewCell {
  VD_OBJECT(VDVIPReservationCellView)
 public:
  VDVIPReservationCellView();
  void setImageWithIconModel(const VDVIPReservationIconModel& icon);
  const platform::Ref<platform::ImageView>& imageView() const { return image_; }
  const std::optional<std::string>& imageName() const { return imageName_; }
  void layoutSubviews() override;

 private:
  platform::Ref<platform::ImageView> image_;
  std::optional<std::string> imageName_;
};

class VDVIPReservationSectionContentView : public VDVIPSectionView,
                                           public platform::CollectionViewDataSource,
                                           public platform::FlowLayoutDelegate {
  VD_OBJECT(VDVIPReservationSectionContentView)
 public:
  static constexpr double kMarginLeftContentToImage = 15;
  static constexpr double kWidthImageIcon = 52;
  static constexpr double kIconSize = 24;

  VDVIPReservationSectionContentView();
  void loadView() override;
  void layoutSubviews() override;
  platform::Size sizeThatFits(const platform::Size& fitting) const override;

  const platform::Ref<platform::Label>& elementContent() const { return content_; }
  const platform::Ref<platform::ImageView>& imgIcon() const { return icon_; }
  const platform::Ref<platform::CollectionView>& iconsCollectionView() const { return strip_; }
  const std::vector<VDVIPReservationIconModel>& icons() const { return icons_; }

  int numberOfItemsInSection(platform::CollectionView&, int) override { return static_cast<int>(icons_.size()); }
  platform::Ref<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& collection,
                                                            const platform::IndexPath& indexPath) override;
  std::optional<platform::Size> sizeForItemAt(platform::CollectionView&, const platform::IndexPath&) override {
    return platform::Size{kIconSize, kIconSize};
  }

 private:
  void setContentIconHidden(bool hidden);
  double stripHeight(double width) const;

  platform::Ref<platform::Label> content_;
  platform::Ref<platform::ImageView> icon_;
  platform::Ref<platform::CollectionView> strip_;
  std::vector<VDVIPReservationIconModel> icons_;
  bool iconHidden_ = true;
};

class VDVIPReservationSectionView : public VDVIPSectionView {
  VD_OBJECT(VDVIPReservationSectionView)
 public:
  static constexpr double kButtonHeight = 50;
  static constexpr double kButtonMarginTop = 15;

  VDVIPReservationSectionView();
  // initWithSellerId:andVIPSection: the card of the detail screen, without a page.
  static platform::Ref<VDVIPReservationSectionView> initWithSellerIdAndVIPSection(
      const std::optional<std::string>& sellerId, const platform::Ref<VDVIPSection>& section);

  void loadView() override;
  void layoutSubviews() override;
  platform::Size sizeThatFits(const platform::Size& fitting) const override;

  std::optional<std::string> buttonDeepLink() const;
  void addTopSeparator();
  void setTitleFont(const platform::Font& font);
  void setReservationDelegate(std::weak_ptr<VDVIPReservationSectionViewDelegate> delegate) {
    reservationDelegate_ = std::move(delegate);
  }
  bool enabledActions() const;
  void reservationButtonTapped();

  const platform::Ref<VDVIPReservationModel>& reservationModel() const { return reservationModel_; }
  const platform::Ref<platform::Label>& titleLabel() const { return title_; }
  const platform::Ref<platform::ImageView>& disclosureImageView() const { return disclosure_; }
  const platform::Ref<platform::View>& reservationContainer() const { return container_; }
  const platform::Ref<VDButton>& buttonAction() const { return button_; }
  // The button's height and top margin (0 while it is hidden).
  double heightBTAction() const { return buttonHidden_ ? 0 : kButtonHeight; }
  double marginTopBTAction() const { return buttonHidden_ ? 0 : kButtonMarginTop; }
  std::vector<platform::Ref<VDVIPReservationSectionContentView>> rows() const;

 private:
  void configureActionButton();
  void setActionButtonHidden(bool hidden);
  void createSubViews();
  double contentHeight(double width) const;

  platform::Ref<VDVIPReservationModel> reservationModel_;
  std::optional<std::string> sellerId_;
  std::weak_ptr<VDVIPReservationSectionViewDelegate> reservationDelegate_;
  platform::Ref<platform::Label> title_;
  platform::Ref<platform::ImageView> disclosure_;
  platform::Ref<platform::View> container_;
  platform::Ref<VDButton> button_;
  bool buttonHidden_ = true;
  bool built_ = false;
};
