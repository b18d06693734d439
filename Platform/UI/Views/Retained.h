#pragma once
// `object` as a Ref<T> while a Ref holds it, else nothing. Unlike Object::self() it never throws, so code
// reached from a constructor or on an object that no Ref holds degrades instead of raising bad_weak_ptr.

#include <memory>

#include "Foundation/Objects/Object.h"

namespace platform {

template <class T, class U>
Ref<T> retained(U* object) {
  return std::static_pointer_cast<T>(object->weak_from_this().lock());
}

template <class T, class U>
Weak<T> retainedWeak(U* object) {
  return retained<T>(object);
}

}  // namespace platform
