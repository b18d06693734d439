#include "VDSearch/Suggestions/VDSearchSuggestionsModels.h"

#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDSearch/Model/VDSearchRecordReading.h"

VD_REGISTER_CLASS(VDSearchSuggestionTO, platform::Object);
VD_REGISTER_CLASS(VDSearchSuggestionFilterTO, platform::Object);
VD_REGISTER_CLASS(VDSearchSuggestion, platform::Object);
VD_REGISTER_CLASS(VDSearchSuggestionsServiceResults, platform::Object);

namespace {

// An integer, or a text holding one.
int64_t integerLikeFor(platform::json::ObjectView dictionary, std::string_view key) {
  return platform::json::int64Like(dictionary, key).value_or(0);
}

const std::string kBrandSpanish = "Vendaro";
const std::string kBrandPortuguese = "Vendaro";

}  // namespace

platform::Ref<VDSearchSuggestionTO> VDSearchSuggestionTO::initWithDictionary(platform::json::ObjectView dictionary) {
  auto store = std::make_shared<VDSearchSuggestionTO>();
  store->id_to = vd_stringForKey(dictionary, "id");
  store->name = vd_stringForKey(dictionary, "name");
  return store;
}

platform::Ref<VDSearchSuggestionFilterTO> VDSearchSuggestionFilterTO::initWithDictionary(
    platform::json::ObjectView dictionary) {
  auto filter = std::make_shared<VDSearchSuggestionFilterTO>();
  filter->key = vd_stringForKey(dictionary, "id");
  filter->value = vd_stringForKey(dictionary, "name");
  filter->officialStores = vdsearch::recordsForKey(dictionary, "values", [](const platform::json::Object& object) {
    return VDSearchSuggestionTO::initWithDictionary(object);
  });
  return filter;
}

platform::Ref<VDSearchSuggestion> VDSearchSuggestion::initWidthDictionary(platform::json::ObjectView dictionary) {
  auto suggestion = std::make_shared<VDSearchSuggestion>();
  suggestion->machEnd = integerLikeFor(dictionary, "match_end");
  suggestion->machStart = integerLikeFor(dictionary, "match_start");
  if (const auto* text = dictionary.find("q")) suggestion->suggest = *text;
  suggestion->filters = vdsearch::recordsForKey(dictionary, "filters", [](const platform::json::Object& object) {
    return VDSearchSuggestionFilterTO::initWithDictionary(object);
  });
  return suggestion;
}

platform::Ref<VDSearchSuggestionsServiceResults> VDSearchSuggestionsServiceResults::initWithQueryAndSuggests(
    std::optional<std::string> query, std::vector<platform::Ref<VDSearchSuggestion>> suggests) {
  auto results = std::make_shared<VDSearchSuggestionsServiceResults>();
  results->query_ = std::move(query);
  results->suggests_ = std::move(suggests);
  return results;
}

std::string VDSearchSuggestionsUtils::vendaroBrandNameBySiteId() {
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId();
  return siteId == "VDB" || siteId == "VPT" ? kBrandPortuguese : kBrandSpanish;
}
