#include "VDOnDemandResources/Models/VDODPaginatedResponse.h"

namespace {

platform::Error shapeError(const std::string& what) {
  return platform::Error(platform::kCocoaErrorDomain, platform::CocoaError::kPropertyListReadCorrupt,
                         "The on-demand resources page is not valid: " + what + ".");
}

// A member that must be a string when present: false for a value of another kind.
bool readString(const platform::json::Object& object, std::string_view key, std::optional<std::string>& out) {
  const auto* value = platform::json::valueFor(object, key);
  if (!value || value->is_null()) return true;
  out = platform::json::asString(*value);
  return out.has_value();
}

}  // namespace

platform::Result<VDODPaginatedResponse> VDODPaginatedResponse::fromJson(const platform::json::Value& json) {
  const auto* page = platform::json::asObject(json);
  if (!page) return shapeError("the page is not an object");
  VDODPaginatedResponse response;

  const auto* links = platform::json::valueFor(*page, "links");
  if (links && !links->is_null()) {
    const auto* object = platform::json::asObject(*links);
    if (!object) return shapeError("\"links\" is not an object");
    auto& link = response.link;
    if (!readString(*object, "first", link.first) || !readString(*object, "prev", link.prev) ||
        !readString(*object, "self", link.current) || !readString(*object, "next", link.next) ||
        !readString(*object, "last", link.last)) {
      return shapeError("a link is not a string");
    }
  }

  const auto* data = platform::json::valueFor(*page, "data");
  if (data && !data->is_null()) {
    const auto* array = platform::json::asArray(*data);
    if (!array) return shapeError("\"data\" is not an array");
    std::vector<VDODResource> resources;
    resources.reserve(array->size());
    for (const auto& element : *array) {
      const auto* item = platform::json::asObject(element);
      if (!item) return shapeError("a resource is not an object");
      VDODResource resource;
      if (!readString(*item, "name", resource.name)) return shapeError("a resource name is not a string");
      resource.compoundName = platform::json::stringFor(*item, "compound_name");
      resource.type = platform::json::stringFor(*item, "type");
      resource.locale = platform::json::stringFor(*item, "locale");
      resource.density = platform::json::stringFor(*item, "density");
      resource.updatedAt = platform::json::numberFor(*item, "updated_at");
      resources.push_back(std::move(resource));
    }
    response.data = std::move(resources);
  }
  return response;
}

platform::Result<VDODPaginatedResponse> VDODPaginatedResponse::fromData(std::string_view body) {
  auto json = platform::json::parse(body);
  if (!json) return json.error();
  return fromJson(*json);
}
