#pragma once
// Opens a link for a screen that does not know which routing system owns it: the legacy routers first, then
// the route registry (pushed from the given screen), and "tel" links are handed to the phone.
//
// Any part of the app may post "PROCESS_DEEPLINK_URL" with the user info
//   "url"       the link as text
//   "animated"  boolean (absent: false)
// and the pushing screen, when there is one, among the notification's objects under "view_controller".
// load() starts observing it; the program's entry and tests call it once the notification centre exists
// (a second call for the same centre does nothing).

#include <optional>
#include <string>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Url/Url.h"
#include "UI/Screens/ViewController.h"

inline const std::string kVDProcessDeeplinkURLNotification = "PROCESS_DEEPLINK_URL";
inline const std::string kVDProcessDeeplinkURLKey = "url";
inline const std::string kVDProcessDeeplinkViewControllerKey = "view_controller";
inline const std::string kVDProcessDeeplinkAnimatedKey = "animated";

class VDDeeplinkProcessor {
 public:
  VDDeeplinkProcessor() = delete;

  static void load();
  static void processDeeplink(const platform::Notification& notification);
  // True when the link was routed inside the app; false otherwise, also for a "tel" link handed to the phone.
  static bool openURLPushViewControllerAnimated(const std::optional<platform::Url>& url,
                                                const platform::Ref<platform::ViewController>& pusher, bool animated);
};
