#include "VDHome/Services/VDHomeBaseClientService.h"

#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"

VD_REGISTER_CLASS(VDHomeBaseClientService, VDRestClientService);

std::string VDHomeServiceBaseUrl() { return VDNetworkingEnvironment::baseURLString(VDApiHost::FrontEnd); }

void VDHomeBaseClientService::setSuccessBlock(ResultBlock block) { successBlock_.set(std::move(block)); }
void VDHomeBaseClientService::setFailureBlock(ErrorBlock block) { failureBlock_.set(std::move(block)); }
void VDHomeBaseClientService::setCanceledBlock(ErrorBlock block) { canceledBlock_.set(std::move(block)); }

void VDHomeBaseClientService::dispatch() {
  VDRestClientServiceManager::sharedInstance()->enqueueService(self<VDHomeBaseClientService>());
}

void VDHomeBaseClientService::onServiceSuccessParseFinished(const std::any& result) {
  successBlock_.call(self<VDHomeBaseClientService>(), result);
}

void VDHomeBaseClientService::onServiceFinishWithError(const VDNetworkingOperationError& error) {
  failureBlock_.call(self<VDHomeBaseClientService>(), error);
}

void VDHomeBaseClientService::onServiceCanceled(const VDNetworkingOperationError& error) {
  canceledBlock_.call(self<VDHomeBaseClientService>(), error);
}
