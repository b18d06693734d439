#pragma once
// Start-up's handle on the picture cache: any instance sets the limits of the one process-wide cache
// (VDWebImageCache::shared()), so the maker need not keep it.
//
//   auto manager = std::make_shared<VDWebImageCacheManager>();
//   manager->setMemoryCacheCostLimit(6000000);      // decoded bytes (width x height x 4 per picture)
//   manager->setDiskCacheByteLimit(40 * 1024 * 1024);

#include <cstddef>

#include "Foundation/Objects/Object.h"
#include "VDNetworking/Images/VDWebImageCache.h"

class VDWebImageCacheManager : public platform::Object {
  VD_OBJECT(VDWebImageCacheManager)

 public:
  VDWebImageCacheManager() = default;
  static platform::Ref<VDWebImageCacheManager> sharedInstance();

  void setMemoryCacheCostLimit(size_t cost) { VDWebImageCache::shared()->setMemoryCostLimit(cost); }
  size_t memoryCacheCostLimit() const { return VDWebImageCache::shared()->memoryCostLimit(); }
  void setDiskCacheByteLimit(size_t bytes) { VDWebImageCache::shared()->setDiskByteLimit(bytes); }
  size_t diskCacheByteLimit() const { return VDWebImageCache::shared()->diskByteLimit(); }
  void clearMemory() { VDWebImageCache::shared()->clearMemory(); }
  void clearDisk() { VDWebImageCache::shared()->clearDisk(); }
};
