#include "KeltoSDK/LibraryComponents/NotificationsPermissions/VDNotificationPermissionViewController.h"

#include <algorithm>

#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"
#include "KeltoSDK/LibraryComponents/Notifications/VDNotificationPermissionHelper.h"
#include "KeltoSDK/LibraryComponents/Notifications/VDNotificationPermissionStringProvider.h"
#include "KeltoSDK/LibraryComponents/NotificationsPermissions/VDNotificationPermissionColors.h"
#include "UI/Views/Retained.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"

using platform::Button;
using platform::Color;
using platform::ControlEvent;
using platform::Rect;
using platform::Ref;

VD_REGISTER_CLASS(VDNotificationPermissionViewController, VDViewController);

namespace {

constexpr double kCardMargin = 24;
constexpr double kCardPadding = 16;
constexpr double kImageSize = 120;
constexpr double kButtonHeight = 44;
constexpr double kCancelTop = 8;

std::string text(const std::string& key) { return VDNotificationPermissionStringProvider::localizedString(key); }

const char* screenNameForType(VDNotificationPermissionType type) {
  switch (type) {
    case VDNotificationPermissionTypeAccept:
      return "NOTIFICATION_MODAL_ACCEPT_PERMISSION";
    case VDNotificationPermissionTypeChangePreference:
      return "NOTIFICATION_MODAL_CHANGE_PREFERENCE";
    case VDNotificationPermissionTypeUnderstood:
      return "NOTIFICATION_MODAL_UNDERSTOOD";
  }
  return nullptr;
}

VDNotificationPermissionType typeFromParameter(const std::optional<std::string>& value) {
  if (value == "change_preference") return VDNotificationPermissionTypeChangePreference;
  if (value == "understood") return VDNotificationPermissionTypeUnderstood;
  return VDNotificationPermissionTypeAccept;
}

// A card that lays itself out from the constants above (the card is centred in the screen).
class CardLayoutView : public platform::View {
 public:
  std::function<void()> onLayout;
  void layoutSubviews() override {
    if (onLayout) onLayout();
  }
};

}  // namespace

VDNotificationPermissionViewController::VDNotificationPermissionViewController(VDNotificationPermissionType type)
    : type_(type) {
  setupController();
}

void VDNotificationPermissionViewController::setupController() {
  const char* name = screenNameForType(type_);
  if (!name) {
    platform::assertionFailure("Unsupported type");
    type_ = VDNotificationPermissionTypeAccept;
    name = screenNameForType(type_);
  }
  titleText_ = text("NOTIFICATIONS_PERMISSION_DEFAULT_TITLE");
  descriptionText_ = text("NOTIFICATIONS_PERMISSION_DEFAULT_ACCEPT_DESCRIPTION");
  setScreenName(std::string(name));
  defaultTransitioningDelegate_ = std::make_shared<VDNotificationDefaultPermissionTransitionDelegate>();
  // The presenting screen stays visible under the card.
  setModalPresentationStyle(platform::ModalPresentationStyle::OverFullScreen);
}

void VDNotificationPermissionViewController::initWithDictionary(const platform::json::Object& parameters) {
  VDViewController::initWithDictionary(parameters);
  const auto* query = vd_dictionaryForKey(parameters, kVDCommonRouteQueryKey);
  auto typeValue = vd_stringForKey(query, "type");
  if (!typeValue) typeValue = vd_stringForKey(parameters, "type");
  type_ = typeFromParameter(typeValue);
  setupController();
  requestType_ = vd_stringForKey(query, "request_type");
  if (auto description = vd_stringForKey(query, "description_text")) {
    descriptionText_ = description;
  } else if (vd_stringForKey(query, "hide_description") == "true") {
    descriptionText_ = std::string();
  }
  if (auto title = vd_stringForKey(query, "title_text")) {
    titleText_ = title;
  } else if (vd_stringForKey(query, "hide_title") == "true") {
    titleText_ = std::string();
  }
}

void VDNotificationPermissionViewController::presentChangePreferenceWithRequestIdWithController(
    const std::optional<std::string>& requestType, const Ref<platform::ViewController>& controller) {
  if (!controller) return;
  auto modal = std::make_shared<VDNotificationPermissionViewController>(VDNotificationPermissionTypeChangePreference);
  modal->setRequestType(requestType);
  controller->presentViewController(modal, true);
}

void VDNotificationPermissionViewController::presentUnderstoodWithRequestIdWithController(
    const std::optional<std::string>& requestType, const Ref<platform::ViewController>& controller) {
  if (!controller) return;
  auto modal = std::make_shared<VDNotificationPermissionViewController>(VDNotificationPermissionTypeUnderstood);
  modal->setRequestType(requestType);
  controller->presentViewController(modal, true);
}

void VDNotificationPermissionViewController::buildViews() {
  auto root = view();
  root->setBackgroundColor(Color::black().withAlpha(0.5));
  auto card = std::make_shared<CardLayoutView>();
  backgroundContainer_ = card;
  backgroundContainer_->setBackgroundColor(Color::white());
  backgroundContainer_->setAccessibilityIdentifier("notification_permission_card");
  imageView_ =
      std::make_shared<platform::ImageView>(platform::Image::named(kVDNotificationPermissionModalDefaultImageName));
  imageView_->setContentMode(platform::ContentMode::ScaleAspectFit);
  titleLabel_ = std::make_shared<platform::Label>();
  titleLabel_->setNumberOfLines(0);
  titleLabel_->setTextAlignment(platform::TextAlignment::Center);
  titleLabel_->setFont(platform::Font::boldSystem(18));
  titleLabel_->setAccessibilityIdentifier("notification_permission_title");
  descriptionLabel_ = std::make_shared<platform::Label>();
  descriptionLabel_->setNumberOfLines(0);
  descriptionLabel_->setTextAlignment(platform::TextAlignment::Center);
  descriptionLabel_->setFont(platform::Font::system(15));
  descriptionLabel_->setAccessibilityIdentifier("notification_permission_description");
  actionButton_ = std::make_shared<Button>();
  actionButton_->setAccessibilityIdentifier("notification_permission_action");
  cancelButton_ = std::make_shared<Button>();
  cancelButton_->setAccessibilityIdentifier("notification_permission_cancel");
  cancelButtonTopConstraint_ =
      platform::LayoutConstraint::make(cancelButton_, platform::LayoutAttribute::Top, platform::LayoutRelation::Equal,
                                       actionButton_, platform::LayoutAttribute::Bottom, 1, kCancelTop);
  cancelButtonHeightConstraint_ =
      platform::LayoutConstraint::makeConstant(cancelButton_, platform::LayoutAttribute::Height, kButtonHeight);
  for (const auto& v :
       std::vector<Ref<platform::View>>{imageView_, titleLabel_, descriptionLabel_, actionButton_, cancelButton_}) {
    backgroundContainer_->addSubview(v);
  }
  backgroundContainer_->addConstraints({cancelButtonTopConstraint_, cancelButtonHeightConstraint_});
  root->addSubview(backgroundContainer_);

  platform::Weak<VDNotificationPermissionViewController> weak =
      platform::retained<VDNotificationPermissionViewController>(this);
  card->onLayout = [weak] {
    auto self = weak.lock();
    if (!self) return;
    auto rootView = self->view();
    double width = std::max(0.0, rootView->bounds().width() - 2 * kCardMargin);
    double inner = std::max(0.0, width - 2 * kCardPadding);
    auto fit = [inner](const platform::Label& label) {
      return label.text().empty() ? 0 : label.sizeThatFits({inner, platform::kUnlimited}).height;
    };
    double y = kCardPadding;
    self->imageView_->setFrame(Rect((width - kImageSize) / 2, y, kImageSize, kImageSize));
    y += kImageSize + kCardPadding;
    self->titleLabel_->setFrame(Rect(kCardPadding, y, inner, fit(*self->titleLabel_)));
    y = self->titleLabel_->frame().maxY() + 8;
    self->descriptionLabel_->setFrame(Rect(kCardPadding, y, inner, fit(*self->descriptionLabel_)));
    y = self->descriptionLabel_->frame().maxY() + 24;
    self->actionButton_->setFrame(Rect(kCardPadding, y, inner, kButtonHeight));
    y = self->actionButton_->frame().maxY() + self->cancelButtonTopConstraint_->constant();
    self->cancelButton_->setFrame(Rect(kCardPadding, y, inner, self->cancelButtonHeightConstraint_->constant()));
    double height = self->cancelButton_->frame().maxY() + kCardPadding;
    self->backgroundContainer_->setFrame(
        Rect(kCardMargin, std::max(0.0, (rootView->bounds().height() - height) / 2), width, height));
  };
}

void VDNotificationPermissionViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  buildViews();
  backgroundContainer_->setCornerRadius(4);
  // The string table may name a picture of the framework's own; otherwise the default one stays.
  std::string asset = text("NOTIFICATIONS_PERMISSION_MODAL_ASSET");
  if (!asset.empty() && asset != "NOTIFICATIONS_PERMISSION_MODAL_ASSET" && platform::files::isPlainFileName(asset)) {
    if (auto image = VDSDKBundle::bundle()->imageNamed(asset)) {
      imageView_->setImage(platform::Image::named(image->name, image->width, image->height));
    }
  }
  actionButton_->setContentEdgeInsets(platform::EdgeInsets{0, 10, 0, 10});
  actionButton_->setCornerRadius(kActionButtonRadius);
  actionButton_->setBackgroundColor(VDNotificationPermissionActionBlue());
  actionButton_->setTitleColor(Color::white());
  cancelButton_->setTitleColor(VDNotificationPermissionActionBlue());

  auto self = platform::retained<VDNotificationPermissionViewController>(this);
  actionButton_->addTarget(self, ControlEvent::TouchDown, &VDNotificationPermissionViewController::actionTouchDown);
  actionButton_->addTarget(self, ControlEvent::TouchUpOutside,
                           &VDNotificationPermissionViewController::actionTouchUpOutside);
  actionButton_->addTarget(self, ControlEvent::TouchUpInside, &VDNotificationPermissionViewController::actionTapped);
  cancelButton_->addTarget(self, ControlEvent::TouchUpInside, &VDNotificationPermissionViewController::cancelTapped);
  configureTexts();
}

void VDNotificationPermissionViewController::configureTexts() {
  switch (type_) {
    case VDNotificationPermissionTypeAccept:
      titleLabel_->setText(titleText_.value_or(""));
      descriptionLabel_->setText(descriptionText_.value_or(""));
      actionButton_->setTitle(text("NOTIFICATIONS_PERMISSION_ACCEPT_BUTTON_TEXT"));
      cancelButton_->setTitle(text("NOTIFICATIONS_PERMISSION_CANCEL_BUTTON_TEXT"));
      break;
    case VDNotificationPermissionTypeChangePreference:
      titleLabel_->setText(text("NOTIFICATIONS_PERMISSION_CHANGE_PREFERENCE_TITLE"));
      descriptionLabel_->setText("");
      actionButton_->setTitle(text("NOTIFICATIONS_PERMISSION_CHANGE_PREFERENCE_BUTTON_TEXT"));
      cancelButton_->setTitle(text("NOTIFICATIONS_PERMISSION_CANCEL_REQUEST_BUTTON_TEXT"));
      break;
    case VDNotificationPermissionTypeUnderstood:
      titleLabel_->setText(text("NOTIFICATIONS_PERMISSION_UNDERSTOOD_TITLE"));
      descriptionLabel_->setText(text("NOTIFICATIONS_PERMISSION_UNDERSTOOD_DESCRIPTION"));
      actionButton_->setTitle(text("NOTIFICATIONS_PERMISSION_UNDERSTOOD_BUTTON_TEXT"));
      cancelButton_->setHidden(true);
      cancelButtonTopConstraint_->setConstant(0);
      cancelButtonHeightConstraint_->setConstant(0);
      break;
    default:
      platform::assertionFailure("Not supported type");
  }
  backgroundContainer_->setNeedsLayout();
}

void VDNotificationPermissionViewController::viewDidAppear(bool animated) {
  VDViewController::viewDidAppear(animated);
  if (!presentationFaded_ && animated) {
    presentationFaded_ = true;
    auto animator = defaultTransitioningDelegate_->animationControllerForPresentedController();
    auto root = view();
    auto container = root->superview();
    if (container) {
      auto context = std::make_shared<VDViewControllerContextTransitioning>(container, presentingViewController(),
                                                                            platform::retained<VDViewController>(this));
      animator->animateTransition(context);
    }
  }
  if (!openEventNotified_) {
    openEventNotified_ = true;
    platform::NotificationCenter::defaultCenter()->postNotificationName(VDNotificationPermissionModalOpened);
  }
}

void VDNotificationPermissionViewController::actionTouchDown(Button& button) {
  button.setBackgroundColor(VDNotificationPermissionPressedBlue());
}

void VDNotificationPermissionViewController::actionTouchUpOutside(Button& button) {
  button.setBackgroundColor(VDNotificationPermissionActionBlue());
}

void VDNotificationPermissionViewController::actionTapped(Button& button) {
  button.setBackgroundColor(VDNotificationPermissionActionBlue());
  switch (type_) {
    case VDNotificationPermissionTypeAccept:
      accept();
      break;
    case VDNotificationPermissionTypeChangePreference:
      changePreference();
      break;
    case VDNotificationPermissionTypeUnderstood:
      understood();
      break;
  }
}

void VDNotificationPermissionViewController::cancelTapped(Button&) { cancel(); }

void VDNotificationPermissionViewController::track(const std::string& eventName) {
  if (!requestType_ || requestType_->empty()) {
    platform::log::warning("notifications", "Push-permission card without a request type: decision not recorded");
    return;
  }
  VDNotificationPermissionHelper::sharedInstance()->trackWithEventNameRequestTypeSourceType(eventName, requestType_,
                                                                                            screenName());
}

void VDNotificationPermissionViewController::accept() {
  if (closing_) return;
  auto helper = VDNotificationPermissionHelper::sharedInstance();
  track(VDNotificationPermissionAcceptEvent);
  if (requestType_ && !requestType_->empty()) {
    helper->updateLastRequestedDate(requestType_);
    helper->resetRetries(requestType_);
  }
  if (auto delegate = delegate_.lock()) delegate->didAcceptPermissionForController(*this);
  if (helper->hasAskedOSPermissionForNotifications()) {
    auto requestType = requestType_;
    platform::Weak<platform::ViewController> presenting = presentingViewController();
    dismissWithFade(
        [requestType, presenting] {
          presentChangePreferenceWithRequestIdWithController(requestType, presenting.lock());
        },
        false);
  } else {
    closeWithCompletionBlock([] { VDNotificationPermissionHelper::sharedInstance()->requestOSPermissions(); });
  }
}

void VDNotificationPermissionViewController::changePreference() {
  if (closing_) return;
  closeWithCompletionBlock([] { VDNotificationPermissionHelper::openOSSettings(); });
  if (auto delegate = delegate_.lock()) delegate->didChangePermissionForController(*this);
  track(VDNotificationPermissionChangePreferenceEvent);
}

void VDNotificationPermissionViewController::understood() {
  if (closing_) return;
  close();
  if (auto delegate = delegate_.lock()) delegate->didUnderstoodPermissionForController(*this);
  track(VDNotificationPermissionUnderstoodEvent);
}

void VDNotificationPermissionViewController::cancel() {
  if (closing_) return;
  close();
  if (auto delegate = delegate_.lock()) delegate->didCancelPermissionForController(*this);
  track(VDNotificationPermissionCancelEvent);
  if (requestType_ && !requestType_->empty()) {
    auto helper = VDNotificationPermissionHelper::sharedInstance();
    helper->updateLastRequestedDate(requestType_);
    helper->updateNextRetry(requestType_);
  }
}

void VDNotificationPermissionViewController::close() { closeWithCompletionBlock({}); }

void VDNotificationPermissionViewController::closeWithCompletionBlock(std::function<void()> block) {
  dismissWithFade(std::move(block), true);
}

void VDNotificationPermissionViewController::dismissWithFade(std::function<void()> block, bool closedNotification) {
  if (closing_) return;
  closing_ = true;
  auto self = platform::retained<VDNotificationPermissionViewController>(this);
  auto finish = [self, block = std::move(block), closedNotification](bool) {
    self->dismissViewController(true, [block, closedNotification] {
      if (block) block();
      if (closedNotification) {
        platform::NotificationCenter::defaultCenter()->postNotificationName(VDNotificationPermissionModalClosed);
      }
    });
  };
  auto animator = defaultTransitioningDelegate_->animationControllerForDismissedController();
  auto root = viewIfLoaded();
  if (!root || !root->superview()) {
    finish(true);
    return;
  }
  auto context = std::make_shared<VDViewControllerContextTransitioning>(root->superview(), self,
                                                                        presentingViewController(), finish);
  animator->animateTransition(context);
}
