#pragma once
// A self-test of the on-demand images, run when the places framework handles the deep link "kelto://item":
// with the feature "is_ondemand_enabled" on, it fetches the image "test_argentina_flag" and reports a
// failure to the issue tracker (never to the user).

#include "Foundation/Objects/Object.h"
#include "VDPlace/Place/VDPlaceProtocol.h"

inline const std::string kVDSDKGrabTestResourceImageName = "test_argentina_flag";
inline const std::string kVDSDKGrabTestResourceExceptionName = "VDSDKGrabTestResourceExpection";

class VDSDKGrabTestResource : public platform::Object, public VDPlaceProtocol {
  VD_OBJECT(VDSDKGrabTestResource)

 public:
  void didExcecuteDeepLinkURL(const platform::Url& url) override;
};
