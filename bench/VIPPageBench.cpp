// The item page answer: the bare JSON parse of the sandbox's /vips/VDA123 page, beside turning it into the
// page model with its main info, typed sections and tracking info.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Foundation/Json/Json.h"
#include "VDVIP/Model/VDVIP.h"

namespace {

const std::string& pageText() {
  static const std::string text = [] {
    std::ifstream in(std::string(VD_BENCH_VIP_FIXTURES) + "/vip_VDA123.json");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
  }();
  return text;
}

void BM_VIPPageJsonParse(benchmark::State& state) {
  for (auto _ : state) {
    auto parsed = platform::json::parse(pageText());
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * pageText().size()));
}
BENCHMARK(BM_VIPPageJsonParse);

void BM_VIPPageModel(benchmark::State& state) {
  for (auto _ : state) {
    auto parsed = platform::json::parse(pageText());
    if (!parsed.ok()) {
      state.SkipWithError("the page fixture does not parse");
      break;
    }
    VDVIP page(*parsed);
    benchmark::DoNotOptimize(page.sections);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * pageText().size()));
}
BENCHMARK(BM_VIPPageModel);

}  // namespace
