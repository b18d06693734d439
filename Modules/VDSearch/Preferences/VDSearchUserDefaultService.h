#pragma once
// The search preferences that outlast the run, in the standard user defaults:
//
//   "kSearchSelectionByCategoryIndexKey"   category id → [view-mode number, date set]; at most 30 categories,
//                                          the one set longest ago is evicted first
//   "kSelectionSegmentedControlIndexKey"   the view-mode number last seen
//   "kLocationHistoryIndexKey"             the saved locations, newest first, at most 4; each the keyed
//                                          archive of a VDSearchSelectorLocationHistory
//
// Every change goes to memory and is then written whole under its key; callers call synchronyze() after
// their writes. Indices passed to the history operations must name an existing entry (a wrong one is
// reported with assertionFailure and changes nothing). Main loop only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Objects/Object.h"
#include "VDSearch/LocationFilter/VDSearchSelectorLocationHistory.h"

inline const std::string kSearchSelectionByCategoryIndexKey = "kSearchSelectionByCategoryIndexKey";
inline const std::string kSelectionSegmentedControlIndexKey = "kSelectionSegmentedControlIndexKey";
inline const std::string kLocationHistoryIndexKey = "kLocationHistoryIndexKey";

class VDSearchUserDefaultService : public platform::Object {
  VD_OBJECT(VDSearchUserDefaultService)

 public:
  static constexpr std::size_t kMaxCategories = 30;
  static constexpr std::size_t kMaxLocations = 4;
  static constexpr int64_t kFrontIndex = -1;

  VDSearchUserDefaultService() = default;
  static platform::Ref<VDSearchUserDefaultService> sharedServiceInstance();
  // Reads what is stored.
  static platform::Ref<VDSearchUserDefaultService> initUserDefault();

  void addPreferedViewModeToCategory(int64_t viewMode, const std::string& categoryId);
  // The stored [mode, date] pair of the category, or nothing.
  std::optional<platform::PropertyValue::Array> preferedViewMode(const std::string& categoryId) const;
  void removeEarlierCategory();
  void addLastSeenView(int64_t viewMode);
  std::optional<int64_t> lastSeenViewMode() const;

  // At the front; with an index (not -1) in place of that entry, else dropping the oldest of 4.
  void addLocationHistoryReplacingIndex(const platform::Ref<VDSearchSelectorLocationHistory>& history, int64_t index);
  void editLocationHistoryAtIndex(const platform::Ref<VDSearchSelectorLocationHistory>& history, int64_t index);
  void removeLocationHistoryAtIndex(int64_t index);
  // Decoded from storage on each call; undecodable entries are left out.
  std::vector<platform::Ref<VDSearchSelectorLocationHistory>> locationsHistory() const;
  void synchronyze();

 private:
  bool isHistoryIndex(int64_t index) const;
  void writeViewModes();
  void writeHistory();

  platform::PropertyValue::Dictionary viewModesDictionary_;
  std::vector<std::string> locationHistoryArray_;
};
