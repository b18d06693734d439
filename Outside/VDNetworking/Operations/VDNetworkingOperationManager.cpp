#include "VDNetworking/Operations/VDNetworkingOperationManager.h"

#include <algorithm>

#include "Foundation/Testing/Reset.h"

VD_REGISTER_CLASS(VDNetworkingOperationManager, Object);

platform::Ref<VDNetworkingOperationManager> VDNetworkingOperationManager::sharedInstance() {
  static platform::SharedInstance<VDNetworkingOperationManager> instance("VDNetworkingOperationManager");
  return instance.get();
}

void VDNetworkingOperationManager::addOperation(const platform::Ref<VDNetworkingOperation>& operation) {
  if (!operation) return;
  {
    std::lock_guard lock(mutex_);
    if (std::find(running_.begin(), running_.end(), operation) != running_.end()) return;
    running_.push_back(operation);
  }
  auto weak = weakSelf<VDNetworkingOperationManager>();
  platform::Weak<VDNetworkingOperation> weakOperation = operation;
  operation->addFinishObserver([weak, weakOperation] {
    auto self = weak.lock();
    auto finished = weakOperation.lock();
    if (!self || !finished) return;
    std::lock_guard lock(self->mutex_);
    std::erase(self->running_, finished);
  });
  operation->start();
}

void VDNetworkingOperationManager::cancelAllOperations() {
  for (const auto& operation : operations()) operation->cancel();
}

size_t VDNetworkingOperationManager::operationCount() const {
  std::lock_guard lock(mutex_);
  return running_.size();
}

std::vector<platform::Ref<VDNetworkingOperation>> VDNetworkingOperationManager::operations() const {
  std::lock_guard lock(mutex_);
  return running_;
}
