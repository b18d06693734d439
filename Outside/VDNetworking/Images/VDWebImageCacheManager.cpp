#include "VDNetworking/Images/VDWebImageCacheManager.h"

#include "Foundation/Testing/Reset.h"

VD_REGISTER_CLASS(VDWebImageCacheManager, Object);

platform::Ref<VDWebImageCacheManager> VDWebImageCacheManager::sharedInstance() {
  static platform::SharedInstance<VDWebImageCacheManager> instance("VDWebImageCacheManager");
  return instance.get();
}
