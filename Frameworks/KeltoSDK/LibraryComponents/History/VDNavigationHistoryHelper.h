#pragma once
// The stateless helpers of the navigation history: list operations (add to the front with a cap, remove
// physically or logically, undo, filter), conversions between records and dictionaries, the date formats, the
// merge parameters sent to the server, and the history's texts. Lists are newest first and changed in place.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Time/DateFormatter.h"
#include "KeltoSDK/LibraryComponents/History/VDHistoryItem.h"
#include "KeltoSDK/LibraryComponents/History/VDHistorySearch.h"

// The most entries a list keeps when a record is added.
inline constexpr int64_t kVDMaxHistoryToSave = 50;
// The most entries of a list sent to the server in one merge parameter.
inline constexpr int64_t kVDMaxHistoryToSend = 3;

inline const std::string kVDHistoryBundleName = "VDHistory";
inline const std::string kVDHistoryNavigationLocalizableTable = "VDHistoryNavigationLocalizable";

inline const std::string kVDHistoryDateFormatGETFromAPI = "yyyy-MM-dd'T'HH:mm:ss'Z'";
inline const std::string kVDHistoryDateFormatPostOnAPI = "yyyy-MM-dd'T'HH:mm:ss.SSSZZZZZ";
inline const std::string kVDHistoryDateFormatQueryString = "ddMMyyyyHHmmss";

using VDHistoryItemList = std::vector<VDHistoryItem>;
using VDHistorySearchList = std::vector<VDHistorySearch>;

class VDNavigationHistoryHelper {
 public:
  // ---- Lists ----
  // Removes every equal entry, inserts the search at the front and drops the entries past `maximum` (at most
  // kVDMaxHistoryToSave; a negative maximum counts as 0).
  static void addHistorySearchToArrayWithMaxElementsQty(const VDHistorySearch& search, VDHistorySearchList& list,
                                                        int64_t maximum);
  static void addHistorySearchToArray(const VDHistorySearch& search, VDHistorySearchList& list);
  static void addHistoryItemToArray(const VDHistoryItem& item, VDHistoryItemList& list);
  // The first equal entry is marked deleted (logical) or removed; false, list unchanged, when there is none.
  static bool removeHistorySearchFromArrayWithLogicalDelete(const VDHistorySearch& search, VDHistorySearchList& list,
                                                            bool logicalDelete);
  static bool removeHistorySearchFromArray(const VDHistorySearch& search, VDHistorySearchList& list);
  // Clears the mark of the first equal entry; false when there is none.
  static bool undoRemoveHistorySearchFromArray(const VDHistorySearch& search, VDHistorySearchList& list);
  static VDHistorySearchList filterLogicalDeletedHistoryQueriesFromArray(const VDHistorySearchList& list);
  static VDHistorySearchList getLogicalDeletedHistoryQueriesFromArray(const VDHistorySearchList& list);

  // ---- Conversions (records without a dictionary form, and dictionaries that give no record, are skipped) ----
  static platform::PropertyValue::Array historySearchArrayToDictionaryArray(const VDHistorySearchList& list);
  static platform::PropertyValue::Array historySearchArrayToDictionaryArrayWithDateFormatter(
      const VDHistorySearchList& list, const platform::DateFormatter* formatter);
  static VDHistorySearchList dictionaryArrayToHistorySearchArray(const platform::PropertyValue::Array& array);
  static VDHistorySearchList dictionaryArrayToHistorySearchArrayWithDateFormatter(
      const platform::PropertyValue::Array& array, const platform::DateFormatter* formatter);
  static platform::PropertyValue::Array historyItemArrayToDictionaryArray(const VDHistoryItemList& list);
  static VDHistoryItemList dictionaryArrayToHistoryItemArray(const platform::PropertyValue::Array& array);
  static VDHistoryItemList dictionaryArrayToHistoryItemArrayWithDateFormatter(
      const platform::PropertyValue::Array& array, const platform::DateFormatter* formatter);

  // ---- Merge parameters ----
  // The list's count, at most kVDMaxHistoryToSend.
  template <class List>
  static size_t amountToSend(const List& list) {
    return std::min(list.size(), static_cast<size_t>(kVDMaxHistoryToSend));
  }
  // "<query>-<ddMMyyyyHHmmss in UTC>" for the first three entries, joined with ","; "" for an empty list.
  static std::string convertHistorySearchArrayToParam(const VDHistorySearchList& list);
  static std::string convertHistoryItemArrayToParam(const VDHistoryItemList& list);

  // ---- Dates: each call makes a new formatter in UTC with the locale "en_US_POSIX" ----
  static platform::DateFormatter dateFormaterWithFormat(const std::string& format);
  static platform::DateFormatter dateFormaterToGETFromAPI();
  static platform::DateFormatter dateFormaterToPostOnAPI();
  static std::string formatDateForQueryString(platform::Date date);

  // The text of `key` in the table "VDHistoryNavigationLocalizable" of the SDK's nested bundle "VDHistory".
  static std::string localizedString(const std::string& key);
};
