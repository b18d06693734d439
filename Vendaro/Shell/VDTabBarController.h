#pragma once
// The root of the app's window: five tabs, each holding its own navigation stack (0 home, 1 favourites, 2 sell,
// 3 notifications, 4 my account). It selects tabs when other parts of the app post the "kTabBarSelect..."
// notifications, pops every stack and refreshes the roots when the site changes, reports a user's tap on another
// tab with "kVDTabBarControllerIndexChange", and answers a tap on the selected tab through the root's
// VDTabBarDoubleTapProtocol. The app delegate makes the one instance; others reach it with currentTabBar().

#include <optional>
#include <string>

#include "UI/Screens/NavigationController.h"
#include "UI/Screens/TabBarController.h"
#include "Vendaro/Shell/VDTabBarProtocols.h"

class VDSellListFlowContainerViewController;

inline const std::string kTabBarSelectHome = "kTabBarSelectHome";
inline const std::string kTabBarSelectFavorites = "kTabBarSelectFavorites";
inline const std::string kTabBarSelectSYI = "kTabBarSelectSYI";
inline const std::string kTabBarSelectNotificationCenter = "kTabBarSelectNotificationCenter";
inline const std::string kTabBarSelectMyAccount = "kTabBarSelectMyAccount";
inline const std::string kVDTabBarControllerIndexChange = "kVDTabBarControllerIndexChange";
inline const std::string kVDTabBarControllerNewIndexKey = "newIndex";

inline const std::string kTabBarHomeTrackLabel = "HOME";
inline const std::string kTabBarBookmarksTrackLabel = "BOOKMARKS";
inline const std::string kTabBarSYITrackLabel = "SYI";
inline const std::string kTabBarNotificationCenterTrackLabel = "NOTIF_CENTER";
inline const std::string kTabBarMyAccountTrackLabel = "MY_ACCOUNT";

// The link whose screen is the sell tab's root.
inline const std::string kVDTabBarSellRootURL = "kelto://sell/goal/list?source=tabbar";
// The roots of the home and favourites tabs live in their modules, which build on this library: the tab bar
// makes them by class name through the class registry. A class that is not linked in gives a plain screen.
inline const std::string kVDTabBarHomeRootClassName = "VDHomeViewController";
inline const std::string kVDTabBarFavoritesRootClassName = "VDMyBookmarksViewController";

class VDTabBarController : public platform::TabBarController, public platform::TabBarControllerDelegate {
  VD_OBJECT(VDTabBarController)

 public:
  // A new, fully built controller: tabs, items, look and observers.
  static platform::Ref<VDTabBarController> tabBarController();
  // The tab bar of the running app's delegate; nothing before the launch has built it.
  static platform::Ref<VDTabBarController> currentTabBar();
  // A new notifications inbox carrying the item of tab 3.
  static platform::Ref<platform::ViewController> getNotificationCenterController();
  // The track label of tab `index`, or nothing.
  static std::optional<std::string> trackLabelForIndex(int index);

  // Makes itself its own delegate, sets up the look. Observers are registered by initialize(), which
  // tabBarController() calls once the object is shared.
  VDTabBarController();
  ~VDTabBarController() override;
  void initialize();

  void didSelectHome() { setSelectedIndex(0); }
  void didSelectFavorites() { setSelectedIndex(1); }
  void didSelectSYI() { setSelectedIndex(2); }
  void didSelectNotificationCenter() { setSelectedIndex(3); }
  void didSelectMyAccount() { setSelectedIndex(4); }

  // Pops every stack to its root (animated) and asks the roots that can to refresh themselves.
  void refreshRootViewControllers();
  // Selects home, closes what its top screen presents, pops the home stack and shows (hides) the common loading
  // overlay on the home screen.
  void showLoadingMessage();
  void hideLoadingMessage();

  // Where the sell flow runs (for the sell-related push handling).
  platform::Ref<platform::NavigationController> sellNavigationController() const;
  bool isSellFlowPresentedInMyAccountTab() const;
  platform::Ref<VDSellListFlowContainerViewController> currentSellContainer() const;
  bool isSellFlowRunningInSellTab() const;

  // Called with each tab label the user selects; the app's navigation tracker by default.
  void setTabTracker(std::function<void(const std::string& label)> tracker) { tabTracker_ = std::move(tracker); }

  bool shouldSelectViewController(platform::TabBarController& tabBar, platform::ViewController& screen) override;
  void didSelectViewController(platform::TabBarController& tabBar, platform::ViewController& screen) override;

 private:
  void setupAppearance();
  void registerForNotifications();
  void loadingMessage(bool show);
  int indexOf(const platform::ViewController& screen) const;

  std::function<void(const std::string& label)> tabTracker_;
};
