#include "VDVIP/Services/VDVIPDescriptionService.h"

#include "Foundation/Url/Url.h"
#include "VDNetworking/Operations/VDNetworkingConfigurationDataJSON.h"
#include "VDVIP/Services/VDVIPServiceSupport.h"
#include "VDVIP/Utils/VDVIPUtils.h"

VD_REGISTER_CLASS(VDVIPDescriptionService, VDVIPBaseService);

platform::Ref<VDVIPDescriptionService> VDVIPDescriptionService::make(const std::string& itemId,
                                                                     const std::string& source) {
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setHttpMethod(VDNetworkingHttpMethodGET);
  config->setBaseURLString(VDVIPUtils::vipApiURL());
  config->setPath("/vips/" + platform::percentEncode(itemId, platform::Allowed::PathSegment) + "/description");
  if (!source.empty()) config->setQueryParams({{"source", source}});
  auto service = std::make_shared<VDVIPDescriptionService>();
  service->setConfig(config);
  service->setParseRequestBlock(vdvip::objectParser<VDVIPDescriptionInformation>("description"));
  return service;
}
