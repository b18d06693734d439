#pragma once
// Turns a legacy router into navigation: the navigator task registered for the router's exact class name is
// made by name, given the router and the app's tab bar, held until it calls its completion handler, and
// started. A router without a task, or a task class that cannot be made, does nothing. Main loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "Foundation/Objects/Object.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Screens/TabBarController.h"
#include "Vendaro/Routing/VDLegacyRouter.h"

// What every navigator task answers. A task calls its completion handler exactly once on every path.
class VDSectionNavigatorTask {
 public:
  virtual ~VDSectionNavigatorTask() = default;
  virtual void navigate() = 0;
  virtual platform::Ref<platform::TabBarController> tabBarController() = 0;
  virtual void setTabBarController(const platform::Ref<platform::TabBarController>& tabBarController) = 0;
  virtual std::function<void()> completionHandler() = 0;
  virtual void setCompletionHandler(std::function<void()> handler) = 0;
  virtual platform::Ref<VDLegacyRouter> router() = 0;
  virtual void setRouter(const platform::Ref<VDLegacyRouter>& router) = 0;
};

class VDSectionNavigator : public platform::Object {
  VD_OBJECT(VDSectionNavigator)

 public:
  static platform::Ref<VDSectionNavigator> sharedVDSectionNavigator();
  // Fills routerHelper with the router → task table.
  VDSectionNavigator();

  void makeNavigationForRouter(const platform::Ref<VDLegacyRouter>& router);
  void navigateForPayload(const platform::Ref<platform::Object>& task);

  const std::map<std::string, std::string>& routerHelper() const { return routerHelper_; }
  void setRouterHelper(std::map<std::string, std::string> helper) { routerHelper_ = std::move(helper); }
  const std::map<int64_t, platform::Ref<platform::Object>>& pendingNavigators() const { return pendingNavigators_; }

 private:
  std::map<std::string, std::string> routerHelper_;
  std::map<int64_t, platform::Ref<platform::Object>> pendingNavigators_;
  int64_t nextKey_ = 0;
};

// Loads the view of every screen on the stack, bottom to top, before a task pushes onto it unanimated.
struct VDSectionNavigatorTaskUtils {
  static void loadViewForControllers(const platform::Ref<platform::NavigationController>& navigationController);
};
