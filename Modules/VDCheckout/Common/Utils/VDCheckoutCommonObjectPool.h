#pragma once
// A first-in, first-out pool of reusable objects with a pluggable allocator: dequeueObject gives the oldest
// pooled object, or a new one from the allocator when the pool is empty (the base allocator makes none).
// Main loop only.

#include <vector>

#include "Foundation/Objects/Object.h"

class VDCheckoutCommonObjectAllocator : public platform::Object {
  VD_OBJECT(VDCheckoutCommonObjectAllocator)

 public:
  // A new object for the pool; the base answers nothing.
  virtual platform::Ref<platform::Object> allocateObject() { return nullptr; }
};

class VDCheckoutCommonObjectPool : public platform::Object {
  VD_OBJECT(VDCheckoutCommonObjectPool)

 public:
  VDCheckoutCommonObjectPool() = default;
  explicit VDCheckoutCommonObjectPool(platform::Ref<VDCheckoutCommonObjectAllocator> allocator)
      : allocator_(std::move(allocator)) {}

  platform::Ref<platform::Object> dequeueObject();
  // Appends the object unless it is already pooled (the same object) or absent.
  void returnObject(const platform::Ref<platform::Object>& object);
  size_t count() const { return pool_.size(); }

 private:
  platform::Ref<VDCheckoutCommonObjectAllocator> allocator_;
  std::vector<platform::Ref<platform::Object>> pool_;
};
