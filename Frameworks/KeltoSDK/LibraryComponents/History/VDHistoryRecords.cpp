#include "Foundation/Text/Text.h"
#include "KeltoSDK/LibraryComponents/History/VDHistoryItem.h"
#include "KeltoSDK/LibraryComponents/History/VDHistorySearch.h"

namespace {

const platform::PropertyValue* valueWithFallback(const platform::PropertyValue& dictionary, const std::string& key,
                                                 const std::string& fallback) {
  if (const auto* value = dictionary.find(key)) return value;
  return fallback.empty() ? nullptr : dictionary.find(fallback);
}

std::optional<std::string> readString(const platform::PropertyValue* value) {
  if (!value) return std::nullopt;
  if (const auto* text = value->get<std::string>()) return *text;
  return std::nullopt;
}

// With a formatter the value must be text in its pattern; without one it must be a date.
std::optional<platform::Date> readDate(const platform::PropertyValue* value, const platform::DateFormatter* formatter) {
  if (!value) return std::nullopt;
  if (formatter) {
    const auto* text = value->get<std::string>();
    if (!text) return std::nullopt;
    return formatter->dateFromString(*text);
  }
  if (const auto* date = value->get<platform::Date>()) return *date;
  return std::nullopt;
}

bool readBool(const platform::PropertyValue* value) {
  if (!value) return false;
  if (const auto* flag = value->get<bool>()) return *flag;
  if (const auto* number = value->get<int64_t>()) return *number != 0;
  return false;
}

std::string dateText(const std::optional<platform::Date>& date) {
  return date ? platform::iso8601String(*date) : std::string("(null)");
}

}  // namespace

// ---- VDHistoryItem ----

VDHistoryItem VDHistoryItem::initWithItemId(const std::string& itemId) {
  return VDHistoryItem{itemId, platform::Clock::now()};
}

std::optional<VDHistoryItem> VDHistoryItem::initWithDictionary(const platform::PropertyValue& dictionary) {
  return initWithDictionaryAndDateFormatter(dictionary, nullptr);
}

std::optional<VDHistoryItem> VDHistoryItem::initWithDictionaryAndDateFormatter(
    const platform::PropertyValue& dictionary, const platform::DateFormatter* formatter) {
  auto itemId = readString(valueWithFallback(dictionary, kVDHistoryItemIdKey, kVDHistoryItemIdFallbackKey));
  auto date =
      readDate(valueWithFallback(dictionary, kVDHistoryDateVisitedKey, kVDHistoryItemDateFallbackKey), formatter);
  if (!itemId || !date) return std::nullopt;
  return VDHistoryItem{std::move(itemId), date};
}

std::optional<platform::PropertyValue::Dictionary> VDHistoryItem::convertToDictionary() const {
  if (!itemId || !dateVisited) return std::nullopt;
  return platform::PropertyValue::Dictionary{{kVDHistoryItemIdKey, *itemId}, {kVDHistoryDateVisitedKey, *dateVisited}};
}

std::string VDHistoryItem::description() const { return itemId.value_or("(null)") + " - " + dateText(dateVisited); }

// ---- VDHistorySearch ----

VDHistorySearch VDHistorySearch::initWithQuery(const std::string& query) {
  VDHistorySearch search;
  search.setQuery(query);
  search.setDateVisited(platform::Clock::now());
  return search;
}

void VDHistorySearch::setQuery(const std::optional<std::string>& query) {
  query_ = query ? std::optional<std::string>(platform::text::lowercased(*query)) : std::nullopt;
}

std::optional<VDHistorySearch> VDHistorySearch::initWithDictionary(const platform::PropertyValue& dictionary) {
  return initWithDictionaryAndDateFormatter(dictionary, nullptr);
}

std::optional<VDHistorySearch> VDHistorySearch::initWithDictionaryAndDateFormatter(
    const platform::PropertyValue& dictionary, const platform::DateFormatter* formatter) {
  auto query = readString(dictionary.find(kVDHistorySearchQueryKey));
  auto date =
      readDate(valueWithFallback(dictionary, kVDHistoryDateVisitedKey, kVDHistorySearchDateFallbackKey), formatter);
  if (!query || !date) return std::nullopt;
  VDHistorySearch search;
  search.setQuery(query);
  search.setDateVisited(date);
  search.setDeleted(readBool(dictionary.find(kVDHistorySearchDeletedKey)));
  return search;
}

std::optional<platform::PropertyValue::Dictionary> VDHistorySearch::convertToDictionary() const {
  return convertToDictionaryWithDateFormatter(nullptr);
}

std::optional<platform::PropertyValue::Dictionary> VDHistorySearch::convertToDictionaryWithDateFormatter(
    const platform::DateFormatter* formatter) const {
  if (!query_ || !dateVisited_) return std::nullopt;
  platform::PropertyValue date = formatter ? platform::PropertyValue(formatter->stringFromDate(*dateVisited_))
                                           : platform::PropertyValue(*dateVisited_);
  return platform::PropertyValue::Dictionary{
      {kVDHistorySearchQueryKey, *query_}, {kVDHistoryDateVisitedKey, date}, {kVDHistorySearchDeletedKey, deleted_}};
}

std::string VDHistorySearch::description() const {
  return query_.value_or("(null)") + " - " + dateText(dateVisited_) + " - " + (deleted_ ? "deleted" : "not deleted");
}
