#pragma once
// Any screen's queue of error view controllers, shown one at a time over its root view: the first of the
// queue is on screen; when it is dismissed (here, or when a VDErrorViewController reports that it hid) the
// next one is presented, animated.

#include <vector>

#include "KeltoSDK/LibraryComponents/VDErrorView/VDErrorViewController.h"
#include "UI/Screens/ViewController.h"

// vd_presentError: / vd_presentError:animated: (the screen becomes a delegate of a VDErrorViewController).
void vd_presentError(const platform::Ref<platform::ViewController>& screen,
                     const platform::Ref<VDErrorViewProtocol>& errorController, bool animated = true);
// The controller's dismissAnimated, then errorWasDismissed.
void vd_dismissError(const platform::Ref<platform::ViewController>& screen,
                     const platform::Ref<VDErrorViewProtocol>& errorController, bool animated = true);
// Dismisses every queued controller, in order, without animation.
void vd_dismissAllErrors(const platform::Ref<platform::ViewController>& screen);
// Some queued controller's view is in a view tree.
bool vd_isErrorBeingShown(const platform::Ref<platform::ViewController>& screen);
// Takes the controller out of the queue and presents the next one; nothing when it was not queued.
void vd_errorWasDismissed(const platform::Ref<platform::ViewController>& screen,
                          const platform::Ref<VDErrorViewProtocol>& errorController);
// The controller last given to vd_presentError until one is dismissed, or nothing.
platform::Ref<VDErrorViewProtocol> vd_errorViewController(const platform::Ref<platform::ViewController>& screen);
std::vector<platform::Ref<VDErrorViewProtocol>> vd_pendingErrors(const platform::Ref<platform::ViewController>& screen);
