#include "KeltoSDK/LibraryComponents/Login/VDLoginDismiss.h"

#include "Foundation/Notifications/NotificationCenter.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginBaseViewController.h"
#include "UI/Screens/NavigationController.h"

void vd_dismissLoginViewControllerAnimatedCompletion(const platform::Ref<platform::ViewController>& screen,
                                                     bool animated, std::function<void()> completion) {
  auto center = platform::NotificationCenter::defaultCenter();
  center->postNotificationName(VDLoginWillHideNotification);
  if (!screen) {
    center->postNotificationName(VDLoginDidHideNotification);
    if (completion) completion();
    return;
  }
  if (screen->presentingViewController()) {
    screen->dismissViewController(animated, [completion] {
      if (completion) completion();
      platform::NotificationCenter::defaultCenter()->postNotificationName(VDLoginDidHideNotification);
    });
    return;
  }
  if (auto navigation = screen->navigationController()) {
    platform::Ref<platform::ViewController> below;
    bool foundLogin = false;
    for (const auto& entry : navigation->viewControllers()) {
      if (std::dynamic_pointer_cast<VDLoginBaseViewController>(entry)) {
        foundLogin = true;
        break;
      }
      below = entry;
    }
    // Without a login screen in the stack, back to the root as well.
    if (foundLogin && below) {
      navigation->popToViewController(below, animated);
    } else {
      navigation->popToRootViewController(animated);
    }
  }
  center->postNotificationName(VDLoginDidHideNotification);
  if (completion) completion();
}
