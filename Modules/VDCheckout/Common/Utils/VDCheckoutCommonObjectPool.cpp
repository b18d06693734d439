#include "VDCheckout/Common/Utils/VDCheckoutCommonObjectPool.h"

#include <algorithm>

VD_REGISTER_CLASS(VDCheckoutCommonObjectAllocator, Object);
VD_REGISTER_CLASS(VDCheckoutCommonObjectPool, Object);

platform::Ref<platform::Object> VDCheckoutCommonObjectPool::dequeueObject() {
  if (pool_.empty()) return allocator_ ? allocator_->allocateObject() : nullptr;
  auto oldest = pool_.front();
  pool_.erase(pool_.begin());
  return oldest;
}

void VDCheckoutCommonObjectPool::returnObject(const platform::Ref<platform::Object>& object) {
  if (!object || std::find(pool_.begin(), pool_.end(), object) != pool_.end()) return;
  pool_.push_back(object);
}
