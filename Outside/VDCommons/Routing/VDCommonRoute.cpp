#include "VDCommons/Routing/VDCommonRoute.h"

#include <algorithm>

#include "Foundation/Errors/Log.h"

namespace {
const std::string kLogCategory = "VDCommonRouter";
}  // namespace

// Routes are made with their pattern, never by name.
VD_REGISTER_ABSTRACT_CLASS(VDCommonRoute, Object);

VDCommonRoute::VDCommonRoute(std::string path, std::string viewControllerClassName)
    : path_(std::move(path)), viewControllerClassName_(std::move(viewControllerClassName)) {
  std::string_view rest = path_;
  while (!rest.empty()) {
    size_t slash = rest.find('/');
    std::string_view segment = rest.substr(0, slash);
    rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
    if (segment.empty()) continue;
    if (segment.front() == ':') {
      if (segment.size() == 1) validPattern_ = false;
      segments_.push_back({std::string(segment.substr(1)), true});
    } else {
      segments_.push_back({std::string(segment), false});
    }
  }
}

bool VDCommonRoute::validateViewController(const std::string& viewControllerClassName) {
  if (viewControllerClassName.empty()) {
    platform::log::warning(kLogCategory, "Route " + path_ + " has no screen class");
    return false;
  }
  const platform::Class* cls = platform::Class::named(viewControllerClassName);
  if (!cls || !cls->factory) {
    platform::log::warning(
        kLogCategory, "Route " + path_ + ": " + viewControllerClassName + " is not a class that can be made by name");
    return false;
  }
  if (!platform::Class::isSubclassOf(viewControllerClassName, "ViewController")) {
    platform::log::warning(kLogCategory, "Route " + path_ + ": " + viewControllerClassName + " is not a screen class");
    return false;
  }
  return true;
}

std::optional<platform::json::Object> VDCommonRoute::matchSegments(const std::vector<std::string>& segments) const {
  if (!validPattern_ || segments.size() != segments_.size()) return std::nullopt;
  platform::json::Object parameters;
  for (size_t i = 0; i < segments.size(); ++i) {
    const Segment& own = segments_[i];
    if (own.parameter) {
      parameters[own.text] = segments[i];
    } else if (own.text != segments[i]) {
      return std::nullopt;
    }
  }
  return parameters;
}

int VDCommonRoute::compareSpecificity(const VDCommonRoute& other) const {
  size_t n = std::min(segments_.size(), other.segments_.size());
  for (size_t i = 0; i < n; ++i) {
    bool mineLiteral = !segments_[i].parameter;
    bool theirsLiteral = !other.segments_[i].parameter;
    if (mineLiteral != theirsLiteral) return mineLiteral ? 1 : -1;
  }
  return 0;
}
