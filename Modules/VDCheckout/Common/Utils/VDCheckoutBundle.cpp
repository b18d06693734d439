#include "VDCheckout/Common/Utils/VDCheckoutBundle.h"

#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"

VD_REGISTER_LIBRARY_BUNDLE();

platform::Ref<platform::Bundle> VDCheckoutBundle::bundle() { return VD_LIBRARY_BUNDLE(); }

std::optional<platform::Image> VDCheckoutBundle::imageNamed(const std::string& name) {
  auto found = bundle()->imageNamed(name);
  if (!found) return std::nullopt;
  return platform::Image::named(name, found->width, found->height);
}

std::optional<platform::json::Object> VDCheckoutBundle::dictionaryFromPlist(const std::string& name) {
  auto path = bundle()->pathForResource(name, "plist");
  if (!path) return std::nullopt;
  auto bytes = platform::files::readFile(*path);
  if (!bytes) {
    platform::log::warning("VDCheckout", "cannot read " + name + ".plist: " + bytes.error().localizedDescription());
    return std::nullopt;
  }
  auto value = platform::parsePlist(*bytes);
  if (!value) {
    platform::log::warning("VDCheckout", "damaged " + name + ".plist: " + value.error().localizedDescription());
    return std::nullopt;
  }
  auto json = value->toJson();
  if (!json.is_object()) return std::nullopt;
  return json.get_object();
}
