#pragma once
// Links the item page builds: every id and value is encoded for its place (a path segment as a segment, a
// query value as a query value), so that text from a link or an answer never adds a path level or a query
// pair.

#include <string>
#include <utility>
#include <vector>

namespace vdvip {

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

// "name=value&..." with both sides encoded; empty for no pairs.
std::string encodedQuery(const QueryPairs& pairs);
// "<scheme>://<host>/<segments encoded one by one>[?query]".
std::string appLink(const std::string& scheme, const std::string& host, const std::vector<std::string>& segments,
                    const QueryPairs& query = {});
// "kelto://item/<itemId>/<what>[?query]".
std::string itemLink(const std::string& itemId, const std::string& what, const QueryPairs& query = {});

}  // namespace vdvip
