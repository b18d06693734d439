#pragma once
// Links to the checkout under one of its three hosts. Item ids are encoded as one path segment and every
// query name and value for its place, so a value taken from a link never adds a parameter or a path.

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Url/Url.h"

inline const std::string kVDCheckoutDeeplinkScheme = "kelto";
inline const std::string kVDCheckoutDeeplinkDefaultHost = "checkout";
inline const std::string kVDCheckoutDeeplinkOldHost = "checkoutv1";
inline const std::string kVDCheckoutDeeplinkNewHost = "checkoutv2";
inline const std::string kVDCheckoutDeeplinkDefaultQuantity = "1";

enum VDCheckoutDeeplinkHostType : int64_t {
  VDCheckoutDeeplinkHostTypeDefault = 0,
  VDCheckoutDeeplinkHostTypeOld = 1,
  VDCheckoutDeeplinkHostTypeNew = 2,
};

class VDCheckoutDeepLinkBuilder {
 public:
  VDCheckoutDeepLinkBuilder() = default;

  // "" for an unknown type.
  std::string hostStringByType(int64_t hostType) const;
  // kelto://<host>/<item id>?quantity=<q>[&variation_id=<v>]
  std::optional<platform::Url> buildURLbyItemIdQuantityVariationIdAndHostType(
      const std::string& itemId, const std::string& quantity, const std::optional<std::string>& variationId,
      int64_t hostType) const;
  std::optional<platform::Url> buildURLbyItemIdQuantityVariationId(const std::string& itemId,
                                                                   const std::string& quantity,
                                                                   const std::optional<std::string>& variationId) const;
  // kelto://<host>[/<item id>]?order_id=<o>; the path only for the default and old hosts; nothing unless both
  // ids are present.
  std::optional<platform::Url> buildURLbyOrderIdAndItemIdAndHostType(const std::optional<std::string>& orderId,
                                                                     const std::optional<std::string>& itemId,
                                                                     int64_t hostType) const;
  std::optional<platform::Url> buildURLbyOrderIdAndItemId(const std::optional<std::string>& orderId,
                                                          const std::optional<std::string>& itemId) const;
  // kelto://checkoutv2/congrats?order_id=<o>&payment_id=<p>; nothing unless both are present.
  std::optional<platform::Url> buildURLForCongratsWithOrderIdAndPaymentId(
      const std::optional<std::string>& orderId, const std::optional<std::string>& paymentId) const;
  // The link for the route dictionary of the checkout route ({"params": {"itemId"}, "query": {...}}): the
  // order form when the query has order_id, else the item form with every query entry (quantity=1 added
  // when absent). Nothing without "params" or "query".
  std::optional<platform::Url> buildURLbyDictionaryAndHostType(const platform::json::Object& dictionary,
                                                               int64_t hostType) const;
  // name=value for every entry, in the dictionary's order, joined with "&"; each part encoded for its place.
  std::string buildQueryString(const platform::json::Object& dictionary) const;
};
