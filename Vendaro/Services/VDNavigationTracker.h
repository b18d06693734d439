#pragma once
// Tab selections reported to both trackers of the app: first a first-party event "/navigation/tabs"
// (tab label under "tab", "TAB_SELECTED" under "action"), then an analytics event (action and category
// "TAB_SELECTED", the label) on the current site's tracking key, with the signed-in user's id and the site's
// sample rate. Class operations only; main loop.

#include <string>

class VDNavigationTracker {
 public:
  static void trackNavigationTabBarEvent(const std::string& tabLabel);
  static void trackTabBarTappedEventInKeltodata(const std::string& tabLabel);
  static void trackTabBarTappedEventInAnalytics(const std::string& tabLabel);
};
