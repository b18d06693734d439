#include "VDCart/Views/VDCartBarButtonItem.h"

#include <mutex>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Gestures/TapGestureRecognizer.h"

VD_REGISTER_CLASS(VDCartBarButtonItemContent, View);
VD_REGISTER_CLASS(VDCartBarButtonItem, BarButtonItem);

namespace {

constexpr double kButtonSize = 32;
// An animated badge change is drawn this long after it was announced.
constexpr platform::TimeInterval kAnimatedRedrawDelay = 0.4;
constexpr double kBadgeFontSize = 11;

// The badge text shared by every button. Main loop only; the test fixture empties it.
std::string& badgeText() {
  static std::string text;
  static const bool registered = [] {
    platform::registerReset("VDCartBarButtonItem.badge", [] { badgeText().clear(); });
    return true;
  }();
  (void)registered;
  return text;
}

}  // namespace

VDCartBarButtonItemContent::VDCartBarButtonItemContent()
    : platform::View(platform::Rect{0, 0, kButtonSize, kButtonSize}),
      icon_(std::make_shared<platform::ImageView>(platform::Image::named(kEmptyIconImageName))),
      badgeLabel_(std::make_shared<platform::Label>()) {
  setAccessibilityIdentifier("cart_button");
  icon_->setFrame(platform::Rect{0, 0, kButtonSize, kButtonSize});
  badgeLabel_->setFont(platform::Font::boldSystem(kBadgeFontSize));
  badgeLabel_->setAccessibilityIdentifier("cart_badge");
  addSubview(icon_);
  addSubview(badgeLabel_);
  showBadgeText(badgeText());
}

void VDCartBarButtonItemContent::showBadgeText(const std::string& text) {
  icon_->setImageName(text.empty() ? kEmptyIconImageName : kIconImageName);
  badgeLabel_->setText(text);
  badgeLabel_->setHidden(text.empty());
  badgeLabel_->sizeToFit();
}

platform::Ref<VDCartBarButtonItem> VDCartBarButtonItem::instance() {
  auto item = std::make_shared<VDCartBarButtonItem>();
  item->content_ = std::make_shared<VDCartBarButtonItemContent>();
  item->setCustomView(item->content_);
  platform::Weak<VDCartBarButtonItemContent> content = item->content_;
  item->content_->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([content](auto&) {
    if (auto view = content.lock()) view->touch();
  }));
  platform::Weak<VDCartBarButtonItem> weak = item;
  platform::NotificationCenter::defaultCenter()->addObserver(
      item, kVDCartCountChangeNotification, [weak](const platform::Notification& notification) {
        auto* animated = notification.userInfo.if_contains("animated");
        if (auto button = weak.lock())
          button->refreshIconAnimated(animated && animated->is_bool() && animated->get_bool());
      });
  return item;
}

void VDCartBarButtonItem::refreshIconAnimated(bool animated) {
  if (!animated) return content_->showBadgeText(badgeText());
  // The button stays alive until its delayed redraw has run; the text drawn is the one current then.
  platform::MainLoop::main().postAfter(
      kAnimatedRedrawDelay, [button = self<VDCartBarButtonItem>()] { button->content_->showBadgeText(badgeText()); });
}

VDCartBarButtonItem::~VDCartBarButtonItem() { platform::NotificationCenter::defaultCenter()->removeObserver(this); }

void VDCartBarButtonItem::setTouchBlock(std::function<void()> block) {
  content_->setTouchBlock(block);
  setAction([block](platform::BarButtonItem&) {
    if (block) block();
  });
}

std::string VDCartBarButtonItem::cartItemsCountText() { return badgeText(); }

void VDCartBarButtonItem::setCartItemsCountText(const std::string& text, bool animated) {
  badgeText() = text;
  platform::NotificationCenter::defaultCenter()->postNotificationName(kVDCartCountChangeNotification, nullptr,
                                                                      {{"animated", animated}});
}
