// A search answer of 50 listings: the search module's parse into its result records, beside the bare JSON
// parse of the same bytes (the records' share is the difference).
#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>
#include <string>

#include "Foundation/Json/Json.h"
#include "VDSearch/Services/VDSearchService.h"

namespace {

namespace json = platform::json;

const std::string& searchAnswer() {
  static const std::string text = [] {
    json::Array results;
    for (int i = 0; i < 50; ++i) {
      std::string id = "VDA" + std::to_string(700000 + i);
      results.push_back({
          {"id", id},
          {"title", "Televisor LED " + std::to_string(32 + i) + " pulgadas"},
          {"buying_mode", "buy_it_now"},
          {"vertical", "CORE"},
          {"price", {{"amount", 150000 + i}, {"currency_id", "ARS"}, {"original_price", nullptr}}},
          {"gallery_picture", {{"url", "https://img.vendaro.com/" + id + "-g.jpg"}, {"width", 400}, {"height", 300}}},
          {"list_picture", {{"url", "https://img.vendaro.com/" + id + "-l.jpg"}, {"width", 90}, {"height", 90}}},
          {"mosaic_picture", {{"url", "https://img.vendaro.com/" + id + "-m.jpg"}, {"width", 200}, {"height", 200}}},
          {"installments", {{"quantity", 12}, {"amount", 12500.5}, {"currency_id", "ARS"}}},
          {"tags", json::Array{"free_shipping", "interest_free", "fulfillment"}},
          {"promise", {{"promise_text", "Llega mañana"}, {"icon", "fast"}}},
          {"reviews", {{"rating_average", 4.5}, {"total", 120 + i}}},
          {"url", "kelto://item?id=" + id},
          {"permalink", "https://articulo.vendaro.com.ar/" + id},
      });
    }
    json::Object answer{
        {"site_id", "VDA"},
        {"query", "tv"},
        {"paging", {{"total", 2500}, {"offset", 0}, {"limit", 50}}},
        {"sort", {{"id", "relevance"}, {"name", "Más relevantes"}}},
        {"available_filters",
         json::Array{json::Object{{"id", "condition"},
                                  {"type", "pills"},
                                  {"values", json::Array{json::Object{{"id", "new"}, {"results", 2000}}}}}}},
        {"results", results},
    };
    return json::stringify(answer);
  }();
  return text;
}

void BM_SearchAnswerBareJsonParse(benchmark::State& state) {
  const auto& text = searchAnswer();
  for (auto _ : state) benchmark::DoNotOptimize(boost::json::parse(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SearchAnswerBareJsonParse);

void BM_SearchAnswerToResultRecords(benchmark::State& state) {
  const auto& text = searchAnswer();
  for (auto _ : state) {
    auto value = json::parse(text);
    benchmark::DoNotOptimize(value ? VDSearchService::searchResultsFromJSON(*value) : nullptr);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SearchAnswerToResultRecords);

}  // namespace
