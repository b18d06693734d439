#pragma once
// The cart module's resources: its bundle (the library's Resources/ folder) and the texts of the table
// "VDCartLocalizable" in the strings bundle "VDCartString" inside it.
//
//   VDCartBundle::localizedString("ERROR_ADD_PRODUCT")   // in the language the app selected

#include <string>

#include "Foundation/Bundles/Bundle.h"

inline const std::string kVDCartStringsBundle = "VDCartString";
inline const std::string kVDCartStringsTable = "VDCartLocalizable";

class VDCartBundle {
 public:
  static platform::Ref<platform::Bundle> cartBundle();
  // The text of `key` in the cart's table; the key itself when the table lacks it.
  static std::string localizedString(const std::string& key);
};
