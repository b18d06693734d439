#include "Vendaro/Routing/VDMyOrdersDeeplinkHelper.h"

#include "Foundation/Errors/Log.h"
#include "VDCommons/GateKeeper/VDCGateKeeper.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool flag(const std::string& name) { return VDCGateKeeper::sharedGateKeeper()->isFeatureEnabled(name); }

// The URL of `components` with a path that is already encoded, segment by segment: an id from a link that held
// an encoded "/" stays one segment (the components builder would take the decoded "/" as a separator).
std::optional<platform::Url> withEncodedPath(platform::UrlComponents components, const std::string& encodedPath) {
  components.path.clear();
  auto text = components.string();
  if (!text) return std::nullopt;
  const auto authority = text->find("://");
  const auto end = text->find_first_of("?#", authority == std::string::npos ? 0 : authority + 3);
  text->insert(end == std::string::npos ? text->size() : end, encodedPath);
  return platform::Url::parse(*text);
}

}  // namespace

std::string VDMyOrdersDeeplinkHelper::getCurrentHost() const {
  platform::assertionFailure(kVDMyOrdersOverrideMessage);
  return "";
}
std::string VDMyOrdersDeeplinkHelper::getOldModuleHost() const {
  platform::assertionFailure(kVDMyOrdersOverrideMessage);
  return "";
}
std::string VDMyOrdersDeeplinkHelper::getNewModuleHost() const {
  platform::assertionFailure(kVDMyOrdersOverrideMessage);
  return "";
}
bool VDMyOrdersDeeplinkHelper::isNewMyVDModuleEnabled() const {
  platform::assertionFailure(kVDMyOrdersOverrideMessage);
  return false;
}
bool VDMyOrdersDeeplinkHelper::isNewMyVDV2ModuleEnabled() const {
  platform::assertionFailure(kVDMyOrdersOverrideMessage);
  return false;
}
bool VDMyOrdersDeeplinkHelper::isNewMyVDV3ModuleEnabled() const {
  platform::assertionFailure(kVDMyOrdersOverrideMessage);
  return false;
}
std::optional<platform::Url> VDMyOrdersDeeplinkHelper::transformCommonURL(const platform::Url&) const {
  platform::assertionFailure(kVDMyOrdersOverrideMessage);
  return std::nullopt;
}

const VDMyOrdersDeeplinkHelper& VDMyOrdersDeeplinkHelper::base() {
  static const VDMyOrdersDeeplinkHelper helper;
  return helper;
}

const VDMyPurchasesDeeplinkHelper& VDMyPurchasesDeeplinkHelper::helper() {
  static const VDMyPurchasesDeeplinkHelper helper;
  return helper;
}

const VDMySalesDeeplinkHelper& VDMySalesDeeplinkHelper::helper() {
  static const VDMySalesDeeplinkHelper helper;
  return helper;
}

platform::UrlComponents VDMyOrdersDeeplinkHelper::componentsOf(const platform::Url& url) {
  platform::UrlComponents components;
  components.scheme = url.scheme();
  components.user = url.user();
  components.password = url.password();
  if (url.hasAuthority()) components.host = url.host().value_or("");
  components.port = url.port();
  components.path = url.path();
  components.queryItems = url.queryItems();
  if (auto fragment = url.fragment()) components.fragment = platform::percentDecode(*fragment).value_or(*fragment);
  return components;
}

bool VDMyOrdersDeeplinkHelper::matchesURL(const std::string& link) const { return contains(link, getCurrentHost()); }

std::optional<platform::Url> VDMyOrdersDeeplinkHelper::tranformDeeplinkURL(const std::string& link) const {
  auto url = platform::Url::parse(link);
  if (!url) return std::nullopt;
  if (url->path().size() < 2) return transformURLWithoutRelativePath(*url);
  return transformURLWithRelativePath(*url);
}

std::optional<platform::Url> VDMyOrdersDeeplinkHelper::transformURLWithoutRelativePath(const platform::Url& url) const {
  auto components = componentsOf(url);
  components.host = getNewModuleHost();
  components.queryItems = getQueryItemsFromURL(url);
  return components.url();
}

std::optional<platform::Url> VDMyOrdersDeeplinkHelper::transformURLWithRelativePath(const platform::Url& url) const {
  if (isShipmentURL(url.absoluteString())) return transformShipmentURL(url);
  return transformCommonURL(url);
}

bool VDMyOrdersDeeplinkHelper::isShipmentURL(const std::string& absoluteString) const {
  return contains(absoluteString, "shipments") || contains(absoluteString, "shipping") ||
         contains(absoluteString, "shipment_id");
}

std::optional<platform::Url> VDMyOrdersDeeplinkHelper::transformShipmentURL(const platform::Url& url) const {
  if (contains(url.fragment().value_or(""), "shipping")) return URLWithShipmentFragment(url);
  if (contains(url.absoluteString(), "print_label")) return URLWithShipmentQueryParam(url);
  if (contains(url.absoluteString(), "shipments")) return URLWithShipmentPathParam(url);
  return transformCommonURL(url);
}

std::optional<platform::Url> VDMyOrdersDeeplinkHelper::URLWithShipmentFragment(const platform::Url& url) const {
  auto components = componentsOf(url);
  for (auto item = components.queryItems.begin(); item != components.queryItems.end(); ++item) {
    if (item->name != "shipment_id" || !item->value) continue;
    const std::string shipmentId = *item->value;
    components.queryItems.erase(item);
    components.queryItems.push_back({kVDMyOrdersAdaptedURLKey, "true"});
    components.host = getNewModuleHost();
    components.fragment.reset();
    // The id is one path segment: "/" or ".." in it never reaches another path.
    return withEncodedPath(components,
                           "/shipments/" + platform::percentEncode(shipmentId, platform::Allowed::PathSegment));
  }
  return transformCommonURL(url);
}

std::optional<platform::Url> VDMyOrdersDeeplinkHelper::URLWithShipmentQueryParam(const platform::Url& url) const {
  std::optional<std::string> shipmentId;
  bool printLabel = false;
  for (const auto& item : url.queryItems()) {
    if (item.name == "shipment_id") {
      shipmentId = item.value;
    } else if (contains(item.name, "print_label") || contains(item.value.value_or(""), "print_label")) {
      printLabel = true;
    }
  }
  if (!printLabel || !shipmentId) return transformCommonURL(url);
  auto components = componentsOf(url);
  components.host = "shipping_components";
  components.path = "/show_pdf";
  const std::string label = VDNetworkingEnvironment::baseURLString(VDApiHost::Api) + "/shipment_labels?shipment_ids=" +
                            platform::percentEncode(*shipmentId, platform::Allowed::QueryValue) + "&response_type=pdf";
  components.queryItems = {{"url", label}};
  return components.url();
}

std::optional<platform::Url> VDMyOrdersDeeplinkHelper::URLWithShipmentPathParam(const platform::Url& url) const {
  // Split the encoded path so that an encoded "/" inside a segment stays inside it.
  const std::string path = url.percentEncodedPath();
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    auto slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  if (parts.size() > 1) parts.erase(parts.begin() + 1);
  std::string newPath;
  for (size_t i = 0; i < parts.size(); ++i) newPath += (i ? "/" : "") + parts[i];
  return rewrite(url, newPath);
}

std::vector<platform::QueryItem> VDMyOrdersDeeplinkHelper::getQueryItemsFromURL(const platform::Url& url) const {
  auto items = url.queryItems();
  items.push_back({kVDMyOrdersAdaptedURLKey, "true"});
  return items;
}

std::optional<platform::Url> VDMyOrdersDeeplinkHelper::rewrite(const platform::Url& url,
                                                               const std::string& encodedPath) const {
  auto components = componentsOf(url);
  components.host = getNewModuleHost();
  components.queryItems = getQueryItemsFromURL(url);
  return withEncodedPath(components, encodedPath);
}

bool VDMyPurchasesDeeplinkHelper::isNewMyVDModuleEnabled() const {
  return isNewMyVDV2ModuleEnabled() || isNewMyVDV3ModuleEnabled();
}
bool VDMyPurchasesDeeplinkHelper::isNewMyVDV2ModuleEnabled() const {
  return flag("is_myvd_purchases_v2_enabled") || flag("is_buyer_shopping_cart_enabled");
}
bool VDMyPurchasesDeeplinkHelper::isNewMyVDV3ModuleEnabled() const {
  return flag("is_myvd_purchases_v3_enabled") || flag("is_buyer_shopping_cart_enabled");
}
std::optional<platform::Url> VDMyPurchasesDeeplinkHelper::transformCommonURL(const platform::Url& url) const {
  return rewrite(url, "/" + platform::percentEncode(url.host().value_or(""), platform::Allowed::PathSegment) +
                          url.percentEncodedPath());
}

bool VDMySalesDeeplinkHelper::isNewMyVDModuleEnabled() const { return isNewMyVDV2ModuleEnabled(); }
bool VDMySalesDeeplinkHelper::isNewMyVDV2ModuleEnabled() const {
  return flag("is_myvd_sales_v2_enabled") || flag("is_seller_shopping_cart_enabled");
}
bool VDMySalesDeeplinkHelper::isNewMyVDV3ModuleEnabled() const { return flag("is_myvd_sales_v3_enabled"); }
std::optional<platform::Url> VDMySalesDeeplinkHelper::transformCommonURL(const platform::Url& url) const {
  return rewrite(url, "/packs" + url.percentEncodedPath());
}
