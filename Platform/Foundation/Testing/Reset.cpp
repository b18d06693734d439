#include "Foundation/Testing/Reset.h"

#include <utility>
#include <vector>

namespace platform {
namespace {
struct Resets {
  std::mutex mutex;
  std::vector<std::pair<std::string, std::function<void()>>> list;
};
Resets& resets() {
  static Resets r;
  return r;
}
}  // namespace

void registerReset(const std::string& name, std::function<void()> reset) {
  std::lock_guard lock(resets().mutex);
  resets().list.emplace_back(name, std::move(reset));
}

void resetAll() {
  std::vector<std::pair<std::string, std::function<void()>>> copy;
  {
    std::lock_guard lock(resets().mutex);
    copy = resets().list;
  }
  for (auto& [name, fn] : copy) fn();
}

}  // namespace platform
