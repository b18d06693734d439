#pragma once
// Links to the item page: kelto://item/?id=<item id>[&source=...][&attributes=...&attributes_count=n].
// Every value is encoded as a query value, so an id or a source never adds or changes a parameter.

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Url/Url.h"

class VIPDeepLinkBuilder {
 public:
  VIPDeepLinkBuilder() = delete;

  // Nothing for an absent or empty item id.
  static std::optional<platform::Url> buildURL(const std::optional<std::string>& itemId);
  // The source after the id when it is present and not empty.
  static std::optional<platform::Url> buildURLSource(const std::optional<std::string>& itemId,
                                                     const std::optional<std::string>& source);
  // "attributes" = "<attribute_id>:<value_id>" per combination, joined with ",", and "attributes_count", when
  // there are combinations and the count is not zero.
  static std::optional<platform::Url> buildURLSelectedCombinationsVariationsCount(
      const std::optional<std::string>& itemId, const std::optional<platform::json::Array>& combinations,
      int64_t variationsCount);
};
