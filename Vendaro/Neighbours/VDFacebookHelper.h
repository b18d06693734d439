#pragma once
// The social-network sign-up helper's hand-over points of the app's life cycle. No social-network SDK is linked
// into this build: the helper records what it is handed, claims no URL and reaches nothing outside the app.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "Foundation/Url/Url.h"
#include "UI/Application/Application.h"

class VDFacebookHelper : public platform::Object {
  VD_OBJECT(VDFacebookHelper)

 public:
  static platform::Ref<VDFacebookHelper> sharedInstance();

  void applicationDidFinishLaunchingWithOptions(platform::Application& app, const platform::LaunchOptions& options);
  // True when the SDK took the URL; without an SDK no URL is taken.
  bool handleOpenURLApplicationSourceApplicationOptions(const platform::Url& url, platform::Application& app,
                                                        const std::optional<std::string>& sourceApplication,
                                                        const platform::OpenURLOptions& options);
  void handleDidBecomeActive();

  // What the helper was handed, in order.
  int launches() const { return launches_; }
  int activations() const { return activations_; }
  const std::vector<std::string>& offeredURLs() const { return offeredURLs_; }

 private:
  int launches_ = 0;
  int activations_ = 0;
  std::vector<std::string> offeredURLs_;
};
