#include "VDHome/Tracking/VDHomeKeltodataTrackManager.h"

#include "VDKeltodata/Tracker/VDKeltodata.h"

void VDHomeKeltodataTrackManager::trackSelectionEvent(const std::optional<std::string>& sectionId, int64_t position,
                                                      const std::optional<std::string>& elementId) {
  // The three keys are always sent, empty when a value is missing.
  auto track = VDKeltodata::trackEventWithPath(kVDHomeTapPath);
  track->withDataForKey(boost::json::value(sectionId.value_or("")), "section")
      .withIntegerForKey(position, "position")
      .withDataForKey(boost::json::value(elementId.value_or("")), "tag_id");
  track->send();
}

void VDHomeKeltodataTrackManager::trackEventWithPath(const std::string& path) {
  VDKeltodata::trackEventWithPath(path)->send();
}

void VDHomeKeltodataTrackManager::trackEventWithPathAndItemId(const std::string& path,
                                                              const std::optional<std::string>& itemId) {
  auto track = VDKeltodata::trackEventWithPath(path);
  if (itemId) track->withDataForKey(boost::json::value(*itemId), "item_id");
  track->send();
}
