// Reading user defaults: the typed getters a screen calls while it lays itself out.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Files/Files.h"

namespace {

// A store in a data folder of its own, so a benchmark run never touches the user's settings.
platform::Ref<platform::UserDefaults> benchStore() {
  static auto store = [] {
    auto dir = std::filesystem::temp_directory_path() / ("vendaro-bench-" + std::to_string(::getpid()));
    platform::files::setDataDirectory(dir);
    static const std::filesystem::path removeAtExit = dir;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(removeAtExit, ec);
    });
    auto defaults = platform::UserDefaults::suite("bench");
    for (int i = 0; i < 100; ++i) defaults->set("key." + std::to_string(i), i);
    defaults->set("siteId", "VDA");
    defaults->set("adultContentEnabled", true);
    defaults->registerDefaults(platform::PropertyValue::Dictionary{{"volume", 5}});
    defaults->synchronize();
    return defaults;
  }();
  return store;
}

void BM_DefaultsRead(benchmark::State& state) {
  auto defaults = benchStore();
  const std::string siteKey = "siteId", flagKey = "adultContentEnabled", countKey = "key.42", regKey = "volume";
  for (auto _ : state) {
    benchmark::DoNotOptimize(defaults->stringForKey(siteKey));
    benchmark::DoNotOptimize(defaults->boolForKey(flagKey));
    benchmark::DoNotOptimize(defaults->integerForKey(countKey));
    benchmark::DoNotOptimize(defaults->integerForKey(regKey));
  }
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_DefaultsRead);

}  // namespace
