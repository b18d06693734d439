#pragma once
// The first screens of the direct checkout, opened by its links. Each keeps the link's parameters ("params"
// with the path parameters, "query" with the query) and shows its class.
//
// The options loading screens (direct purchase, payment only), once they first appear: make the flow's
// manager on their navigation controller with a context of the link's "source", ask for the purchase's
// options (one GET: the item of the path, or the link's "order_id", each sent as one path segment; an id of
// another form is refused with an error and nothing is sent), hand the options to the manager and start the
// flow's first screen in clean mode, which takes the loading screen out of the stack. A failed request shows
// the error on the loading screen, with a retry where one makes sense. Main loop only.

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "VDCheckout/Common/Service/VDCheckoutCommonBaseService.h"
#include "VDCheckout/Common/Steps/VDCheckoutCommonStepViewControllers.h"

inline const std::string kVDCheckoutLinkErrorDomain = "VDCheckoutLinkErrorDomain";

class VDCheckoutRouteLoadingViewController : public VDCheckoutCommonStepViewController {
  VD_OBJECT(VDCheckoutRouteLoadingViewController)

 public:
  void initWithDictionary(const platform::json::Object& parameters) override;
  const platform::json::Object& routeParameters() const { return parameters_; }
  std::optional<std::string> pathParameter(const std::string& name) const;
  std::optional<std::string> queryParameter(const std::string& name) const;

 private:
  platform::json::Object parameters_;
};

class VDCheckoutBaseOptionsLoadingViewController : public VDCheckoutRouteLoadingViewController {
  VD_OBJECT(VDCheckoutBaseOptionsLoadingViewController)

 public:
  // Sends the options request again (the retry of a failed one).
  void requestOptions();
  const platform::Ref<VDCheckoutCommonBaseService>& optionsService() const { return service_; }

 protected:
  void viewDidAppear(bool animated) override;
  // The path templates of the flow's options, by item and by order.
  virtual std::string itemOptionsPath() const = 0;
  virtual std::string orderOptionsPath() const = 0;

 private:
  platform::Ref<VDCheckoutCommonBaseService> service_;
  bool started_ = false;

  void optionsLoaded(const std::any& result);
  void startFirstStep();
};

// "kelto://checkoutv2[/<item>]": the options of a direct purchase.
class VDCheckoutOptionsLoadingViewController : public VDCheckoutBaseOptionsLoadingViewController {
  VD_OBJECT(VDCheckoutOptionsLoadingViewController)

 protected:
  std::string itemOptionsPath() const override;
  std::string orderOptionsPath() const override;
};

// "kelto://checkout_payment_only[/<item>]": the options of a reservation, contract or existing order.
class VDCheckoutPaymentOnlyOptionsLoadingViewController : public VDCheckoutBaseOptionsLoadingViewController {
  VD_OBJECT(VDCheckoutPaymentOnlyOptionsLoadingViewController)

 protected:
  std::string itemOptionsPath() const override;
  std::string orderOptionsPath() const override;
};

// "kelto://checkoutv2/congrats": the result of an order.
class VDCheckoutCongratsLoadingViewController : public VDCheckoutRouteLoadingViewController {
  VD_OBJECT(VDCheckoutCongratsLoadingViewController)
};
