#pragma once
// One page of the remote-resources search: which resources changed, and the links to the other pages.
//
//   {"links": {"first", "prev", "self", "next", "last"},      absolute URLs, each may be missing
//    "data": [{"name", "compound_name", "type", "locale", "density", "updated_at"}, ...]}
//
// Reading is strict about the shape that the refresh relies on: the page must be an object, "links" an object,
// "data" an array of objects, a link and a resource's "name" strings; anything else is a failed parse. A JSON
// null counts as missing. The other resource fields are informative: a value of another kind reads as missing.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Errors/Result.h"
#include "Foundation/Json/Json.h"

struct VDODLink {
  std::optional<std::string> first;
  std::optional<std::string> prev;
  std::optional<std::string> current;  // "self"
  std::optional<std::string> next;
  std::optional<std::string> last;
};

struct VDODResource {
  std::optional<std::string> name;
  std::optional<std::string> compoundName;
  std::optional<std::string> type;
  std::optional<std::string> locale;
  std::optional<std::string> density;
  std::optional<double> updatedAt;
};

struct VDODPaginatedResponse {
  VDODLink link;                                  // every field missing when the page has no "links"
  std::optional<std::vector<VDODResource>> data;  // missing when the page has no "data"

  static platform::Result<VDODPaginatedResponse> fromJson(const platform::json::Value& json);
  // Reads the page from the body text (JSON, an object at the top).
  static platform::Result<VDODPaginatedResponse> fromData(std::string_view body);
};
