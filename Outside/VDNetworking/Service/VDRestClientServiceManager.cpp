#include "VDNetworking/Service/VDRestClientServiceManager.h"

#include <algorithm>

#include "Foundation/Testing/Reset.h"

VD_REGISTER_CLASS(VDRestClientServiceManager, Object);

platform::Ref<VDRestClientServiceManager> VDRestClientServiceManager::sharedInstance() {
  static platform::SharedInstance<VDRestClientServiceManager> instance("VDRestClientServiceManager");
  return instance.get();
}

void VDRestClientServiceManager::enqueueService(const platform::Ref<VDRestClientService>& service) {
  if (!service) return;
  {
    std::lock_guard lock(mutex_);
    if (std::find(running_.begin(), running_.end(), service) != running_.end()) return;
    running_.push_back(service);
  }
  auto weak = weakSelf<VDRestClientServiceManager>();
  platform::Weak<VDRestClientService> weakService = service;
  service->addFinishObserver([weak, weakService] {
    auto self = weak.lock();
    auto finished = weakService.lock();
    if (!self || !finished) return;
    std::lock_guard lock(self->mutex_);
    std::erase(self->running_, finished);
  });
  service->start();
}

void VDRestClientServiceManager::cancelAllServices() {
  std::vector<platform::Ref<VDRestClientService>> running;
  {
    std::lock_guard lock(mutex_);
    running = running_;
  }
  for (const auto& service : running) service->cancel();
}

size_t VDRestClientServiceManager::serviceCount() const {
  std::lock_guard lock(mutex_);
  return running_.size();
}
