#pragma once
// The item page's first-party tracks: one shared holder of the event data common to every item-page track
// (the billboard position the user came from), and the factory that starts view and event tracks with it.
// VDVIPKeltodataTrackerHelper puts that position in and takes it out. Main loop.
//
//   VDVIPKeltodataTrackBuilder::sharedInstance()->buildTrackEventWithPath("/vip/add_to_cart")
//       ->withDataForKey(itemId, "item_id").send();

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackBuilder.h"

class VDVIPKeltodataTrackBuilder : public platform::Object {
  VD_OBJECT(VDVIPKeltodataTrackBuilder)
 public:
  VDVIPKeltodataTrackBuilder() = default;
  static platform::Ref<VDVIPKeltodataTrackBuilder> sharedInstance();

  const platform::json::Object& eventData() const { return eventData_; }
  const platform::json::Value* eventDataValueForKey(const std::string& key) const;
  // An absent value leaves the key out (an earlier value is removed).
  void setEventDataValueForKey(const std::optional<platform::json::Value>& value, const std::string& key);
  void removeEventDataValueForKey(const std::string& key);

  platform::Ref<VDKeltodataTrackBuilder> buildTrackViewWithPath(const std::string& path);
  platform::Ref<VDKeltodataTrackBuilder> buildTrackEventWithPath(const std::string& path);
  // The common entries replace entries of the same key on the track.
  void addEventDataToBuilder(const platform::Ref<VDKeltodataTrackBuilder>& builder) const;

 private:
  platform::json::Object eventData_;
};

class VDVIPKeltodataTrackerHelper {
 public:
  static std::string billboardClickedPositionKey() { return "billboard_clicked_position"; }
  static void setBillboardClickedPosition(const std::optional<platform::json::Value>& position);
  static void setBillboardClickedPositionToBuilder(const std::optional<platform::json::Value>& position,
                                                   const platform::Ref<VDKeltodataTrackBuilder>& builder);
  static void clearBillboardClickedPosition();
};
