#pragma once
// Shared objects that tests must see fresh register a reset here. The test fixture calls resetAll()
// before every test; the program never does.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Foundation/Objects/Object.h"

namespace platform {

// Adds a reset, run by resetAll() in registration order. Safe from static initialisation.
void registerReset(const std::string& name, std::function<void()> reset);
void resetAll();

// A lazily made, thread-safe shared instance that the test fixture can drop:
//   static Ref<Foo> sharedInstance() { static SharedInstance<Foo> s("Foo"); return s.get(); }
template <class T>
class SharedInstance {
 public:
  explicit SharedInstance(const std::string& name, std::function<Ref<T>()> make = [] { return std::make_shared<T>(); })
      : make_(std::move(make)) {
    registerReset(name, [this] { reset(); });
  }
  // At process exit the instance is left alive: its destructor could reach other shared objects whose
  // storage is already gone (static destruction order across libraries is unspecified).
  ~SharedInstance() {
    if (instance_) new Ref<T>(std::move(instance_));
  }
  Ref<T> get() {
    std::lock_guard lock(mutex_);
    if (!instance_) instance_ = make_();
    return instance_;
  }
  // The instance if it exists, without making one.
  Ref<T> peek() {
    std::lock_guard lock(mutex_);
    return instance_;
  }
  void reset() {
    Ref<T> old;
    {
      std::lock_guard lock(mutex_);
      old.swap(instance_);
    }
  }

 private:
  std::mutex mutex_;
  std::function<Ref<T>()> make_;
  Ref<T> instance_;
};

}  // namespace platform
