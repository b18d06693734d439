#pragma once
// First-party track paths of the checkout screens. A track key is the flow name, "_" and the screen's
// key ("cho_review", "cart_shipping_select_method"); each flow keeps its table as a property list of the
// checkout bundle, named by the flow's operation below ("choKeltodataPaths", "cartKeltodataPaths").
//
//   VDCheckoutCommonKeltodataUtils::getTrackPathForKey("cho_review");  // "/checkout/review/" or nothing

#include <optional>
#include <string>

class VDCheckoutCommonKeltodataUtils {
 public:
  // The path stored under the whole key in the table of the flow named before the first "_"; nothing when
  // the flow, its table or the key is missing (or the value is not a text).
  static std::optional<std::string> getTrackPathForKey(const std::optional<std::string>& key);
  // The table of a flow: "choKeltodataPaths" for "cho", "cartKeltodataPaths" for "cart", else nothing.
  static std::optional<std::string> keltodataFilePathForFlow(const std::string& flow);
};
