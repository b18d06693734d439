#include "VDSearch/Filters/VDSearchFiltersCache.h"

#include <algorithm>

VD_REGISTER_CLASS(VDSearchFiltersCache, platform::Object);

void VDSearchFiltersCache::saveFiltersToSearchFor(const std::vector<platform::Ref<VDSearchFilter>>& selected) {
  for (const auto& cached : filters) {
    auto match = std::find_if(selected.begin(), selected.end(), [&](const platform::Ref<VDSearchFilter>& filter) {
      return filter && filter->identifier == cached->identifier && filter->type == cached->type;
    });
    cached->valueSelected = match != selected.end() ? (*match)->valueSelected : nullptr;
  }
}
