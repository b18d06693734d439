// Server answers: parsing a search page of about 200 KB and reading every item with the typed readers,
// and writing such a document back as text.
#include <benchmark/benchmark.h>

#include <string>

#include "Foundation/Json/Json.h"

namespace {

namespace json = platform::json;

// A search answer of 1000 item records (about 260 KB): strings, integers, decimals, booleans, nulls,
// nested objects and arrays, as the item services send them.
const std::string& searchPage() {
  static const std::string text = [] {
    json::Array results;
    for (int i = 0; i < 1000; ++i) {
      std::string id = "VDA" + std::to_string(900000000 + i * 7919);
      results.push_back({
          {"id", id},
          {"title", "Artículo \"" + std::to_string(i) + "\""},
          {"price", 1999.99 + i},
          {"original_price", i % 3 == 0 ? json::Value(nullptr) : json::Value(2499.0 + i)},
          {"available_quantity", i % 40},
          {"seller", {{"id", 100000 + i}, {"nickname", "VENDEDOR_" + std::to_string(i % 97)}}},
          {"shipping", {{"free_shipping", i % 2 == 1}, {"mode", "me2"}}},
          {"attributes", json::Array{json::Object{{"id", "BRAND"}, {"value_name", "Marca " + std::to_string(i % 50)}}}},
      });
    }
    json::Value page = {{"site_id", "VDA"},
                        {"query", "televisor"},
                        {"paging", {{"total", 1000}, {"offset", 0}, {"limit", 1000}}},
                        {"results", std::move(results)}};
    return json::stringify(page);
  }();
  return text;
}

struct ItemSummary {
  std::string id;
  std::string title;
  double price = 0;
  int64_t quantity = 0;
  bool freeShipping = false;
  std::string sellerName;
  int attributeCount = 0;
};

void JsonParseSearchPage(benchmark::State& state) {
  const std::string& text = searchPage();
  for (auto _ : state) {
    auto parsed = json::parse(text);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(JsonParseSearchPage);

void JsonParseAndReadEveryItem(benchmark::State& state) {
  const std::string& text = searchPage();
  for (auto _ : state) {
    auto parsed = json::parse(text);
    std::vector<ItemSummary> items;
    if (const json::Array* results = json::arrayFor(*parsed, "results")) {
      items.reserve(results->size());
      for (const json::Value& result : *results) {
        ItemSummary item;
        item.id = json::stringFor(result, "id").value_or("");
        item.title = json::stringFor(result, "title").value_or("");
        item.price = json::numberFor(result, "price").value_or(0);
        item.quantity = json::int64For(result, "available_quantity").value_or(0);
        item.freeShipping = json::boolFor(json::objectFor(result, "shipping"), "free_shipping").value_or(false);
        item.sellerName = json::stringFor(json::objectFor(result, "seller"), "nickname").value_or("");
        if (const json::Array* attributes = json::arrayFor(result, "attributes")) {
          for (const json::Value& attribute : *attributes) {
            if (json::stringFor(attribute, "value_name")) ++item.attributeCount;
          }
        }
        items.push_back(std::move(item));
      }
    }
    benchmark::DoNotOptimize(items);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(JsonParseAndReadEveryItem);

void JsonStringifySearchPage(benchmark::State& state) {
  json::Value page = *json::parse(searchPage());
  for (auto _ : state) benchmark::DoNotOptimize(json::stringify(page));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * searchPage().size()));
}
BENCHMARK(JsonStringifySearchPage);

void JsonStringifyPrettySearchPage(benchmark::State& state) {
  json::Value page = *json::parse(searchPage());
  for (auto _ : state) benchmark::DoNotOptimize(json::stringifyPretty(page));
}
BENCHMARK(JsonStringifyPrettySearchPage);

}  // namespace
