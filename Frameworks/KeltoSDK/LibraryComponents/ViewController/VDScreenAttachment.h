#pragma once
// A value attached to a screen object for as long as the screen lives (the loading overlay, the error
// queue). Main thread only. Entries of freed screens are dropped on the next access.

#include <map>

#include "UI/Screens/ViewController.h"

template <class T>
class VDScreenAttachment {
 public:
  // The value attached to `screen`, or nullptr.
  T* find(const platform::ViewController& screen) {
    purge();
    auto it = values_.find(&screen);
    return it == values_.end() ? nullptr : &it->second.value;
  }
  // The value attached to `screen`, made (default) when there is none.
  T& get(const platform::Ref<platform::ViewController>& screen) {
    purge();
    auto [it, inserted] = values_.try_emplace(screen.get());
    if (inserted) it->second.owner = screen;
    return it->second.value;
  }

 private:
  struct Entry {
    platform::Weak<platform::ViewController> owner;
    T value{};
  };
  void purge() {
    for (auto it = values_.begin(); it != values_.end();) {
      it = it->second.owner.expired() ? values_.erase(it) : std::next(it);
    }
  }
  std::map<const platform::ViewController*, Entry> values_;
};
