#include "Vendaro/Routing/VIPDeepLinkBuilder.h"

namespace {

std::optional<platform::Url> itemLink(std::vector<platform::QueryItem> items) {
  platform::UrlComponents components;
  components.scheme = "kelto";
  components.host = "item";
  components.path = "/";
  components.queryItems = std::move(items);
  return components.url();
}

std::string textOf(const platform::json::Object& object, const char* key) {
  const auto* value = object.if_contains(key);
  if (value == nullptr) return "";
  if (value->is_string()) return std::string(value->get_string());
  if (value->is_null()) return "";
  return platform::json::stringify(*value);
}

}  // namespace

std::optional<platform::Url> VIPDeepLinkBuilder::buildURL(const std::optional<std::string>& itemId) {
  if (!itemId || itemId->empty()) return std::nullopt;
  return itemLink({{"id", *itemId}});
}

std::optional<platform::Url> VIPDeepLinkBuilder::buildURLSource(const std::optional<std::string>& itemId,
                                                                const std::optional<std::string>& source) {
  if (!itemId || itemId->empty()) return std::nullopt;
  if (!source || source->empty()) return buildURL(itemId);
  return itemLink({{"id", *itemId}, {"source", *source}});
}

std::optional<platform::Url> VIPDeepLinkBuilder::buildURLSelectedCombinationsVariationsCount(
    const std::optional<std::string>& itemId, const std::optional<platform::json::Array>& combinations,
    int64_t variationsCount) {
  if (!itemId || itemId->empty()) return std::nullopt;
  if (!combinations || combinations->empty() || variationsCount == 0) return buildURL(itemId);
  std::string attributes;
  for (const auto& combination : *combinations) {
    if (!combination.is_object()) continue;
    if (!attributes.empty()) attributes += ",";
    attributes += textOf(combination.get_object(), "attribute_id") + ":" + textOf(combination.get_object(), "value_id");
  }
  return itemLink({{"id", *itemId}, {"attributes", attributes}, {"attributes_count", std::to_string(variationsCount)}});
}
