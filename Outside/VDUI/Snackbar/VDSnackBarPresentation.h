#pragma once
// Snack bars on a screen: banners and other views laid over the screen's root view for a while.
//
// Presenting adds the view on top of the screen's root view (loading it), asks the view for its
// constraints (after adding it, so they can name its superview), adds them to the root view and places the
// view from them: edge constraints between the view and its superview (left/leading, right/trailing, top,
// bottom; either item order; collapsed ones count as 0) and constant width and height constraints. An edge
// pair fixes that dimension; otherwise the view takes its fitted size (sizeThatFits within the root view's
// width) at the one edge given, or centred. Its autoresizing mask keeps that placement when the root view
// resizes. A view that does not adopt VDUISnackBarPresentable is pinned to the bottom edge, full width, at
// its fitted height, with no time limit.
//
// Time: a view whose durationInMilliseconds() is above 0 is dismissed (animated, cause Timeout) when the
// platform clock has moved that far; 0 or less (the kit's -1) keeps it until it is dismissed.
//
// Animation: presenting animated fades the view in over kVDSnackBarAnimationDuration; dismissing animated
// fades it out over the same time on the platform clock and then takes it out of its superview; without
// animation it leaves at once. Either way it stops counting as presented at once, its timer and its
// constraints go, and after it left its superview the view is told snackBarDidDismiss(cause), once.
//
// A screen presents any number of views, newest on top. Presenting a view the screen already presents only
// brings it to the front; presenting a view that another screen presents moves it here.

#include <cstdint>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"
#include "UI/Screens/ViewController.h"
#include "UI/Views/LayoutConstraint.h"
#include "UI/Views/View.h"

// Why a snack bar went away.
enum class VDSnackbarDismissCause : int {
  Timeout = 0,    // its time ran out
  Action = 1,     // the user tapped its action
  Swipe = 2,      // the user swiped it away
  Dismissed = 3,  // code dismissed it (dismissSnackbar, vd_dismissSnackBarAnimated, vd_dismissAllSnackBars)
  Replaced = 4,   // a newer snackbar took its place
};

const char* toString(VDSnackbarDismissCause cause);

inline constexpr platform::TimeInterval kVDSnackBarAnimationDuration = 0.25;

// What a view tells the presenter about its placement and time. Views adopt it next to platform::View
// (inherit it virtually, as a view may reach it through several bases).
class VDUISnackBarPresentable {
 public:
  virtual ~VDUISnackBarPresentable() = default;
  // How the view is pinned inside the view that shows it; asked once the view is in that view.
  virtual std::vector<platform::Ref<platform::LayoutConstraint>> getConstraintsToSuperView() = 0;
  // How long the presenter keeps the view, in milliseconds; -1 (or anything up to 0): until dismissed.
  virtual int64_t durationInMilliseconds() = 0;
  // Told after the view was placed on a screen.
  virtual void snackBarDidPresent() {}
  // Told once per presentation, after the view left the screen.
  virtual void snackBarDidDismiss(VDSnackbarDismissCause cause) {}
};

void vd_presentSnackBarAnimated(const platform::Ref<platform::ViewController>& screen,
                                const platform::Ref<platform::View>& snackBar, bool animated);
// Dismisses `snackBar` when this screen presents it (cause Dismissed); otherwise nothing.
void vd_dismissSnackBarAnimated(const platform::Ref<platform::ViewController>& screen,
                                const platform::Ref<platform::View>& snackBar, bool animated);
// Dismisses every view the screen presents, newest first, without animation (cause Dismissed).
void vd_dismissAllSnackBars(const platform::Ref<platform::ViewController>& screen);
// The views the screen presents, oldest first.
std::vector<platform::Ref<platform::View>> vd_presentedSnackBars(const platform::Ref<platform::ViewController>& screen);

namespace vdui {
// Dismisses `snackBar` from the screen that presents it, with `cause`; false when no screen presents it.
bool dismissSnackBar(const platform::Ref<platform::View>& snackBar, bool animated, VDSnackbarDismissCause cause);
// The screen that presents `snackBar`, or nothing.
platform::Ref<platform::ViewController> screenPresentingSnackBar(const platform::View& snackBar);
}  // namespace vdui
