#pragma once
// The base of the checkout's workflow managers: one per checkout, holding the navigation stack that shows
// the flow's screens. Each flow's manager answers the hooks below; the checkout screens reach the flow only
// through them (its name for track keys, its tracking status, its analytics dimensions). Main loop only.

#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "UI/Screens/NavigationController.h"
#include "VDAnalytics/Facade/VDAnalyticsFacade.h"
#include "VDCheckout/Common/Keltodata/VDCheckoutCommonKeltodataStatus.h"

class VDCheckoutCommonWorkflowManager : public platform::Object {
  VD_OBJECT(VDCheckoutCommonWorkflowManager)

 public:
  VDCheckoutCommonWorkflowManager() = default;
  explicit VDCheckoutCommonWorkflowManager(platform::Ref<platform::NavigationController> navigationController)
      : navigationController_(std::move(navigationController)) {}

  const platform::Ref<platform::NavigationController>& navigationController() const { return navigationController_; }
  void setNavigationController(platform::Ref<platform::NavigationController> navigation) {
    navigationController_ = std::move(navigation);
  }

  // The flow's name in track keys ("cho", "cart"). The base reports the missing override and answers "".
  virtual std::string workflowName();
  // The flow's tracking status (none in the base).
  virtual platform::Ref<VDCheckoutCommonKeltodataStatus> keltodataStatus() { return nullptr; }
  // The flow's analytics custom dimensions (none in the base).
  virtual std::optional<VDAnalyticsCustomDimensions> customDimensions() { return std::nullopt; }

 private:
  platform::Ref<platform::NavigationController> navigationController_;
};
