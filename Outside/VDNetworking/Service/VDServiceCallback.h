#pragma once
// One callback of a service that callers set on the main loop and the networking layer reads on the thread
// that reports: set() and get() are safe from any thread. An empty callback is skipped by call().
//
//   VDServiceCallback<void(int)> done;
//   done.set([](int value) { ... });
//   done.call(42);

#include <functional>
#include <mutex>
#include <utility>

template <class Signature>
class VDServiceCallback {
 public:
  using Function = std::function<Signature>;

  void set(Function function) {
    std::lock_guard lock(mutex_);
    function_ = std::move(function);
  }
  Function get() const {
    std::lock_guard lock(mutex_);
    return function_;
  }
  // Calls a copy, outside the lock (the callback may set callbacks). False when none is set.
  template <class... Args>
  bool call(Args&&... args) const {
    Function function = get();
    if (!function) return false;
    function(std::forward<Args>(args)...);
    return true;
  }

 private:
  mutable std::mutex mutex_;
  Function function_;
};
