#pragma once
// A visited item of the navigation history: the item id and the moment of the visit.
//
// Dictionary form: {"item_id": string, "date_visited": date}; when reading, "itemId" and "visited" stand in
// for missing keys. In the device store the date is a date value; in a server answer it is text, read with
// the date formatter given. A dictionary without an id or a date gives no record.
//
// Two items are equal when their ids are equal, letter case included; the date plays no part.

#include <optional>
#include <string>

#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Time/Clock.h"
#include "Foundation/Time/DateFormatter.h"

inline const std::string kVDHistoryItemIdKey = "item_id";
inline const std::string kVDHistoryItemIdFallbackKey = "itemId";
inline const std::string kVDHistoryDateVisitedKey = "date_visited";
inline const std::string kVDHistoryItemDateFallbackKey = "visited";

struct VDHistoryItem {
  std::optional<std::string> itemId;
  std::optional<platform::Date> dateVisited;

  // initWithItemId: the id and the current date.
  static VDHistoryItem initWithItemId(const std::string& itemId);
  // initWithDictionary: (device-store form).
  static std::optional<VDHistoryItem> initWithDictionary(const platform::PropertyValue& dictionary);
  // initWithDictionary:andDateFormatter: the date read as text by `formatter` when one is given.
  static std::optional<VDHistoryItem> initWithDictionaryAndDateFormatter(const platform::PropertyValue& dictionary,
                                                                         const platform::DateFormatter* formatter);

  // The device-store dictionary, or nothing when the id or the date is missing.
  std::optional<platform::PropertyValue::Dictionary> convertToDictionary() const;

  bool isEqual(const VDHistoryItem& other) const { return itemId == other.itemId; }
  bool operator==(const VDHistoryItem& other) const { return isEqual(other); }
  // "<item id> - <date>"
  std::string description() const;
};
