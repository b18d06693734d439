#pragma once
// A recent search of the navigation history: the query (always lower case), the moment of the search and the
// logical-deletion mark (removed by the user, not yet confirmed by the server).
//
// Dictionary form: {"query": string, "date_visited": date, "deleted": boolean}; when reading, "searched"
// stands in for a missing "date_visited" and a missing "deleted" means false. Dates as for VDHistoryItem.
//
// Two searches are equal when their queries are equal; since both are lower case, letter case never counts.

#include <optional>
#include <string>

#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Time/Clock.h"
#include "Foundation/Time/DateFormatter.h"

inline const std::string kVDHistorySearchQueryKey = "query";
inline const std::string kVDHistorySearchDateFallbackKey = "searched";
inline const std::string kVDHistorySearchDeletedKey = "deleted";

class VDHistorySearch {
 public:
  VDHistorySearch() = default;

  // initWithQuery: the lower-cased query, the current date, not deleted.
  static VDHistorySearch initWithQuery(const std::string& query);
  static std::optional<VDHistorySearch> initWithDictionary(const platform::PropertyValue& dictionary);
  static std::optional<VDHistorySearch> initWithDictionaryAndDateFormatter(const platform::PropertyValue& dictionary,
                                                                           const platform::DateFormatter* formatter);

  const std::optional<std::string>& query() const { return query_; }
  // Stores the lower-case form.
  void setQuery(const std::optional<std::string>& query);
  const std::optional<platform::Date>& dateVisited() const { return dateVisited_; }
  void setDateVisited(std::optional<platform::Date> date) { dateVisited_ = date; }
  bool deleted() const { return deleted_; }
  void setDeleted(bool deleted) { deleted_ = deleted; }

  // The dictionary with the date as the formatter's text (when given) or as a date; nothing when the query or
  // the date is missing.
  std::optional<platform::PropertyValue::Dictionary> convertToDictionary() const;
  std::optional<platform::PropertyValue::Dictionary> convertToDictionaryWithDateFormatter(
      const platform::DateFormatter* formatter) const;

  bool isEqual(const VDHistorySearch& other) const { return query_ == other.query_; }
  bool operator==(const VDHistorySearch& other) const { return isEqual(other); }
  // "<query> - <date> - deleted|not deleted"
  std::string description() const;

 private:
  std::optional<std::string> query_;
  std::optional<platform::Date> dateVisited_;
  bool deleted_ = false;
};
