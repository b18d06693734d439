#include "VDCommons/Routing/VDScreenRouting.h"

#include "Foundation/Errors/Log.h"
#include "UI/Screens/NavigationController.h"
#include "VDCommons/Routing/VDCommonRouteViewControllerProtocol.h"
#include "VDCommons/Routing/VDCommonRouter.h"

namespace {
const std::string kLogCategory = "VDCommonRouter";
}  // namespace

platform::Ref<platform::ViewController> vd_pushViewControllerForURL(
    const platform::Ref<platform::ViewController>& viewController, const platform::Url& url) {
  return vd_pushViewControllerForURLAnimated(viewController, url, true);
}

platform::Ref<platform::ViewController> vd_pushViewControllerForURLAnimated(
    const platform::Ref<platform::ViewController>& viewController, const platform::Url& url, bool animated) {
  if (!viewController) return nullptr;
  auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(viewController);
  if (!navigation) navigation = viewController->navigationController();
  if (!navigation) {
    platform::log::warning(kLogCategory, "No navigation stack to push " + url.absoluteString() + " on");
    return nullptr;
  }
  auto screen = VDCommonRouter::router()->viewControllerForURLIsPublic(url, false);
  if (!screen) {
    platform::log::warning(kLogCategory, "No screen for " + url.absoluteString());
    return nullptr;
  }
  navigation->pushViewController(screen, animated);
  if (auto notified = std::dynamic_pointer_cast<VDCommonRouteViewControllerNotificationsProtocol>(viewController)) {
    notified->notifyDidPushViewControllerForURL(url);
  }
  return screen;
}

platform::Ref<platform::ViewController> vd_presentViewControllerForURLAnimatedCompletion(
    const platform::Ref<platform::ViewController>& viewController, const platform::Url& url, bool animated,
    std::function<void()> completion) {
  if (!viewController) return nullptr;
  auto screen = VDCommonRouter::router()->viewControllerForURLIsPublic(url, false);
  if (!screen) {
    platform::log::warning(kLogCategory, "No screen for " + url.absoluteString());
    return nullptr;
  }
  viewController->presentViewController(screen, animated, std::move(completion));
  return screen;
}
