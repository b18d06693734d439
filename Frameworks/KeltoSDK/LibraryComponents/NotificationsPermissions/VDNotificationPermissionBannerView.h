#pragma once
// An inline banner that invites the user to allow push notifications: a round icon, a title, an optional
// description, an accept and a cancel button. It only reports the two taps to its delegate; its owner decides
// when to show or hide it (see VDNotificationDefaultPermissionBannerDelegate for the ready-made delegate).
//
// Layout (points): 16 around; the 40-point icon on the left; title and description in the column beside it
// (the description's top spacing collapses with an empty description); the buttons below, 12 under the texts.

#include <optional>
#include <string>

#include "UI/Controls/Button.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Views/LayoutConstraint.h"
#include "UI/Views/View.h"

class VDNotificationPermissionBannerView;

inline const std::string kVDNotificationPermissionBannerIconName = "notification_permission_banner_icon";

// Both calls are optional.
class VDNotificationPermissionBannerViewDelegate {
 public:
  virtual ~VDNotificationPermissionBannerViewDelegate() = default;
  virtual void didCancelPermissionForBanner(VDNotificationPermissionBannerView& banner) {}
  virtual void didAcceptPermissionForBanner(VDNotificationPermissionBannerView& banner) {}
};

class VDNotificationPermissionBannerView : public platform::View {
  VD_OBJECT(VDNotificationPermissionBannerView)

 public:
  static constexpr double kActionButtonRadius = 17;

  VDNotificationPermissionBannerView();
  explicit VDNotificationPermissionBannerView(const platform::Rect& frame);

  const std::optional<std::string>& titleText() const { return titleText_; }
  void setTitleText(std::optional<std::string> text) { titleText_ = std::move(text); }
  const std::optional<std::string>& descriptionText() const { return descriptionText_; }
  void setDescriptionText(std::optional<std::string> text) { descriptionText_ = std::move(text); }
  // Shows the current texts.
  void refreshUI();

  void setDelegate(platform::Weak<VDNotificationPermissionBannerViewDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  platform::Ref<VDNotificationPermissionBannerViewDelegate> delegate() const { return delegate_.lock(); }

  const platform::Ref<platform::View>& imageViewContainer() const { return imageViewContainer_; }
  const platform::Ref<platform::ImageView>& imageView() const { return imageView_; }
  const platform::Ref<platform::Label>& bannerTitle() const { return bannerTitle_; }
  const platform::Ref<platform::Label>& bannerDescription() const { return bannerDescription_; }
  const platform::Ref<platform::Button>& actionButton() const { return actionButton_; }
  const platform::Ref<platform::Button>& cancelButton() const { return cancelButton_; }
  const platform::Ref<platform::LayoutConstraint>& descriptionTopConstraint() const {
    return descriptionTopConstraint_;
  }

  void layoutSubviews() override;
  platform::Size sizeThatFits(const platform::Size& fitting) const override;

 private:
  struct Layout;
  void setUp();
  Layout computeLayout(double width) const;

  std::optional<std::string> titleText_;
  std::optional<std::string> descriptionText_;
  platform::Weak<VDNotificationPermissionBannerViewDelegate> delegate_;
  platform::Ref<platform::View> content_;
  platform::Ref<platform::View> imageViewContainer_;
  platform::Ref<platform::ImageView> imageView_;
  platform::Ref<platform::Label> bannerTitle_;
  platform::Ref<platform::Label> bannerDescription_;
  platform::Ref<platform::Button> actionButton_;
  platform::Ref<platform::Button> cancelButton_;
  platform::Ref<platform::LayoutConstraint> descriptionTopConstraint_;
};
