#pragma once
// The rating framework's own resources (default rule set, texts) and its texts by key, from the string table
// "VDAppRaterLocalizable" in the site's language.

#include <string>

#include "Foundation/Bundles/Bundle.h"

inline const std::string kVDAppRaterStringsTable = "VDAppRaterLocalizable";

class VDAppRatingBundle {
 public:
  static platform::Ref<platform::Bundle> bundle();
};

class VDAppRatingStringProvider {
 public:
  static std::string localizedString(const std::string& key);
};
