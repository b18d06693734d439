#include "Vendaro/Navigation/VDDeepLinkSectionNavigator.h"

#include <utility>
#include <vector>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Text/Text.h"
#include "KeltoSDK/LibraryComponents/URLAuthorizationManager/VDURLAuthorizationManager.h"
#include "Vendaro/Placeholders/Navigation/VDNavigationPlaceholders.h"
#include "Vendaro/Routing/VDRouterFactory.h"
#include "Vendaro/Routing/VDSectionNavigator.h"
#include "Vendaro/Utilities/VDJSONAndURL.h"

VD_REGISTER_CLASS(VDDeepLinkSectionNavigator, Object);

namespace {

struct Section {
  const char* name;
  const char* file;
};

constexpr Section kSections[] = {
    {"search", "VDSearchDomains"},     {"vip", "VDVIPDomains"},         {"purchases", "VDPurchasesDomains"},
    {"checkout", "VDCheckoutDomains"}, {"home", "VDHomeDomains"},       {"pms", "VDPMSDomains"},
    {"loyalty", "VDLoyaltyDomains"},   {"reviews", "VDReviewsDomains"},
};

// The host fragments of a domain list: the strings of the array at its root; empty when the file is missing,
// unreadable or of another shape.
std::vector<std::string> domainList(const std::string& file) {
  std::vector<std::string> fragments;
  auto path = platform::Bundle::main()->pathForResource(file, "plist");
  if (!path) path = VD_LIBRARY_BUNDLE()->pathForResource(file, "plist");
  if (!path) return fragments;
  auto bytes = platform::files::readFile(*path);
  if (!bytes) return fragments;
  auto list = platform::parsePlist(*bytes);
  if (!list) return fragments;
  if (const auto* entries = list->get<platform::PropertyValue::Array>()) {
    for (const auto& entry : *entries)
      if (const auto* text = entry.get<std::string>()) fragments.push_back(*text);
  }
  return fragments;
}

bool endsWithLabels(const std::string& host, const std::string& name) {
  if (host == name) return true;
  return host.size() > name.size() && host.compare(host.size() - name.size(), name.size(), name) == 0 &&
         host[host.size() - name.size() - 1] == '.';
}

// True when `host` ends, by whole labels, with the name `fragment` stands for. A fragment ending in "." is a
// name of every site ("item.vendaro." stands for item.vendaro.com.ar, item.vendaro.com.br, ...): its last label
// is the marketplace's, and the site's suffix after it comes from the authorised domains.
bool hostMatchesFragment(const std::string& host, const std::string& fragment) {
  if (fragment.empty()) return false;
  if (fragment.back() != '.') return endsWithLabels(host, fragment);
  for (const auto& domain : VDURLAuthorizationManager::whitelistArray()) {
    auto dot = domain.find('.');
    if (dot == std::string::npos) continue;
    if (endsWithLabels(host, fragment + domain.substr(dot + 1))) return true;
  }
  return false;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

std::string withoutLeadingSlash(const std::string& path) {
  return path.empty() || path[0] != '/' ? path : path.substr(1);
}

std::string queryValue(const std::string& text) { return platform::percentEncode(text, platform::Allowed::QueryValue); }

std::optional<std::string> stringEntry(const platform::json::Object& query, const char* key) {
  auto* value = query.if_contains(key);
  if (!value || !value->is_string()) return std::nullopt;
  return std::string(value->get_string());
}

}  // namespace

bool VDDeepLinkSectionNavigator::makeSectionForURL(const platform::Url& url) {
  return makeSectionForURLPushViewController(url, nullptr);
}

bool VDDeepLinkSectionNavigator::makeSectionForURLPushViewController(
    const platform::Url& url, const platform::Ref<platform::ViewController>& pusher) {
  auto link = decideSectionForURL(url);
  if (!link) return false;
  auto router = VDRouterFactory::sharedInstance()->createRouterForDeepLinkingURL(platform::Url::parse(*link));
  if (!router) return false;
  router->setPusherViewController(pusher);
  VDSectionNavigator::sharedVDSectionNavigator()->makeNavigationForRouter(router);
  return true;
}

std::optional<std::string> VDDeepLinkSectionNavigator::decideSectionForURL(const platform::Url& url) {
  for (const auto& section : kSections) {
    if (std::string(section.name) == "loyalty" && !VDLoyalSummaryUserInfo::hasSavedData()) continue;
    if (auto link = keltoURLForURLWithContentsOfFileAndSection(url, section.file, section.name)) return link;
  }
  return std::nullopt;
}

std::optional<std::string> VDDeepLinkSectionNavigator::keltoURLForURLWithContentsOfFileAndSection(
    const platform::Url& url, const std::string& file, const std::string& section) {
  const std::string host = platform::text::lowercased(url.host().value_or(""));
  for (const auto& fragment : domainList(file)) {
    if (hostMatchesFragment(host, platform::text::lowercased(fragment)))
      return keltoURLStringForURLAndSection(url, section);
  }
  return std::nullopt;
}

std::optional<std::string> VDDeepLinkSectionNavigator::getPMSQueryString(const platform::json::Object& query) {
  auto tool = stringEntry(query, "tool");
  if (!tool) return std::nullopt;
  std::string result = "tool=" + queryValue(*tool);
  for (const char* key : {"word", "pms_ttl", "k_clickid"}) {
    if (auto value = stringEntry(query, key)) result += std::string("&") + key + "=" + queryValue(*value);
  }
  return result;
}

std::optional<std::string> VDDeepLinkSectionNavigator::keltoURLStringForURLAndSection(const platform::Url& url,
                                                                                      const std::string& section) {
  const auto query = queryDictionary(url);
  const auto campaign = getPMSQueryString(query);
  const std::string path = url.path();
  const std::string host = url.host().value_or("");

  if (section == "search") {
    const auto& text = url.absoluteString();
    std::string web = text.substr(0, text.find('?'));
    std::string link = "kelto://search?go=" + queryValue(web);
    if (campaign) link += "&" + *campaign;
    return link;
  }
  if (section == "vip") {
    auto parts = split(withoutLeadingSlash(path), '-');
    if (parts.size() < 2) return std::nullopt;
    std::string link = "kelto://item?id=" + queryValue(parts[0] + parts[1]);
    if (campaign) link += "&" + *campaign;
    return link;
  }
  if (section == "home") {
    if (!path.empty() && path != "/") return std::nullopt;
    std::string link = "kelto://home";
    if (campaign) link += "?" + *campaign;
    return link;
  }
  if (section == "pms") {
    auto go = stringEntry(query, "go");
    if (!go) return std::nullopt;
    auto target = platform::Url::parse(*go);
    if (!target) return std::nullopt;
    if (campaign) {
      const auto& text = target->absoluteString();
      const size_t hash = text.find('#');
      const std::string beforeFragment = text.substr(0, hash);
      const std::string fragment = hash == std::string::npos ? "" : text.substr(hash);
      target = platform::Url::parse(beforeFragment.substr(0, beforeFragment.find('?')) + "?" + *campaign + fragment);
      if (!target) return std::nullopt;
    }
    // A redirect to a redirect is followed, but only so far.
    if (redirects_ >= kMaxRedirects) return std::nullopt;
    ++redirects_;
    auto link = decideSectionForURL(*target);
    --redirects_;
    return link;
  }
  if (section == "purchases") {
    auto tracking = stringEntry(query, "tracking_number");
    if (!tracking) return std::nullopt;
    return "kelto://purchases/orderId/shipments/" + platform::percentEncode(*tracking, platform::Allowed::PathSegment);
  }
  if (section == "loyalty") {
    if (path != "/premiora") return std::nullopt;
    return std::string("kelto://loyalty");
  }
  if (section == "reviews") {
    if (path.size() <= 1) return std::nullopt;
    auto parts = split(withoutLeadingSlash(path), '/');
    if (parts.size() < 2) return std::nullopt;
    return "kelto://reviews?item_id=" + queryValue(parts[1]);
  }
  if (section == "checkout") {
    if (path.size() <= 1) return std::nullopt;
    auto parts = split(withoutLeadingSlash(path), '/');
    if (host.find("cart-recovery") == std::string::npos || parts.empty()) return std::nullopt;
    return "kelto://checkout_cart?purchase_id=" + queryValue(parts.back());
  }
  return std::nullopt;
}
