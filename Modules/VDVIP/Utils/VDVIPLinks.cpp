#include "VDVIP/Utils/VDVIPLinks.h"

#include "Foundation/Url/Url.h"

namespace vdvip {

std::string encodedQuery(const QueryPairs& pairs) {
  std::string text;
  for (const auto& [name, value] : pairs) {
    if (!text.empty()) text += "&";
    text += platform::percentEncode(name, platform::Allowed::QueryName) + "=" +
            platform::percentEncode(value, platform::Allowed::QueryValue);
  }
  return text;
}

std::string appLink(const std::string& scheme, const std::string& host, const std::vector<std::string>& segments,
                    const QueryPairs& query) {
  std::string link = scheme + "://" + host;
  for (const auto& segment : segments) link += "/" + platform::percentEncode(segment, platform::Allowed::PathSegment);
  if (!query.empty()) link += "?" + encodedQuery(query);
  return link;
}

std::string itemLink(const std::string& itemId, const std::string& what, const QueryPairs& query) {
  return appLink("kelto", "item", {itemId, what}, query);
}

}  // namespace vdvip
