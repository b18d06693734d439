#include "VDOnDemandResources/RemoteResources/VDODConstants.h"

#include "VDNetworking/Environment/VDNetworkingEnvironment.h"

std::string VDODDefaultBaseURL() {
  return VDNetworkingEnvironment::baseURLString(VDApiHost::Mobile) + "/remote_resources";
}
