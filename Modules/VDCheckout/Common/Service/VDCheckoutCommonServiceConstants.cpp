#include "VDCheckout/Common/Service/VDCheckoutCommonServiceConstants.h"

#include <algorithm>
#include <array>

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Url/Url.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"

namespace {

const std::string kDefaultEnvironmentPath = "checkout/v2";

std::optional<std::string> storedString(const std::string& key) {
  auto value = platform::UserDefaults::standard()->stringForKey(key);
  if (!value || value->empty()) return std::nullopt;
  return value;
}

void reportIgnored(const std::string& key) {
  VDIssueTracker::logException(VDException{kVDCheckoutIgnoredEnvironmentSettingException,
                                           "[CHO] Ignored the stored value of " + key + ": not a known choice",
                                           {}});
}

std::string withoutTrailingSlash(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

// The https API bases the app knows, in every environment, and the configured override.
bool isKnownBase(const std::string& candidate) {
  const auto base = withoutTrailingSlash(candidate);
  if (auto override = VDNetworkingEnvironment::apiBaseOverride(); override && base == withoutTrailingSlash(*override))
    return true;
  for (auto host : {VDApiHost::Api, VDApiHost::Mobile, VDApiHost::FrontEnd, VDApiHost::Tracking})
    for (auto kind : {VDNetworkingEnvironmentKind::Production, VDNetworkingEnvironmentKind::Beta})
      if (base == VDNetworkingEnvironment::knownBaseURLString(host, kind)) return true;
  return false;
}

bool isEnvironmentName(const std::string& name) {
  if (name.size() > VDCheckoutCommonServiceConstants::kMaxEnvironmentNameLength) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

std::string VDCheckoutCommonServiceConstants::baseServiceUrl() {
  return VDNetworkingEnvironment::baseURLString(VDApiHost::FrontEnd);
}

std::string VDCheckoutCommonServiceConstants::baseDiscountsServiceUrl() {
  return VDNetworkingEnvironment::baseURLString(VDApiHost::FrontEnd);
}

std::string VDCheckoutCommonServiceConstants::cartEndpoint() {
  auto stored = storedString(kVDCheckoutEnvironmentCartEndpointSelectionKey);
  if (stored && isKnownBase(*stored)) return withoutTrailingSlash(*stored);
  if (stored) reportIgnored(kVDCheckoutEnvironmentCartEndpointSelectionKey);
  return VDNetworkingEnvironment::baseURLString(VDApiHost::FrontEnd);
}

std::string VDCheckoutCommonServiceConstants::environment() {
  auto stored = storedString(kVDCheckoutEnvironmentApiSelectionKey);
  if (stored && isEnvironmentName(*stored)) return "checkout/" + *stored + "/v2";
  if (stored) reportIgnored(kVDCheckoutEnvironmentApiSelectionKey);
  return kDefaultEnvironmentPath;
}

std::string VDCheckoutCommonServiceConstants::testPathForService(const std::string& pathTemplate) {
  return replaceAll(pathTemplate, kDefaultEnvironmentPath, environment());
}

std::string VDCheckoutCommonServiceConstants::pathWithSegments(const std::string& pathTemplate,
                                                               const std::vector<std::string>& segments) {
  std::string path;
  size_t next = 0;
  size_t from = 0;
  for (size_t at = pathTemplate.find("%@"); at != std::string::npos; at = pathTemplate.find("%@", from)) {
    path += pathTemplate.substr(from, at - from);
    if (next < segments.size()) path += platform::percentEncode(segments[next], platform::Allowed::PathSegment);
    ++next;
    from = at + 2;
  }
  return path + pathTemplate.substr(from);
}

#define VD_CHECKOUT_PATH(name, pathTemplate) \
  std::string VDCheckoutCommonServiceConstants::name() { return testPathForService(pathTemplate); }

VD_CHECKOUT_PATH(VDCheckoutOptionsServicePathForItem, "/checkout/v2/items/%@/options")
VD_CHECKOUT_PATH(VDCheckoutOptionsServicePathForOrder, "/checkout/v2/orders/%@/options")
VD_CHECKOUT_PATH(VDCheckoutPaymentOnlyOptionsServicePathForItem, "/checkout/v2/payment_only/items/%@/options")
VD_CHECKOUT_PATH(VDCheckoutPaymentOnlyOptionsServicePathForOrder, "/checkout/v2/payment_only/orders/%@/options")
VD_CHECKOUT_PATH(VDCheckoutSubscriptionsOptionsServicePathForItem, "/checkout/v2/subscriptions/items/%@/options")
VD_CHECKOUT_PATH(VDCheckoutOrdersPath, "/checkout/v2/orders")
VD_CHECKOUT_PATH(VDCheckoutPaymentOnlyOrdersPath, "/checkout/v2/payment_only/orders")
VD_CHECKOUT_PATH(VDCheckoutSubscriptionOrdersPath, "/checkout/v2/subscriptions/orders")
VD_CHECKOUT_PATH(VDCheckoutPaymentsCancelationServicePathForOrder, "/checkout/v2/orders/%@/cancel")
VD_CHECKOUT_PATH(VDCheckoutCongratsServicePath, "/checkout/v2/congrats")
VD_CHECKOUT_PATH(VDCheckoutShippingOptionsServicePath, "/checkout/v2/items/%@/shipping_options")
VD_CHECKOUT_PATH(VDCheckoutSubscriptionsShippingOptionsServicePath,
                 "/checkout/v2/subscriptions/items/%@/shipping_options")
VD_CHECKOUT_PATH(VDCheckoutCommonShippingAgenciesPath, "/checkout/v2/items/%@/agency_options")
VD_CHECKOUT_PATH(VDCheckoutStoreAgenciesPath, "/checkout/v2/items/%@/store_options")
VD_CHECKOUT_PATH(VDCheckoutCommonPaymentAgenciesPath, "/checkout/v2/sites/%@/payment_methods/agencies")
VD_CHECKOUT_PATH(VDCheckoutAddressServiceBasePath, "/checkout/v2/users/%@/addresses")
VD_CHECKOUT_PATH(VDCheckoutStateServicePath, "/checkout/v2/states/%@/cities")
VD_CHECKOUT_PATH(VDCheckoutCardConfigPath, "/checkout/v2/items/%@/card_configuration")
VD_CHECKOUT_PATH(VDCheckoutSubscriptionsCardConfigPath, "/checkout/v2/subscriptions/items/%@/card_configuration")
VD_CHECKOUT_PATH(VDCheckoutAccountMoneyTokenServicePath, "/checkout/v2/account_money_auth_code")
VD_CHECKOUT_PATH(VDCheckoutAccountMoneyPasswordServicePath, "/checkout/v2/users/%@/second_password")

#undef VD_CHECKOUT_PATH
