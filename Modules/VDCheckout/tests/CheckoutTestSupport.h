#pragma once
// A checkout flow of the tests' own: a manager of the "cho" flow whose tracking status a test changes, and a
// checkout screen with a track key.

#include <optional>
#include <string>

#include "VDCheckout/Common/ViewControllers/VDCheckoutCommonViewController.h"

class TestKeltodataStatus : public VDCheckoutCommonKeltodataStatus {
 public:
  platform::json::Object status;
  platform::json::Object keltodataStatusDictionary() override { return status; }
};

class TestWorkflowManager : public VDCheckoutCommonWorkflowManager {
 public:
  std::string name = "cho";
  platform::Ref<TestKeltodataStatus> status = std::make_shared<TestKeltodataStatus>();
  std::optional<VDAnalyticsCustomDimensions> dimensions;
  std::string workflowName() override { return name; }
  platform::Ref<VDCheckoutCommonKeltodataStatus> keltodataStatus() override { return status; }
  std::optional<VDAnalyticsCustomDimensions> customDimensions() override { return dimensions; }
};

class TestCheckoutScreen : public VDCheckoutCommonViewController {
 public:
  std::optional<std::string> key;
  std::optional<std::string> keltodataTrack() override { return key; }
};

// A manager with its own navigation controller rooted at a plain screen.
inline platform::Ref<TestWorkflowManager> makeManager() {
  auto manager = std::make_shared<TestWorkflowManager>();
  manager->setNavigationController(
      platform::NavigationController::withRoot(std::make_shared<platform::ViewController>()));
  return manager;
}
