#pragma once
// Where every checkout request goes: the base URLs and the path templates of the checkout API.
//
//   auto path = VDCheckoutCommonServiceConstants::pathWithSegment(
//       VDCheckoutCommonServiceConstants::VDCheckoutOptionsServicePathForItem(), itemId);  // "/checkout/v2/items/VDA1/options"
//   config.setBaseURLString(VDCheckoutCommonServiceConstants::baseServiceUrl());
//
// Base URLs are settings: they follow the API base of VDNetworkingEnvironment (VENDARO_API_BASE, the sandbox
// override, else the selected environment's front-end host). Two stored switches redirect the checkout, and
// both only choose among what the app knows, never naming a host of their own:
// - "environmentCartEndpointSelection" replaces the cart's base URL only with a known https API base, or
//   with the configured API base override (the loopback sandbox and test servers);
// - "environmentApiSelection" puts a name of [a-z0-9-]+ (at most kMaxEnvironmentNameLength characters)
//   into the paths as "checkout/<name>/v2".
// Any other stored value is ignored (the defaults apply) and reported to the issue tracker. Both are read
// on every call. Main loop (user defaults).

#include <optional>
#include <string>
#include <vector>

inline const std::string kVDCheckoutEnvironmentApiSelectionKey = "environmentApiSelection";
inline const std::string kVDCheckoutEnvironmentCartEndpointSelectionKey = "environmentCartEndpointSelection";
inline const std::string kVDCheckoutIgnoredEnvironmentSettingException = "IgnoredEnvironmentSettingException";

class VDCheckoutCommonServiceConstants {
 public:
  static constexpr size_t kMaxEnvironmentNameLength = 32;

  static std::string baseServiceUrl();
  static std::string baseDiscountsServiceUrl();
  static std::string baseCartServiceUrl() { return cartEndpoint(); }
  static std::string cartEndpoint();
  // "checkout/<name>/v2" for an accepted "environmentApiSelection", else "checkout/v2".
  static std::string environment();
  // The template with every "checkout/v2" replaced by environment().
  static std::string testPathForService(const std::string& pathTemplate);
  // The template with its "%@" placeholders filled in order, each value encoded as one path segment
  // (so an id can never add a segment, a query or climb the path). Missing values leave "".
  static std::string pathWithSegments(const std::string& pathTemplate, const std::vector<std::string>& segments);
  static std::string pathWithSegment(const std::string& pathTemplate, const std::string& segment) {
    return pathWithSegments(pathTemplate, {segment});
  }

  static std::string VDCheckoutOptionsServicePathForItem();
  static std::string VDCheckoutOptionsServicePathForOrder();
  static std::string VDCheckoutPaymentOnlyOptionsServicePathForItem();
  static std::string VDCheckoutPaymentOnlyOptionsServicePathForOrder();
  static std::string VDCheckoutSubscriptionsOptionsServicePathForItem();
  static std::string VDCheckoutOrdersPath();
  static std::string VDCheckoutPaymentOnlyOrdersPath();
  static std::string VDCheckoutSubscriptionOrdersPath();
  static std::string VDCheckoutPaymentsCancelationServicePathForOrder();
  static std::string VDCheckoutCongratsServicePath();
  static std::string VDCheckoutShippingOptionsServicePath();
  static std::string VDCheckoutSubscriptionsShippingOptionsServicePath();
  static std::string VDCheckoutCommonShippingAgenciesPath();
  static std::string VDCheckoutStoreAgenciesPath();
  static std::string VDCheckoutCommonPaymentAgenciesPath();
  static std::string VDCheckoutAddressServiceBasePath();
  static std::string VDCheckoutStateServicePath();
  static std::string VDCheckoutCardConfigPath();
  static std::string VDCheckoutSubscriptionsCardConfigPath();
  static std::string VDCheckoutAccountMoneyTokenServicePath();
  static std::string VDCheckoutAccountMoneyPasswordServicePath();
};
