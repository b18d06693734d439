// URLs: parsing the links and API addresses the app handles all the time, reading their parts, and
// building request URLs from parts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Foundation/Url/Url.h"

namespace {

const std::vector<std::string>& typicalUrls() {
  static const std::vector<std::string> urls = {
      "https://api.vendaro.com/sites/VDA/search?q=televisor%2055%20pulgadas&offset=0&limit=50&sort=price_asc",
      "https://api.vendaro.com/items/VDA900012345?attributes=id,price,title,pictures&include_attributes=all",
      "https://item.vendaro.com.ar/VDA-900012345-televisor-smart-55-_JM#position=1&search_layout=stack",
      "kelto://item?id=VDA900012345",
      "kelto://search/?q=tv&category=VDA1002",
      "kelto://webview/?url=https%3A%2F%2Fwww.vendaro.com.ar%2Fayuda&title=Ayuda",
      "https://img.vendaro.com/D_NQ_NP_2X_900012-VDA50000000000_062022-F.webp",
      "https://user:secret@[2001:db8::1]:8443/v1/users/me/orders?status=paid&status=shipped",
      "mailto:ayuda@vendaro.com",
      "tel:+5411-4444-5555",
  };
  return urls;
}

void UrlParseTypical(benchmark::State& state) {
  const auto& urls = typicalUrls();
  for (auto _ : state) {
    for (const auto& text : urls) benchmark::DoNotOptimize(platform::Url::parse(text));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * urls.size()));
}
BENCHMARK(UrlParseTypical);

void UrlParseAndReadParts(benchmark::State& state) {
  const auto& urls = typicalUrls();
  for (auto _ : state) {
    for (const auto& text : urls) {
      auto url = platform::Url::parse(text);
      benchmark::DoNotOptimize(url->scheme());
      benchmark::DoNotOptimize(url->host());
      benchmark::DoNotOptimize(url->pathComponents());
      benchmark::DoNotOptimize(url->queryItems());
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * urls.size()));
}
BENCHMARK(UrlParseAndReadParts);

void UrlBuildRequestUrl(benchmark::State& state) {
  for (auto _ : state) {
    platform::UrlComponents components;
    components.scheme = "https";
    components.host = "api.vendaro.com";
    components.path = "/sites/VDA/search";
    components.queryItems = {{"q", "café & televisor 55\""}, {"offset", "50"}, {"limit", "50"}};
    auto url = components.url();
    benchmark::DoNotOptimize(url->byAppendingPathComponent("VDA900012345").byAppendingQueryItems({{"a", "b"}}));
  }
}
BENCHMARK(UrlBuildRequestUrl);

void UrlPercentEncodeAndDecode(benchmark::State& state) {
  const std::string text = "Televisor Smart 55\" 4K — envío gratis & cuotas sin interés (12x) ☕";
  for (auto _ : state) {
    std::string encoded = platform::percentEncode(text, platform::Allowed::QueryValue);
    benchmark::DoNotOptimize(platform::percentDecode(encoded));
  }
}
BENCHMARK(UrlPercentEncodeAndDecode);

}  // namespace
