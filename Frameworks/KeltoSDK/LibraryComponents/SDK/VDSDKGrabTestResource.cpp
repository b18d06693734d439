#include "KeltoSDK/LibraryComponents/SDK/VDSDKGrabTestResource.h"

#include "KeltoSDK/LibraryComponents/SDK/VDSDK.h"
#include "VDCommons/GateKeeper/VDCGateKeeper.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"
#include "VDOnDemandResources/RemoteResources/VDODRemoteResources.h"
#include "VDPlace/Place/VDPlace.h"

VD_REGISTER_CLASS(VDSDKGrabTestResource, Object);
VD_REGISTER_PLACE_HANDLER(VDSDKGrabTestResource, "kelto://item");

void VDSDKGrabTestResource::didExcecuteDeepLinkURL(const platform::Url&) {
  if (!VDCGateKeeper::sharedGateKeeper()->isFeatureEnabled(kVDSDKOnDemandFeature)) return;
  VDODRemoteResources::sharedInstance()->getImageWithNamePlaceItInSuccessFailure(
      kVDSDKGrabTestResourceImageName, nullptr, nullptr, [](const platform::Error& error) {
        VDIssueTracker::logException(VDException{kVDSDKGrabTestResourceExceptionName,
                                                 "Remote resources " + kVDSDKGrabTestResourceImageName + " failed",
                                                 error.userInfo});
      });
}
