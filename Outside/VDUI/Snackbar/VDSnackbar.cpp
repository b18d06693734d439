#include "VDUI/Snackbar/VDSnackbar.h"

#include <mutex>

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "UI/Application/Application.h"
#include "UI/Gestures/SwipeGestureRecognizer.h"

using platform::Ref;
using platform::Weak;

VD_REGISTER_CLASS(VDSnackbar, VDUISnackBarView);

namespace {

struct Current {
  Weak<VDSnackbar> snackbar;
};

Ref<Current> current() {
  static platform::SharedInstance<Current> instance("VDSnackbar.current");
  return instance.get();
}

}  // namespace

VDSnackbar::VDSnackbar() : VDSnackbar("", std::nullopt, {}, nullptr, kVDSnackbarDurationLong) {}

VDSnackbar::VDSnackbar(std::string title, std::optional<std::string> actionTitle, ActionBlock actionBlock,
                       Ref<VDSnackbarType> type, int duration, bool dismissGestureEnabled, DismissBlock dismissBlock)
    : duration_(duration), dismissGestureEnabled_(dismissGestureEnabled), dismissBlock_(std::move(dismissBlock)) {
  setMessage(std::move(title));
  setActionButtonBlock(std::move(actionBlock));
  setActionButtonText(std::move(actionTitle));
  setType(std::move(type));
  if (dismissGestureEnabled_) {
    using namespace platform::SwipeDirection;
    auto swipe = std::make_shared<platform::SwipeGestureRecognizer>(
        [](platform::GestureRecognizer& recognizer) {
          if (recognizer.state() != platform::kGestureRecognized) return;
          if (auto bar = recognizer.view()) vdui::dismissSnackBar(bar, true, VDSnackbarDismissCause::Swipe);
        },
        kLeft | kRight | kDown);
    addGestureRecognizer(swipe);
  }
}

platform::TimeInterval VDSnackbar::lengthOfDuration(int duration) {
  switch (duration) {
    case kVDSnackbarDurationIndefinite:
      return 0;
    case kVDSnackbarDurationShort:
      return kVDSnackbarShortLength;
    default:
      return kVDSnackbarLongLength;
  }
}

int64_t VDSnackbar::durationInMilliseconds() {
  platform::TimeInterval seconds = lengthOfDuration(duration_);
  return seconds > 0 ? static_cast<int64_t>(seconds * 1000) : -1;
}

bool VDSnackbar::show() {
  auto screen = platform::Application::shared()->topViewController();
  if (!screen) {
    platform::log::warning("VDUI", "No screen to show the snackbar on");
    return false;
  }
  auto self = this->self<VDSnackbar>();
  auto state = current();
  if (auto shown = state->snackbar.lock(); shown && shown != self) {
    vdui::dismissSnackBar(shown, false, VDSnackbarDismissCause::Replaced);
  }
  state->snackbar = self;
  // The swipe recognizer knows its view before the first gesture.
  for (const auto& recognizer : gestureRecognizers()) recognizer->setView(self);
  vd_presentSnackBarAnimated(screen, self, true);
  return true;
}

void VDSnackbar::dismissSnackbar() { vdui::dismissSnackBar(self<View>(), true, VDSnackbarDismissCause::Dismissed); }

bool VDSnackbar::isShowing() const { return vdui::screenPresentingSnackBar(*this) != nullptr; }

Ref<VDSnackbar> VDSnackbar::currentSnackbar() {
  auto shown = current()->snackbar.lock();
  return shown && shown->isShowing() ? shown : nullptr;
}

void VDSnackbar::actionButtonTapped() {
  auto keep = self<VDSnackbar>();
  vdui::dismissSnackBar(keep, true, VDSnackbarDismissCause::Action);
  if (auto block = actionButtonBlock()) block();
}

void VDSnackbar::snackBarDidDismiss(VDSnackbarDismissCause cause) {
  if (auto block = std::move(dismissBlock_)) {
    dismissBlock_ = nullptr;
    block(cause);
  }
}

// --- The show... operations ------------------------------------------------------------------------------

Ref<VDSnackbar> VDSnackbar::showWithTitleTypeDuration(const std::string& title, Ref<VDSnackbarType> type,
                                                      int duration) {
  return showWithTitleActionTitleActionBlockTypeDurationDismissGestureEnabledDismissBlock(
      title, std::nullopt, {}, std::move(type), duration, true, {});
}

Ref<VDSnackbar> VDSnackbar::showWithTitleTypeDurationDismissGestureEnabled(const std::string& title,
                                                                           Ref<VDSnackbarType> type, int duration,
                                                                           bool dismissGestureEnabled) {
  return showWithTitleActionTitleActionBlockTypeDurationDismissGestureEnabledDismissBlock(
      title, std::nullopt, {}, std::move(type), duration, dismissGestureEnabled, {});
}

Ref<VDSnackbar> VDSnackbar::showWithTitleActionTitleActionBlockTypeDuration(const std::string& title,
                                                                            std::optional<std::string> actionTitle,
                                                                            ActionBlock actionBlock,
                                                                            Ref<VDSnackbarType> type, int duration) {
  return showWithTitleActionTitleActionBlockTypeDurationDismissGestureEnabledDismissBlock(
      title, std::move(actionTitle), std::move(actionBlock), std::move(type), duration, true, {});
}

Ref<VDSnackbar> VDSnackbar::showWithTitleActionTitleActionBlockTypeDurationDismissGestureEnabled(
    const std::string& title, std::optional<std::string> actionTitle, ActionBlock actionBlock, Ref<VDSnackbarType> type,
    int duration, bool dismissGestureEnabled) {
  return showWithTitleActionTitleActionBlockTypeDurationDismissGestureEnabledDismissBlock(
      title, std::move(actionTitle), std::move(actionBlock), std::move(type), duration, dismissGestureEnabled, {});
}

Ref<VDSnackbar> VDSnackbar::showWithTitleActionTitleActionBlockTypeDurationDismissBlock(
    const std::string& title, std::optional<std::string> actionTitle, ActionBlock actionBlock, Ref<VDSnackbarType> type,
    int duration, DismissBlock dismissBlock) {
  return showWithTitleActionTitleActionBlockTypeDurationDismissGestureEnabledDismissBlock(
      title, std::move(actionTitle), std::move(actionBlock), std::move(type), duration, true, std::move(dismissBlock));
}

Ref<VDSnackbar> VDSnackbar::showWithTitleActionTitleActionBlockTypeDurationDismissGestureEnabledDismissBlock(
    const std::string& title, std::optional<std::string> actionTitle, ActionBlock actionBlock, Ref<VDSnackbarType> type,
    int duration, bool dismissGestureEnabled, DismissBlock dismissBlock) {
  auto snackbar = std::make_shared<VDSnackbar>(title, std::move(actionTitle), std::move(actionBlock), std::move(type),
                                               duration, dismissGestureEnabled, std::move(dismissBlock));
  snackbar->show();
  return snackbar;
}
