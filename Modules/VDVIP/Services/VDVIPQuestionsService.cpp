#include "VDVIP/Services/VDVIPQuestionsService.h"

#include "Foundation/Url/Url.h"
#include "VDNetworking/Operations/VDNetworkingConfigurationDataJSON.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"
#include "VDVIP/Utils/VDVIPUtils.h"

VD_REGISTER_CLASS(VDVIPQuestionsService, VDVIPBaseService);

platform::Ref<VDVIPQuestionsService> VDVIPQuestionsService::postNewQuestionToItem(
    const std::optional<std::string>& question, const std::optional<std::string>& itemId) {
  if (!question || !itemId || itemId->empty()) return nullptr;
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setHttpMethod(VDNetworkingHttpMethodPOST);
  config->setBaseURLString(VDVIPUtils::vipApiURL());
  config->setPath("/vips/" + platform::percentEncode(*itemId, platform::Allowed::PathSegment) + "/questions");
  config->setBodyDic({{"text", *question}});
  auto service = std::make_shared<VDVIPQuestionsService>();
  service->setConfig(config);
  service->setAuthenticationMode(VDRestClientAuthenticationModeUser);
  return service;
}
