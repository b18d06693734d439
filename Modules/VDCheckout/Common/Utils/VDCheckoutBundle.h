#pragma once
// The checkout module's resource bundle (its Resources/ folder): the layouts built in code and registered
// under their class names (see VDCheckoutCommonLayouts.h), the status and notice images, the font bundle
// "VDCheckoutCommonFontsAssets.bundle" and the track-path lists "choKeltodataPaths.plist" and
// "cartKeltodataPaths.plist".

#include <optional>
#include <string>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Json/Json.h"
#include "UI/Controls/ImageView.h"

class VDCheckoutBundle {
 public:
  static platform::Ref<platform::Bundle> bundle();
  // A picture of the bundle by name, with its size in points; nothing when the bundle lacks it.
  static std::optional<platform::Image> imageNamed(const std::string& name);
  // The property list `name`.plist of the bundle as JSON; nothing when it is missing or damaged (logged).
  static std::optional<platform::json::Object> dictionaryFromPlist(const std::string& name);
};
