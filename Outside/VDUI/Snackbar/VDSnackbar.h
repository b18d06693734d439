#pragma once
// A short message at the bottom of the screen the user sees, with an optional action.
//
// The show... class operations make a snackbar and show it at once on the application's top screen
// (Application::topViewController) through the screen's snack-bar presentation (VDSnackBarPresentation.h),
// fading in, and answer it. With no screen to show it on, a warning is logged and the snackbar is answered
// unshown. One snackbar shows at a time: showing one replaces the one still shown (cause Replaced).
//
// Duration codes (any other code counts as kVDSnackbarDurationLong):
//   0  kVDSnackbarDurationIndefinite  stays until it is dismissed, its action is used or it is swiped away
//   1  kVDSnackbarDurationShort       kVDSnackbarShortLength seconds (2) on the platform clock
//   2  kVDSnackbarDurationLong        kVDSnackbarLongLength seconds (4)
// When the time is up the snackbar fades out (kVDSnackBarAnimationDuration) and leaves the screen.
//
// The action: a tap on the action button dismisses the snackbar (cause Action), then runs the action block.
// The dismiss gesture (on unless a show... operation says otherwise): a swipe left, right or down dismisses
// it (cause Swipe). The dismiss block runs once, after the snackbar has left the screen, with the cause.

#include <functional>
#include <optional>
#include <string>

#include "Foundation/Time/Clock.h"
#include "VDUI/Snackbar/VDSnackBarPresentation.h"
#include "VDUI/Snackbar/VDSnackbarType.h"
#include "VDUI/Snackbar/VDUISnackBarView.h"

inline constexpr int kVDSnackbarDurationIndefinite = 0;
inline constexpr int kVDSnackbarDurationShort = 1;
inline constexpr int kVDSnackbarDurationLong = 2;
inline constexpr platform::TimeInterval kVDSnackbarShortLength = 2;
inline constexpr platform::TimeInterval kVDSnackbarLongLength = 4;

class VDSnackbar : public VDUISnackBarView {
  VD_OBJECT(VDSnackbar)

 public:
  using ActionBlock = std::function<void()>;
  using DismissBlock = std::function<void(VDSnackbarDismissCause cause)>;

  VDSnackbar();
  // A snackbar that is not shown yet (show() shows it). A nothing type is the default type.
  VDSnackbar(std::string title, std::optional<std::string> actionTitle, ActionBlock actionBlock,
             platform::Ref<VDSnackbarType> type, int duration, bool dismissGestureEnabled = true,
             DismissBlock dismissBlock = {});

  static platform::Ref<VDSnackbar> showWithTitleTypeDuration(const std::string& title,
                                                             platform::Ref<VDSnackbarType> type, int duration);
  static platform::Ref<VDSnackbar> showWithTitleTypeDurationDismissGestureEnabled(const std::string& title,
                                                                                  platform::Ref<VDSnackbarType> type,
                                                                                  int duration,
                                                                                  bool dismissGestureEnabled);
  static platform::Ref<VDSnackbar> showWithTitleActionTitleActionBlockTypeDuration(
      const std::string& title, std::optional<std::string> actionTitle, ActionBlock actionBlock,
      platform::Ref<VDSnackbarType> type, int duration);
  static platform::Ref<VDSnackbar> showWithTitleActionTitleActionBlockTypeDurationDismissGestureEnabled(
      const std::string& title, std::optional<std::string> actionTitle, ActionBlock actionBlock,
      platform::Ref<VDSnackbarType> type, int duration, bool dismissGestureEnabled);
  static platform::Ref<VDSnackbar> showWithTitleActionTitleActionBlockTypeDurationDismissBlock(
      const std::string& title, std::optional<std::string> actionTitle, ActionBlock actionBlock,
      platform::Ref<VDSnackbarType> type, int duration, DismissBlock dismissBlock);
  static platform::Ref<VDSnackbar> showWithTitleActionTitleActionBlockTypeDurationDismissGestureEnabledDismissBlock(
      const std::string& title, std::optional<std::string> actionTitle, ActionBlock actionBlock,
      platform::Ref<VDSnackbarType> type, int duration, bool dismissGestureEnabled, DismissBlock dismissBlock);

  // The snackbar shown now by the show... operations, if any.
  static platform::Ref<VDSnackbar> currentSnackbar();
  // Seconds a duration code stands for; 0 for the indefinite code.
  static platform::TimeInterval lengthOfDuration(int duration);

  // Shows it on the top screen (see the top of this file); false when there is no screen.
  bool show();
  // Fades it out and takes it off the screen (cause Dismissed); nothing when it is not shown.
  void dismissSnackbar();
  bool isShowing() const;

  const std::string& title() const { return message(); }
  int duration() const { return duration_; }
  bool isDismissGestureEnabled() const { return dismissGestureEnabled_; }
  void setDismissBlock(DismissBlock block) { dismissBlock_ = std::move(block); }

  int64_t durationInMilliseconds() override;
  void snackBarDidDismiss(VDSnackbarDismissCause cause) override;

 protected:
  void actionButtonTapped() override;

 private:
  int duration_ = kVDSnackbarDurationLong;
  bool dismissGestureEnabled_ = true;
  DismissBlock dismissBlock_;
};
