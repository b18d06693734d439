#pragma once
// A stand-in screen for a screen whose owning library has not landed yet. It shows its class name and, when the
// route registry made it, the URL and the parameters it was opened with, so that a run or a test can see where a
// link led.

#include <string>

#include "Foundation/Json/Json.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"

class VDPlaceholderViewController : public VDViewController {
  VD_OBJECT(VDPlaceholderViewController)

 public:
  VDPlaceholderViewController() = default;

  void initWithDictionary(const platform::json::Object& parameters) override;
  const platform::json::Object& routeParameters() const { return parameters_; }
  // How many times the tab bar asked this root to refresh itself.
  int refreshCount() const { return refreshCount_; }

 protected:
  void viewDidLoad() override;
  void countRefresh() { ++refreshCount_; }

 private:
  platform::json::Object parameters_;
  int refreshCount_ = 0;
};
