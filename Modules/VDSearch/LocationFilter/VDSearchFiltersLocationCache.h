#pragma once
// The location filter's caches (its children and leaves), built over the results screen's filters cache.
// The results screen keeps one and hands it to the filters screen in place of the filters cache.

#include "VDSearch/Filters/VDSearchFiltersCache.h"

class VDSearchFiltersLocationCache : public platform::Object {
  VD_OBJECT(VDSearchFiltersLocationCache)

 public:
  VDSearchFiltersLocationCache() = default;
  explicit VDSearchFiltersLocationCache(platform::Ref<VDSearchFiltersCache> filtersCache)
      : filtersCache(std::move(filtersCache)) {}

  platform::Ref<VDSearchFiltersCache> filtersCache;
  std::vector<platform::Ref<VDSearchFilter>> childrenCache;
  std::vector<platform::Ref<VDSearchFilter>> leavesCache;
};
