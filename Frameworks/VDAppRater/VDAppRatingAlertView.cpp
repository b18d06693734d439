#include "VDAppRater/VDAppRatingAlertView.h"

#include "UI/Controls/StackView.h"
#include "VDAppRater/helpers/VDAppRatingBundle.h"

VD_REGISTER_CLASS(VDAppRatingAlertView, ViewController);

namespace {

constexpr int kLaterButtonStyle = 1;
constexpr long kAcceptIndex = 0;
constexpr long kLaterIndex = 1;

}  // namespace

platform::Ref<VDAppRatingAlertView> VDAppRatingAlertView::alertViewForAppRatingWithCompletionBlock(
    Completion completion) {
  return std::make_shared<VDAppRatingAlertView>(std::move(completion));
}

void VDAppRatingAlertView::loadView() {
  auto stack = std::make_shared<platform::StackView>(platform::LayoutAxis::Vertical);
  stack->setSpacing(16);
  stack->setLayoutMargins(platform::EdgeInsets{16, 16, 16, 16});
  auto label = std::make_shared<platform::Label>();
  label->setNumberOfLines(0);
  label->setAccessibilityIdentifier("app_rating_message");
  auto accept = std::make_shared<VDButton>();
  accept->setAccessibilityIdentifier("app_rating_accept");
  auto deny = std::make_shared<VDButton>();
  deny->setAccessibilityIdentifier("app_rating_later");
  for (const platform::Ref<platform::View>& view :
       {platform::Ref<platform::View>(label), platform::Ref<platform::View>(accept),
        platform::Ref<platform::View>(deny)})
    stack->addArrangedSubview(view);
  label_ = label;
  accept_ = accept;
  deny_ = deny;
  setView(stack);
}

void VDAppRatingAlertView::viewDidLoad() {
  ViewController::viewDidLoad();
  setupAcceptRateButton();
  setupDenyRateButton();
  updateUI();
}

void VDAppRatingAlertView::setupAcceptRateButton() {
  if (auto button = accept_.lock())
    button->addTarget(self<VDAppRatingAlertView>(), platform::ControlEvent::TouchUpInside,
                      &VDAppRatingAlertView::acceptRateButtonTapped);
}

void VDAppRatingAlertView::setupDenyRateButton() {
  if (auto button = deny_.lock()) {
    button->setStyle(kLaterButtonStyle);
    button->addTarget(self<VDAppRatingAlertView>(), platform::ControlEvent::TouchUpInside,
                      &VDAppRatingAlertView::denyRateButtonTapped);
  }
}

void VDAppRatingAlertView::updateUI() {
  if (auto label = label_.lock()) label->setText(VDAppRatingStringProvider::localizedString("APP_RATING_VIEW_MESSAGE"));
  if (auto button = accept_.lock())
    button->setButtonTitle(VDAppRatingStringProvider::localizedString("APP_RATING_VIEW_BTN_OK"));
  if (auto button = deny_.lock())
    button->setButtonTitle(VDAppRatingStringProvider::localizedString("APP_RATING_VIEW_BTN_LATER"));
}

void VDAppRatingAlertView::show() {
  platform::Weak<VDAppRatingAlertView> weak = self<VDAppRatingAlertView>();
  modal_ = VDModal::showModalWithViewControllerDismissBlock(self<VDAppRatingAlertView>(), [weak] {
    auto screen = weak.lock();
    if (screen && screen->completion_) screen->completion_(true, kLaterIndex);
  });
}

void VDAppRatingAlertView::acceptRateButtonTapped(platform::Control&) {
  if (modal_) {
    modal_->setDismissBlock(nullptr);
    modal_->dismissModal();
  }
  if (completion_) completion_(false, kAcceptIndex);
}

void VDAppRatingAlertView::denyRateButtonTapped(platform::Control&) {
  if (modal_) modal_->dismissModal();
}
