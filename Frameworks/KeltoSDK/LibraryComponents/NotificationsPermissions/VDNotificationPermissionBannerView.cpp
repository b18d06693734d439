#include "KeltoSDK/LibraryComponents/NotificationsPermissions/VDNotificationPermissionBannerView.h"

#include <algorithm>

#include "KeltoSDK/LibraryComponents/Notifications/VDNotificationPermissionStringProvider.h"
#include "KeltoSDK/LibraryComponents/NotificationsPermissions/VDNotificationPermissionColors.h"
#include "UI/Views/Retained.h"
#include "VDCommons/Extensions/VDLayoutExtensions.h"

using platform::Button;
using platform::Color;
using platform::ControlEvent;
using platform::Rect;
using platform::Ref;

VD_REGISTER_CLASS(VDNotificationPermissionBannerView, View);

namespace {

constexpr double kMargin = 16;
constexpr double kIconSize = 40;
constexpr double kColumnSpacing = 16;
constexpr double kDescriptionTop = 4;
constexpr double kButtonsTop = 12;
constexpr double kButtonSpacing = 8;
constexpr double kButtonHeight = 34;

std::string text(const char* key) { return VDNotificationPermissionStringProvider::localizedString(key); }

// The banner that shows `control` (found through the superviews, so that a button never outlives it unsafely).
Ref<VDNotificationPermissionBannerView> bannerOf(platform::View& control) {
  for (auto v = control.superview(); v; v = v->superview()) {
    if (auto banner = std::dynamic_pointer_cast<VDNotificationPermissionBannerView>(v)) return banner;
  }
  return nullptr;
}

}  // namespace

struct VDNotificationPermissionBannerView::Layout {
  Rect icon, title, description, action, cancel;
  double height = 0;
};

VDNotificationPermissionBannerView::VDNotificationPermissionBannerView() { setUp(); }

VDNotificationPermissionBannerView::VDNotificationPermissionBannerView(const Rect& frame) : View(frame) { setUp(); }

void VDNotificationPermissionBannerView::setUp() {
  // The content, pinned to the four edges.
  content_ = std::make_shared<platform::View>(Rect(0, 0, frame().width(), frame().height()));
  content_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  imageViewContainer_ = std::make_shared<platform::View>(Rect(0, 0, kIconSize, kIconSize));
  imageViewContainer_->setBackgroundColor(VDNotificationPermissionActionBlue());
  imageView_ = std::make_shared<platform::ImageView>(platform::Image::named(kVDNotificationPermissionBannerIconName));
  imageView_->setFrame(Rect(10, 10, 20, 20));
  imageViewContainer_->addSubview(imageView_);
  bannerTitle_ = std::make_shared<platform::Label>();
  bannerTitle_->setNumberOfLines(0);
  bannerTitle_->setFont(platform::Font::boldSystem(14));
  bannerTitle_->setAccessibilityIdentifier("notification_permission_banner_title");
  bannerDescription_ = std::make_shared<platform::Label>();
  bannerDescription_->setNumberOfLines(0);
  bannerDescription_->setFont(platform::Font::system(14));
  bannerDescription_->setAccessibilityIdentifier("notification_permission_banner_description");
  actionButton_ = std::make_shared<Button>();
  actionButton_->setAccessibilityIdentifier("notification_permission_banner_accept");
  cancelButton_ = std::make_shared<Button>();
  cancelButton_->setAccessibilityIdentifier("notification_permission_banner_cancel");
  descriptionTopConstraint_ = platform::LayoutConstraint::make(bannerDescription_, platform::LayoutAttribute::Top,
                                                               platform::LayoutRelation::Equal, bannerTitle_,
                                                               platform::LayoutAttribute::Bottom, 1, kDescriptionTop);
  for (const auto& v : std::vector<Ref<platform::View>>{imageViewContainer_, bannerTitle_, bannerDescription_,
                                                        actionButton_, cancelButton_}) {
    content_->addSubview(v);
  }
  content_->addConstraint(descriptionTopConstraint_);
  addSubview(content_);

  titleText_ = text("NOTIFICATIONS_PERMISSION_DEFAULT_TITLE");
  descriptionText_ = text("NOTIFICATIONS_PERMISSION_DEFAULT_ACCEPT_DESCRIPTION");

  actionButton_->setContentEdgeInsets(platform::EdgeInsets{0, 10, 0, 10});
  actionButton_->setCornerRadius(kActionButtonRadius);
  actionButton_->setBackgroundColor(VDNotificationPermissionActionBlue());
  actionButton_->setTitleColor(Color::white());
  cancelButton_->setTitleColor(VDNotificationPermissionActionBlue());

  // A circle behind a white template icon.
  imageViewContainer_->setCornerRadius(imageViewContainer_->frame().height() / 2);
  imageView_->setTintColor(Color::white());

  actionButton_->addAction(ControlEvent::TouchDown,
                           [](platform::Control& c) { c.setBackgroundColor(VDNotificationPermissionPressedBlue()); });
  actionButton_->addAction(ControlEvent::TouchUpOutside,
                           [](platform::Control& c) { c.setBackgroundColor(VDNotificationPermissionActionBlue()); });
  actionButton_->addAction(ControlEvent::TouchUpInside, [](platform::Control& c) {
    c.setBackgroundColor(VDNotificationPermissionActionBlue());
    auto banner = bannerOf(c);
    if (auto delegate = banner ? banner->delegate() : nullptr) delegate->didAcceptPermissionForBanner(*banner);
  });
  cancelButton_->addAction(ControlEvent::TouchUpInside, [](platform::Control& c) {
    auto banner = bannerOf(c);
    if (auto delegate = banner ? banner->delegate() : nullptr) delegate->didCancelPermissionForBanner(*banner);
  });
  refreshUI();
}

void VDNotificationPermissionBannerView::refreshUI() {
  bannerTitle_->setText(titleText_.value_or(""));
  bannerDescription_->setText(descriptionText_.value_or(""));
  actionButton_->setTitle(text("NOTIFICATIONS_PERMISSION_ACCEPT_BUTTON_TEXT"));
  cancelButton_->setTitle(text("NOTIFICATIONS_PERMISSION_CANCEL_BUTTON_TEXT"));
  bool noDescription = !descriptionText_ || descriptionText_->empty();
  vd_collapseConstraintsCollapse(platform::retained<View>(this), {descriptionTopConstraint_}, noDescription);
  setNeedsLayout();
}

VDNotificationPermissionBannerView::Layout VDNotificationPermissionBannerView::computeLayout(double width) const {
  Layout l;
  l.icon = Rect(kMargin, kMargin, kIconSize, kIconSize);
  double x = kMargin + kIconSize + kColumnSpacing;
  double column = std::max(0.0, width - x - kMargin);
  auto height = [column](const platform::Label& label) {
    return label.text().empty() ? 0 : label.sizeThatFits({column, platform::kUnlimited}).height;
  };
  l.title = Rect(x, kMargin, column, height(*bannerTitle_));
  l.description =
      Rect(x, l.title.maxY() + descriptionTopConstraint_->effectiveConstant(), column, height(*bannerDescription_));
  double buttonsY = std::max(l.icon.maxY(), l.description.maxY()) + kButtonsTop;
  double actionWidth = actionButton_->sizeThatFits({column, kButtonHeight}).width;
  double cancelWidth = cancelButton_->sizeThatFits({column, kButtonHeight}).width;
  l.action = Rect(x, buttonsY, actionWidth, kButtonHeight);
  l.cancel = Rect(l.action.maxX() + kButtonSpacing, buttonsY, cancelWidth, kButtonHeight);
  l.height = l.action.maxY() + kMargin;
  return l;
}

void VDNotificationPermissionBannerView::layoutSubviews() {
  Layout l = computeLayout(bounds().width());
  imageViewContainer_->setFrame(l.icon);
  bannerTitle_->setFrame(l.title);
  bannerDescription_->setFrame(l.description);
  actionButton_->setFrame(l.action);
  cancelButton_->setFrame(l.cancel);
  // Multi-line labels wrap to the width they were given.
  bannerTitle_->setPreferredMaxLayoutWidth(bannerTitle_->frame().width());
  bannerDescription_->setPreferredMaxLayoutWidth(bannerDescription_->frame().width());
}

platform::Size VDNotificationPermissionBannerView::sizeThatFits(const platform::Size& fitting) const {
  double width = fitting.width == platform::kUnlimited ? frame().width() : fitting.width;
  return platform::Size{width, computeLayout(width).height};
}
