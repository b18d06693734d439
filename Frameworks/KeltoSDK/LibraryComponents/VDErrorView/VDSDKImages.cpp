#include "KeltoSDK/LibraryComponents/VDErrorView/VDSDKImages.h"

#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"

platform::Image vd_sdkImageNamed(const std::string& name) {
  if (auto found = VDSDKBundle::bundle()->imageNamed(name))
    return platform::Image::named(name, found->width, found->height);
  return platform::Image::named(name);
}
