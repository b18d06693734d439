#pragma once
// Rewrites older "kelto" links to the user's purchases and sales (hosts "purchases" and "sales") for the
// newer order modules ("my_purchases", "my_sales"). The helpers only rewrite; they open nothing.
//
// Every rewritten link carries the query item "adapted_url=true" after its own items (the shipping-label
// link alone replaces all items with "url"). Each part is re-encoded for its place, so a value from the link
// never leaks into another part. The helpers are stateless: the shared objects stand for the classes.
//
//   link without path (or "/")              host swapped
//   path with "shipments"/"shipping"/"shipment_id" anywhere:
//     fragment has "shipping" + shipment_id → /shipments/<id>, that item and the fragment dropped
//     "print_label" + shipment_id          → shipping_components/show_pdf?url=<label address on the API host>
//     "shipments"                           → the first path segment (the order id) dropped
//   anything else                           → purchases: /purchases<path>; sales: /packs<path>

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Url/Url.h"

inline const std::string kVDMyOrdersAdaptedURLKey = "adapted_url";
inline const std::string kVDMyOrdersOverrideMessage = "Should override this method in subclass";

class VDMyOrdersDeeplinkHelper {
 public:
  virtual ~VDMyOrdersDeeplinkHelper() = default;

  // Left to the subclasses: called here, each fails through the assertion handler and answers nothing.
  virtual std::string getCurrentHost() const;
  virtual std::string getOldModuleHost() const;
  virtual std::string getNewModuleHost() const;
  virtual bool isNewMyVDModuleEnabled() const;
  virtual bool isNewMyVDV2ModuleEnabled() const;
  virtual bool isNewMyVDV3ModuleEnabled() const;
  virtual std::optional<platform::Url> transformCommonURL(const platform::Url& url) const;

  bool matchesURL(const std::string& link) const;
  std::optional<platform::Url> tranformDeeplinkURL(const std::string& link) const;
  std::optional<platform::Url> transformURLWithoutRelativePath(const platform::Url& url) const;
  std::optional<platform::Url> transformURLWithRelativePath(const platform::Url& url) const;
  bool isShipmentURL(const std::string& absoluteString) const;
  std::optional<platform::Url> transformShipmentURL(const platform::Url& url) const;
  std::optional<platform::Url> URLWithShipmentFragment(const platform::Url& url) const;
  std::optional<platform::Url> URLWithShipmentQueryParam(const platform::Url& url) const;
  std::optional<platform::Url> URLWithShipmentPathParam(const platform::Url& url) const;
  std::vector<platform::QueryItem> getQueryItemsFromURL(const platform::Url& url) const;

  static const VDMyOrdersDeeplinkHelper& base();

 protected:
  // The link's parts, decoded, ready to be changed and rebuilt.
  static platform::UrlComponents componentsOf(const platform::Url& url);
  // A common rewrite: `encodedPath` (encoded segment by segment, as the link's own path is) on the new module's
  // host with the link's query items and "adapted_url".
  std::optional<platform::Url> rewrite(const platform::Url& url, const std::string& encodedPath) const;
};

class VDMyPurchasesDeeplinkHelper : public VDMyOrdersDeeplinkHelper {
 public:
  static const VDMyPurchasesDeeplinkHelper& helper();
  std::string getCurrentHost() const override { return "purchases"; }
  std::string getOldModuleHost() const override { return "old_purchases"; }
  std::string getNewModuleHost() const override { return "my_purchases"; }
  bool isNewMyVDModuleEnabled() const override;
  bool isNewMyVDV2ModuleEnabled() const override;
  bool isNewMyVDV3ModuleEnabled() const override;
  std::optional<platform::Url> transformCommonURL(const platform::Url& url) const override;
};

class VDMySalesDeeplinkHelper : public VDMyOrdersDeeplinkHelper {
 public:
  static const VDMySalesDeeplinkHelper& helper();
  std::string getCurrentHost() const override { return "sales"; }
  std::string getOldModuleHost() const override { return "old_sales"; }
  std::string getNewModuleHost() const override { return "my_sales"; }
  bool isNewMyVDModuleEnabled() const override;
  bool isNewMyVDV2ModuleEnabled() const override;
  bool isNewMyVDV3ModuleEnabled() const override;
  std::optional<platform::Url> transformCommonURL(const platform::Url& url) const override;
};
