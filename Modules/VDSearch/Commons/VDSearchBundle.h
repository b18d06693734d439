#pragma once
// Where the search module's resources are: the module's own bundle (`vd_searchBundle()`), which holds the
// resource bundles "VDSearchCore" (the string table "VDSearchLocalizable", the cell layout "VDCellLayout")
// and "VDSearchSuggestion" (the table "VDSearchSuggestionsLocalizable").
//
//   label->setText(VDSearchLocalizedString("SEARCH_RESULTS"));
//
// A missing key gives the key itself. Safe from any thread.

#include <string>

#include "Foundation/Bundles/Bundle.h"

platform::Ref<platform::Bundle> vd_searchBundle();
// The resource bundle "VDSearchCore" inside the module's bundle; nothing when it is missing.
platform::Ref<platform::Bundle> vd_searchCoreBundle();

inline const std::string kVDSearchCoreBundle = "VDSearchCore";
inline const std::string kVDSearchStringsTable = "VDSearchLocalizable";
inline const std::string kVDSearchSuggestionBundle = "VDSearchSuggestion";
inline const std::string kVDSearchSuggestionsStringsTable = "VDSearchSuggestionsLocalizable";

std::string VDSearchLocalizedString(const std::string& key);
std::string VDSearchSuggestionsLocalizedString(const std::string& key);
