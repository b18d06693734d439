#pragma once
// Taking the login away from any screen of it, presented or pushed, with the login's show/hide notifications.
// All four are posted with no object on the default centre.

#include <functional>
#include <string>

#include "UI/Screens/ViewController.h"

inline const std::string VDLoginWillShowNotification = "VDLoginWillShowNotification";
inline const std::string VDLoginDidShowNotification = "VDLoginDidShowNotification";
inline const std::string VDLoginWillHideNotification = "VDLoginWillHideNotification";
inline const std::string VDLoginDidHideNotification = "VDLoginDidHideNotification";

// vd_dismissLoginViewControllerAnimated:completion: on `screen`. Posts VDLoginWillHideNotification first. A
// presented login is dismissed; when that has finished the completion runs and then VDLoginDidHideNotification is
// posted. A pushed login pops its stack back to the screen under the first login screen (VDLoginBaseViewController)
// or, without one, to the root; then, without waiting for the animation, VDLoginDidHideNotification is posted and
// after it the completion runs.
void vd_dismissLoginViewControllerAnimatedCompletion(const platform::Ref<platform::ViewController>& screen,
                                                     bool animated, std::function<void()> completion = {});
