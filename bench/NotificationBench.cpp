// Posting a notification that 20 observers receive.
#include <benchmark/benchmark.h>

#include <vector>

#include "Foundation/Notifications/NotificationCenter.h"

namespace {

void BM_NotificationPostTo20Observers(benchmark::State& state) {
  auto center = std::make_shared<platform::NotificationCenter>();
  std::vector<platform::Ref<platform::Object>> observers;
  int64_t received = 0;
  for (int i = 0; i < 20; ++i) {
    observers.push_back(std::make_shared<platform::Object>());
    center->addObserver(observers.back(), "VDCartDidChange", [&](const platform::Notification&) { ++received; });
  }
  // Observers of other names are looked at and skipped on every post.
  for (int i = 0; i < 20; ++i) center->addObserver(observers[i], "VDOther", [](const platform::Notification&) {});
  auto sender = std::make_shared<platform::Object>();
  for (auto _ : state) {
    center->postNotificationName("VDCartDidChange", sender);
  }
  benchmark::DoNotOptimize(received);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NotificationPostTo20Observers);

}  // namespace
