#pragma once
// The texts of the generic error messages: the string table "VDErrorLocalizable" of the nested resource
// bundle "VDErrorLocalization" of the core SDK, in the language the SDK selected.

#include <string>

inline const std::string kVDErrorLocalizationBundleName = "VDErrorLocalization";
inline const std::string kVDErrorLocalizableTable = "VDErrorLocalizable";

class VDErrorStringProvider {
 public:
  // localizedString: the key's text; a missing table or key gives what the look-up gives (the key).
  static std::string localizedString(const std::string& key);
};
