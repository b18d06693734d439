#include "VDSearch/Model/VDSearchResults.h"

VD_REGISTER_CLASS(VDSearchResults, platform::Object);

std::vector<platform::Ref<VDSearchFilter>> VDSearchResults::hiddenFilters() {
  std::vector<platform::Ref<VDSearchFilter>> hidden;
  for (const auto& filter : filters) {
    if (filter->type != kVDSearchFilterTypeHidden) continue;
    platform::Ref<VDSearchFilterValue> first = filter->values.empty() ? nullptr : filter->values.front();
    auto selected = std::make_shared<VDSearchFilterValue>();
    if (first) {
      selected->identifier = first->identifier;
      selected->name = first->name;
    }
    filter->valueSelected = selected;
    hidden.push_back(filter);
  }
  return hidden;
}

platform::Ref<VDSearchFilter> VDSearchResults::getFilterByFilterIdFromTypeOfSource(const std::string& filterId,
                                                                                   const std::string& source) const {
  const std::vector<platform::Ref<VDSearchFilter>>* list = nullptr;
  if (source == kVDSearchFilterSourceFilter) list = &filters;
  if (source == kVDSearchFilterSourceAvailableFilter) list = &availableFilters;
  if (!list) return nullptr;
  for (const auto& filter : *list) {
    if (filter->identifier == filterId) return filter;
  }
  return nullptr;
}
