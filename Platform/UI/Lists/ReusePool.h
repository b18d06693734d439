#pragma once
// Cells (and header views) kept for reuse by reuse identifier: registered factories make new ones, views
// that went off-screen wait here and are handed out again after prepareForReuse().

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Foundation/Errors/Log.h"
#include "Foundation/Objects/Object.h"

namespace platform {

template <class T>
class ReusePool {
 public:
  using Factory = std::function<Ref<T>()>;

  void registerFactory(const std::string& reuseIdentifier, Factory factory) {
    factories_[reuseIdentifier] = std::move(factory);
  }
  bool isRegistered(const std::string& reuseIdentifier) const { return factories_.count(reuseIdentifier) > 0; }

  // A waiting view (after prepareForReuse), else a new one from the factory. Nothing when the identifier
  // is unknown.
  Ref<T> dequeue(const std::string& reuseIdentifier) {
    auto& waiting = waiting_[reuseIdentifier];
    if (!waiting.empty()) {
      Ref<T> view = waiting.back();
      waiting.pop_back();
      view->prepareForReuse();
      return view;
    }
    auto it = factories_.find(reuseIdentifier);
    if (it == factories_.end() || !it->second) return nullptr;
    Ref<T> view = it->second();
    if (view) view->setReuseIdentifier(reuseIdentifier);
    return view;
  }

  void enqueue(const Ref<T>& view) {
    if (!view || view->reuseIdentifier().empty()) return;
    waiting_[view->reuseIdentifier()].push_back(view);
  }

  size_t waitingCount(const std::string& reuseIdentifier) const {
    auto it = waiting_.find(reuseIdentifier);
    return it == waiting_.end() ? 0 : it->second.size();
  }

 private:
  std::map<std::string, Factory> factories_;
  std::map<std::string, std::vector<Ref<T>>> waiting_;
};

}  // namespace platform
