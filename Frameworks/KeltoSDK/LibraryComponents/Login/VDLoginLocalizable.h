#pragma once
// The texts of the login screens: table "VDLoginLocalizable" of the resource bundle "VDLoginUI" inside the
// framework's bundle, in the site's language. A missing key gives the key itself.

#include <string>

inline const std::string kVDLoginResourceBundleName = "VDLoginUI";
inline const std::string kVDLoginStringTable = "VDLoginLocalizable";

std::string VDLoginLocalizedString(const std::string& key);
