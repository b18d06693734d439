#include "VDVIP/Services/VDVIPReviewsService.h"

#include "Foundation/Url/Url.h"
#include "VDNetworking/Operations/VDNetworkingConfigurationDataJSON.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"
#include "VDVIP/Services/VDVIPServiceSupport.h"
#include "VDVIP/Utils/VDVIPUtils.h"

VD_REGISTER_CLASS(VDVIPReviewsService, VDVIPBaseService);

namespace {

std::string segment(const std::string& id) { return platform::percentEncode(id, platform::Allowed::PathSegment); }

platform::Ref<VDNetworkingConfigurationDataJSON> configuration(int method, std::string path) {
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setHttpMethod(method);
  config->setBaseURLString(VDVIPUtils::vipApiURL());
  config->setPath(std::move(path));
  return config;
}

}  // namespace

void VDVIPReviewsService::callToReviewsServiceWithPageWithType(int64_t offset, int64_t filter) {
  const char* list = filter == 0 ? "/reviews" : filter == 1 ? "/reviews/positive" : "/reviews/negative";
  auto config = configuration(VDNetworkingHttpMethodGET, "/vips/" + segment(itemId_) + list);
  config->setQueryParams({{"offset", offset}});
  setConfig(config);
  setParseRequestBlock(vdvip::objectParser<VDVIPReviewsInformation>("reviews page"));
}

void VDVIPReviewsService::postLikeToReview(const std::string& reviewId) { configureVote(reviewId, "like"); }

void VDVIPReviewsService::postDislikeToReview(const std::string& reviewId) { configureVote(reviewId, "dislike"); }

void VDVIPReviewsService::configureVote(const std::string& reviewId, const char* vote) {
  auto config = configuration(VDNetworkingHttpMethodPUT, "/vips/reviews/" + segment(reviewId) + "/" + vote);
  config->setBodyDic({});
  setConfig(config);
  setAuthenticationMode(VDRestClientAuthenticationModeUser);
  setParseRequestBlock(vdvip::objectParser<VDVIPReviewModel>("vote"));
}
