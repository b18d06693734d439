#pragma once
// The server-driven sign-up's link, "kelto://registration" (route "/"), with the flow parameters in the
// query ("flow", "site_id", "user_identified"). The sign-up's own screens are not built yet: the route opens
// VDRegistrationInitialViewController, a plain screen that keeps the parameters it was opened with.

#include <string>

#include "Foundation/Json/Json.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouteHandler.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"

class VDRegistrationRouteHandler : public VDRouteHandler {
  VD_OBJECT(VDRegistrationRouteHandler)

 public:
  static inline const std::string kHost = "registration";
  VDRegistrationRouteHandler();
};

class VDRegistrationInitialViewController : public VDViewController {
  VD_OBJECT(VDRegistrationInitialViewController)

 public:
  VDRegistrationInitialViewController() = default;
  void initWithDictionary(const platform::json::Object& parameters) override;
  std::string screenName() override { return "/registration"; }

  // The link's query values ("flow", "site_id", "user_identified"), when it had them.
  std::optional<std::string> queryValue(const std::string& name) const;

 private:
  platform::json::Object parameters_;
};
