#pragma once
// The filters that the filters screen offers for one results screen, with the selected value of each, kept
// across searches. The results screen owns one; the filters screen reads and updates it.
//
// saveFiltersToSearchFor(selected): every cached filter takes the selected value (the same record, not a
// copy) of the first given filter with the same identifier and type, or loses its selected value when none
// matches. Main loop only.

#include <string>
#include <vector>

#include "VDSearch/Model/VDSearchFilter.h"

class VDSearchFiltersCache : public platform::Object {
  VD_OBJECT(VDSearchFiltersCache)

 public:
  VDSearchFiltersCache() = default;

  void saveFiltersToSearchFor(const std::vector<platform::Ref<VDSearchFilter>>& filters);

  std::vector<platform::Ref<VDSearchFilter>> filters;
  std::vector<std::string> sortOrder = {"relevance", "price_asc", "price_desc"};
  bool initialised = false;
};
