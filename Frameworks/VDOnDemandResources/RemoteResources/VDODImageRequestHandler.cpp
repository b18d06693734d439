#include "VDOnDemandResources/RemoteResources/VDODImageRequestHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Foundation/Url/Url.h"
#include "VDNetworking/Extensions/VDNetworkingStringEncoding.h"
#include "VDNetworking/Operations/VDNetworkingOperationManager.h"

namespace {

// The cache policy the remote-resources requests ask for.
constexpr int kCachePolicy = 1;

platform::Ref<VDNetworkingOperation> start(platform::Ref<VDNetworkingConfiguration> config,
                                           VDNetworkingOperation::SuccessBlock success,
                                           VDNetworkingOperation::FailureBlock failure) {
  config->setHttpMethod(VDNetworkingHttpMethodGET);
  config->setCachePolicy(kCachePolicy);
  auto operation = std::make_shared<VDNetworkingOperation>(std::move(config));
  operation->setSuccessBlock(std::move(success));
  operation->setFailureBlock(std::move(failure));
  VDNetworkingOperationManager::sharedInstance()->addOperation(operation);
  return operation;
}

}  // namespace

platform::json::Object VDODImageRequestHandler::queryParamsWithDensity(const VDODDensity& density,
                                                                       const std::string& locale,
                                                                       std::optional<double> updatedAt) {
  platform::json::Object params;
  params["type"] = "image";
  if (auto identifier = density.identifier()) params["density"] = *identifier;
  if (!locale.empty()) params["locale"] = locale;
  if (updatedAt && std::isfinite(*updatedAt)) {
    double whole = std::trunc(*updatedAt);
    constexpr double kLimit = 9.2e18;  // inside int64
    params["updated_at"] = static_cast<int64_t>(std::clamp(whole, -kLimit, kLimit));
  }
  return params;
}

std::string VDODImageRequestHandler::buildUrlWithBase(const std::string& base, const std::string& path,
                                                      double updatedAt, const VDODDensity& density,
                                                      const std::string& locale) {
  return base + path + "?" + vdNetworking_queryString(queryParamsWithDensity(density, locale, updatedAt));
}

platform::Ref<VDNetworkingOperation> VDODImageRequestHandler::getImageWithBaseUrl(
    const std::string& baseUrl, const std::string& imageName, const VDODDensity& density, const std::string& locale,
    VDNetworkingOperation::SuccessBlock success, VDNetworkingOperation::FailureBlock failure) {
  auto config = std::make_shared<VDNetworkingConfiguration>();
  config->setBaseURLString(baseUrl);
  config->setPath(kImagePath + platform::percentEncode(imageName, platform::Allowed::PathSegment));
  config->setQueryParams(queryParamsWithDensity(density, locale, std::nullopt));
  return start(std::move(config), std::move(success), std::move(failure));
}

platform::Ref<VDNetworkingOperation> VDODImageRequestHandler::getUpdatedResourcesWithBaseUrl(
    const std::string& baseUrl, const VDODDensity& density, const std::string& locale, double updatedAt,
    PageSuccess success, Failure failure) {
  return getUpdatedResourcesWithUrl(buildUrlWithBase(baseUrl, kSearchPath, updatedAt, density, locale),
                                    std::move(success), std::move(failure));
}

platform::Ref<VDNetworkingOperation> VDODImageRequestHandler::getUpdatedResourcesWithUrl(const std::string& url,
                                                                                         PageSuccess success,
                                                                                         Failure failure) {
  auto config = std::make_shared<VDNetworkingConfiguration>();
  config->setBaseURLString(url);
  auto parseFailure = failure;
  return start(
      std::move(config),
      [success = std::move(success), failure = std::move(parseFailure)](
          const auto&, const platform::Ref<VDNetworkingOperationResponse>& response) {
        auto page = VDODPaginatedResponse::fromData(response->responseData().value_or(""));
        if (!page) {
          if (failure) failure(page.error());
          return;
        }
        if (success) success(*page);
      },
      [failure = std::move(failure)](const auto&, const platform::Error& error) {
        if (failure) failure(error);
      });
}
