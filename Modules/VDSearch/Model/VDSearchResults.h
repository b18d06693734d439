#pragma once
// One answer of the search API as records: the listings, the paging values, the filters (applied,
// available, definitions), the sort, the category breadcrumb, the currencies and the render options.
// VDSearchService fills it from the answer's top-level object (VDSearchService::searchResultsFromJSON).
// Main loop only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "VDSearch/Model/VDSearchCategoriesBreadCrumb.h"
#include "VDSearch/Model/VDSearchCurrency.h"
#include "VDSearch/Model/VDSearchFilter.h"
#include "VDSearch/Model/VDSearchItem.h"
#include "VDSearch/Model/VDSearchRenderOptions.h"
#include "VDSearch/Model/VDSearchSort.h"

inline const std::string kVDSearchFilterSourceFilter = "filter";
inline const std::string kVDSearchFilterSourceAvailableFilter = "availableFilter";

class VDSearchResults : public platform::Object {
  VD_OBJECT(VDSearchResults)

 public:
  VDSearchResults() = default;

  // The applied filters of type "hidden", each given its first value (or an empty value) as the selected one.
  // The filters themselves are changed and returned, not copies.
  std::vector<platform::Ref<VDSearchFilter>> hiddenFilters();
  // The first filter with exactly that id among `filters` (source "filter") or `availableFilters` (source
  // "availableFilter"); nothing for any other source.
  platform::Ref<VDSearchFilter> getFilterByFilterIdFromTypeOfSource(const std::string& filterId,
                                                                    const std::string& source) const;
  bool hasProductHeaderInfo() const { return renderOptions && renderOptions->hasProductHeaderInfo(); }

  platform::Ref<VDSearchRenderOptions> renderOptions;
  std::optional<std::string> siteId;
  std::optional<std::string> searchQuery;
  std::vector<platform::Ref<VDSearchItem>> items;
  std::vector<platform::Ref<VDSearchItem>> itemsBillboard;
  int64_t itemTotalResults = 0;
  int64_t itemOffset = 0;
  int64_t limit = 0;
  std::optional<std::string> sellerId;
  std::vector<platform::Ref<VDSearchFilter>> filters;
  std::vector<platform::Ref<VDSearchFilter>> availableFilters;
  std::vector<platform::Ref<VDSearchFilter>> definitionFilters;
  platform::Ref<VDSearchSort> sort = std::make_shared<VDSearchSort>();
  platform::Ref<VDSearchCategoriesBreadCrumb> categoryBreadCrumb;
  platform::Ref<VDSearchCurrency> currency;
  platform::Ref<VDSearchAvailableCurrency> availableCurrency;
};
