#pragma once
// The device store of the navigation history: the commons store "history" with three lists, each an array of
// device-store dictionaries written whole. The store's file is written atomically and a damaged one reads as
// empty; a value of another kind under a key reads as no list.
//
//   items / setItems                         "items"                 visited items, newest first
//   queries / setQueries                     "queries"               searches made while nobody was logged in
//   queriesCrossDevice / setQueriesCrossDevice  "queries_cross_device"  the logged-in user's searches

#include <optional>
#include <string>

#include "Foundation/Defaults/PropertyValue.h"
#include "VDCommons/UserDefaults/VDUserDefaults.h"

inline const std::string kVDHistoryUserDefaultsIdentifier = "history";
inline const std::string kVDHistoryItemsKey = "items";
inline const std::string kVDHistoryQueriesKey = "queries";
inline const std::string kVDHistoryQueriesCrossDeviceKey = "queries_cross_device";

class VDHistoryUserDefaults : public VDUserDefaults {
  VD_OBJECT(VDHistoryUserDefaults)

 public:
  VDHistoryUserDefaults();
  static platform::Ref<VDHistoryUserDefaults> historyUserDefaults();

  std::optional<platform::PropertyValue::Array> items() const { return listForKey(kVDHistoryItemsKey); }
  void setItems(const platform::PropertyValue::Array& items) { setObjectForKey(items, kVDHistoryItemsKey); }
  std::optional<platform::PropertyValue::Array> queries() const { return listForKey(kVDHistoryQueriesKey); }
  void setQueries(const platform::PropertyValue::Array& queries) { setObjectForKey(queries, kVDHistoryQueriesKey); }
  std::optional<platform::PropertyValue::Array> queriesCrossDevice() const {
    return listForKey(kVDHistoryQueriesCrossDeviceKey);
  }
  void setQueriesCrossDevice(const platform::PropertyValue::Array& queries) {
    setObjectForKey(queries, kVDHistoryQueriesCrossDeviceKey);
  }

 private:
  // The array under `key` with its dates kept as dates; nothing when absent or not an array.
  std::optional<platform::PropertyValue::Array> listForKey(const std::string& key) const;
};
