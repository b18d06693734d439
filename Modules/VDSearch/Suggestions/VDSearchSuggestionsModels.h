#pragma once
// The records of an autosuggest answer, and the filter of a results page that the search screens hand to
// each other.
//
//   {"q": "sam", "suggested_queries": [{"q": "samsung", "match_start": 0, "match_end": 3,
//     "filters": [{"id": "official_store", "name": "Tiendas oficiales", "values": [{"id": "12", "name": "Acme"}]}]}]}
//
// Missing or null lists give empty lists; a missing match range is 0..0 (counted in UTF-16 code units of the
// suggestion). A suggestion whose "q" is JSON null keeps the null (the screen skips it). Main loop only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

// One official store of a suggestion's filter.
class VDSearchSuggestionTO : public platform::Object {
  VD_OBJECT(VDSearchSuggestionTO)

 public:
  static platform::Ref<VDSearchSuggestionTO> initWithDictionary(platform::json::ObjectView dictionary);

  std::optional<std::string> id_to;  // "id": sent as the "official_store" search parameter
  std::optional<std::string> name;
};

class VDSearchSuggestionFilterTO : public platform::Object {
  VD_OBJECT(VDSearchSuggestionFilterTO)

 public:
  static platform::Ref<VDSearchSuggestionFilterTO> initWithDictionary(platform::json::ObjectView dictionary);

  std::optional<std::string> key;    // "id"
  std::optional<std::string> value;  // "name"
  std::vector<platform::Ref<VDSearchSuggestionTO>> officialStores;
};

class VDSearchSuggestion : public platform::Object {
  VD_OBJECT(VDSearchSuggestion)

 public:
  static platform::Ref<VDSearchSuggestion> initWidthDictionary(platform::json::ObjectView dictionary);

  // Nothing when "q" is missing; a JSON null when the answer held null; else the text.
  bool hasText() const { return suggest && suggest->is_string(); }
  std::string text() const { return hasText() ? std::string(suggest->as_string()) : std::string(); }

  std::optional<platform::json::Value> suggest;
  int64_t machStart = 0;
  int64_t machEnd = 0;
  std::vector<platform::Ref<VDSearchSuggestionFilterTO>> filters;
};

class VDSearchSuggestionsServiceResults : public platform::Object {
  VD_OBJECT(VDSearchSuggestionsServiceResults)

 public:
  static platform::Ref<VDSearchSuggestionsServiceResults> initWithQueryAndSuggests(
      std::optional<std::string> query, std::vector<platform::Ref<VDSearchSuggestion>> suggests);

  const std::optional<std::string>& query() const { return query_; }
  const std::vector<platform::Ref<VDSearchSuggestion>>& suggests() const { return suggests_; }

 private:
  std::optional<std::string> query_;
  std::vector<platform::Ref<VDSearchSuggestion>> suggests_;
};

// The filter of a results page that the suggestions screen may carry into the next search.
struct VDSearchSuggestionsFilter {
  std::string key;           // the search parameter name
  std::string value;         // the parameter value
  std::string displayValue;  // what the user sees
};

class VDSearchSuggestionsUtils {
 public:
  // The brand as the current site writes it (Portuguese-language sites VDB and VPT, else Spanish).
  static std::string vendaroBrandNameBySiteId();
};
