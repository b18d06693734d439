#pragma once
// The module's bundle (its Resources/ folder): the placeholder pictures "VDRecommendationsnoPicP" and
// "VDRecommendationsATFnoPicP", and the strings bundle "VDRecommendationsStrings.bundle" with the table
// "VDRecommendationsLocalizable".

#include <string>

#include "Foundation/Bundles/Bundle.h"
#include "UI/Controls/ImageView.h"

class VDRecommendationsBundle {
 public:
  static platform::Ref<platform::Bundle> bundle();
  // A picture of the bundle by name; a missing file keeps the name with a zero size.
  static platform::Image imageNamed(const std::string& name);
  // The text of `key` in `table` of the strings bundle, in the language the app selected.
  static std::string localizedString(const std::string& key, const std::string& table);
};
