#include "Vendaro/Routing/VDDeeplinkProcessor.h"

#include <mutex>

#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Application/Application.h"
#include "VDCommons/Routing/VDScreenRouting.h"
#include "Vendaro/Routing/VDLegacyRouter.h"
#include "Vendaro/Routing/VDRouterFactory.h"
#include "Vendaro/Routing/VDSectionNavigator.h"

namespace {

// The scheme exactly as written (the platform's scheme() is lower-cased).
bool hasScheme(const platform::Url& url, const std::string& scheme) {
  const auto& text = url.absoluteString();
  return text.size() > scheme.size() && text.compare(0, scheme.size(), scheme) == 0 && text[scheme.size()] == ':';
}

}  // namespace

void VDDeeplinkProcessor::load() {
  static std::mutex mutex;
  static platform::Weak<platform::NotificationCenter> observedCenter;
  auto center = platform::NotificationCenter::defaultCenter();
  std::lock_guard lock(mutex);
  if (observedCenter.lock() == center) return;
  observedCenter = center;
  center->addObserverForName(kVDProcessDeeplinkURLNotification, nullptr, &VDDeeplinkProcessor::processDeeplink);
}

void VDDeeplinkProcessor::processDeeplink(const platform::Notification& notification) {
  std::optional<platform::Url> url;
  if (auto text = platform::json::stringFor(notification.userInfo, kVDProcessDeeplinkURLKey)) {
    url = platform::Url::parse(*text);
  }
  platform::Ref<platform::ViewController> pusher;
  if (auto entry = notification.userObjects.find(kVDProcessDeeplinkViewControllerKey);
      entry != notification.userObjects.end()) {
    pusher = std::dynamic_pointer_cast<platform::ViewController>(entry->second);
  }
  const bool animated = VDRouterBoolValue(notification.userInfo.if_contains(kVDProcessDeeplinkAnimatedKey));
  openURLPushViewControllerAnimated(url, pusher, animated);
}

bool VDDeeplinkProcessor::openURLPushViewControllerAnimated(const std::optional<platform::Url>& url,
                                                            const platform::Ref<platform::ViewController>& pusher,
                                                            bool animated) {
  if (!url) return false;
  if (auto router = VDRouterFactory::sharedInstance()->createRouterForDeepLinkingURL(url)) {
    router->setPusherViewController(pusher);
    router->setPushAnimated(animated);
    VDSectionNavigator::sharedVDSectionNavigator()->makeNavigationForRouter(router);
    return true;
  }
  if (hasScheme(*url, kVDDeepLinkScheme)) {
    auto screen = VDRouter::router()->viewControllerForURLIsPublic(url, false);
    if (!screen || !pusher) return false;
    if (auto base = std::dynamic_pointer_cast<VDViewController>(pusher)) {
      base->pushViewControllerForURL(*url);
    } else {
      vd_pushViewControllerForURL(pusher, *url);
    }
    return true;
  }
  if (hasScheme(*url, "tel")) {
    // A link from outside dials only what a phone number can hold: the number before any ";" parameter,
    // without separators.
    std::string number;
    for (char c : platform::percentDecode(url->absoluteString().substr(4)).value_or("")) {
      if (c == ';') break;
      if ((c >= '0' && c <= '9') || c == '+' || c == '*' || c == '#' || c == ',') number += c;
    }
    if (number.empty()) return false;
    const std::string text = "tel:" + platform::percentEncode(number, platform::Allowed::Path);
    platform::MainLoop::main().post([text] {
      auto application = platform::Application::shared();
      if (application->canOpenURL(text)) application->openURL(text);
    });
    return false;
  }
  return false;
}
