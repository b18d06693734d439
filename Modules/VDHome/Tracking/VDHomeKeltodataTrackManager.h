#pragma once
// First-party events of the home module, all through the shared tracker (VDKeltodata):
//
//   trackSelectionEvent(section, position, id)   "/home/tap" {"section", "position", "tag_id"}
//   trackEventWithPath(path)                     the path, no data
//   trackEventWithPathAndItemId(path, itemId)    the path, {"item_id"}
//
// Class operations only; main loop.

#include <cstdint>
#include <optional>
#include <string>

inline const std::string kVDHomeTapPath = "/home/tap";

class VDHomeKeltodataTrackManager {
 public:
  static void trackSelectionEvent(const std::optional<std::string>& sectionId, int64_t position,
                                  const std::optional<std::string>& elementId);
  static void trackEventWithPath(const std::string& path);
  static void trackEventWithPathAndItemId(const std::string& path, const std::optional<std::string>& itemId);
};
