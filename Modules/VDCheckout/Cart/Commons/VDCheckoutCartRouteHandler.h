#pragma once
// The cart checkout's link, "kelto://checkout_cart" (route "/"), the target of the cart's buy button. Until
// the cart checkout is built, its options loading screen is a plain screen that shows the URL it was opened
// with (label "checkout_cart.url").

#include <optional>
#include <string>

#include "KeltoSDK/LibraryComponents/Routing/VDRouteHandler.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"

class VDCheckoutCartRouteHandler : public VDRouteHandler {
  VD_OBJECT(VDCheckoutCartRouteHandler)

 public:
  static inline const std::string kHost = "checkout_cart";

  VDCheckoutCartRouteHandler();
};

class VDCheckoutCartOptionsLoadingViewController : public VDViewController {
  VD_OBJECT(VDCheckoutCartOptionsLoadingViewController)

 public:
  void initWithDictionary(const platform::json::Object& parameters) override;
  const std::optional<std::string>& url() const { return url_; }

 protected:
  void viewDidLoad() override;

 private:
  std::optional<std::string> url_;
};
