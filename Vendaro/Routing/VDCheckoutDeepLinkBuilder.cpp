#include "Vendaro/Routing/VDCheckoutDeepLinkBuilder.h"

namespace {

std::string textOf(const platform::json::Value& value) {
  if (value.is_string()) return std::string(value.get_string());
  if (value.is_null()) return "";
  return platform::json::stringify(value);
}

// The link's text: scheme and host as given, the path segment and the query already encoded.
std::optional<platform::Url> link(const std::string& host, const std::optional<std::string>& itemId,
                                  const std::string& encodedQuery) {
  std::string text = kVDCheckoutDeeplinkScheme + "://" + platform::percentEncode(host, platform::Allowed::Host);
  if (itemId) text += "/" + platform::percentEncode(*itemId, platform::Allowed::PathSegment);
  if (!encodedQuery.empty()) text += "?" + encodedQuery;
  return platform::Url::parse(text);
}

std::string pair(const std::string& name, const std::string& value) {
  return platform::percentEncode(name, platform::Allowed::QueryName) + "=" +
         platform::percentEncode(value, platform::Allowed::QueryValue);
}

}  // namespace

std::string VDCheckoutDeepLinkBuilder::hostStringByType(int64_t hostType) const {
  switch (hostType) {
    case VDCheckoutDeeplinkHostTypeDefault:
      return kVDCheckoutDeeplinkDefaultHost;
    case VDCheckoutDeeplinkHostTypeOld:
      return kVDCheckoutDeeplinkOldHost;
    case VDCheckoutDeeplinkHostTypeNew:
      return kVDCheckoutDeeplinkNewHost;
    default:
      return "";
  }
}

std::optional<platform::Url> VDCheckoutDeepLinkBuilder::buildURLbyItemIdQuantityVariationIdAndHostType(
    const std::string& itemId, const std::string& quantity, const std::optional<std::string>& variationId,
    int64_t hostType) const {
  std::string query = pair("quantity", quantity);
  if (variationId) query += "&" + pair("variation_id", *variationId);
  return link(hostStringByType(hostType), itemId, query);
}

std::optional<platform::Url> VDCheckoutDeepLinkBuilder::buildURLbyItemIdQuantityVariationId(
    const std::string& itemId, const std::string& quantity, const std::optional<std::string>& variationId) const {
  return buildURLbyItemIdQuantityVariationIdAndHostType(itemId, quantity, variationId,
                                                        VDCheckoutDeeplinkHostTypeDefault);
}

std::optional<platform::Url> VDCheckoutDeepLinkBuilder::buildURLbyOrderIdAndItemIdAndHostType(
    const std::optional<std::string>& orderId, const std::optional<std::string>& itemId, int64_t hostType) const {
  if (!orderId || !itemId) return std::nullopt;
  const bool withPath = hostType == VDCheckoutDeeplinkHostTypeDefault || hostType == VDCheckoutDeeplinkHostTypeOld;
  return link(hostStringByType(hostType), withPath ? itemId : std::nullopt, pair("order_id", *orderId));
}

std::optional<platform::Url> VDCheckoutDeepLinkBuilder::buildURLbyOrderIdAndItemId(
    const std::optional<std::string>& orderId, const std::optional<std::string>& itemId) const {
  return buildURLbyOrderIdAndItemIdAndHostType(orderId, itemId, VDCheckoutDeeplinkHostTypeDefault);
}

std::optional<platform::Url> VDCheckoutDeepLinkBuilder::buildURLForCongratsWithOrderIdAndPaymentId(
    const std::optional<std::string>& orderId, const std::optional<std::string>& paymentId) const {
  if (!orderId || !paymentId) return std::nullopt;
  return link(kVDCheckoutDeeplinkNewHost, std::string("congrats"),
              pair("order_id", *orderId) + "&" + pair("payment_id", *paymentId));
}

std::optional<platform::Url> VDCheckoutDeepLinkBuilder::buildURLbyDictionaryAndHostType(
    const platform::json::Object& dictionary, int64_t hostType) const {
  const auto* params = platform::json::objectFor(dictionary, "params");
  const auto* query = platform::json::objectFor(dictionary, "query");
  if (params == nullptr || query == nullptr) return std::nullopt;
  std::optional<std::string> itemId;
  if (const auto* value = params->if_contains("itemId")) itemId = textOf(*value);
  if (const auto* orderId = query->if_contains("order_id")) {
    return buildURLbyOrderIdAndItemIdAndHostType(textOf(*orderId), itemId, hostType);
  }
  platform::json::Object entries = *query;
  if (!entries.contains("quantity")) entries["quantity"] = kVDCheckoutDeeplinkDefaultQuantity;
  return link(hostStringByType(hostType), itemId.value_or(""), buildQueryString(entries));
}

std::string VDCheckoutDeepLinkBuilder::buildQueryString(const platform::json::Object& dictionary) const {
  std::string query;
  for (const auto& [key, value] : dictionary) {
    if (!query.empty()) query += "&";
    query += pair(std::string(key), textOf(value));
  }
  return query;
}
