#include "VDVIP/Tracking/VDVIPKeltodataTrackBuilder.h"

#include "Foundation/Testing/Reset.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackModel.h"

VD_REGISTER_CLASS(VDVIPKeltodataTrackBuilder, Object);

platform::Ref<VDVIPKeltodataTrackBuilder> VDVIPKeltodataTrackBuilder::sharedInstance() {
  static platform::SharedInstance<VDVIPKeltodataTrackBuilder> instance("VDVIPKeltodataTrackBuilder");
  return instance.get();
}

const platform::json::Value* VDVIPKeltodataTrackBuilder::eventDataValueForKey(const std::string& key) const {
  return eventData_.if_contains(key);
}

void VDVIPKeltodataTrackBuilder::setEventDataValueForKey(const std::optional<platform::json::Value>& value,
                                                         const std::string& key) {
  if (!value || value->is_null()) {
    eventData_.erase(key);
    return;
  }
  eventData_[key] = *value;
}

void VDVIPKeltodataTrackBuilder::removeEventDataValueForKey(const std::string& key) { eventData_.erase(key); }

platform::Ref<VDKeltodataTrackBuilder> VDVIPKeltodataTrackBuilder::buildTrackViewWithPath(const std::string& path) {
  auto builder = VDKeltodata::trackViewWithPath(path);
  addEventDataToBuilder(builder);
  return builder;
}

platform::Ref<VDKeltodataTrackBuilder> VDVIPKeltodataTrackBuilder::buildTrackEventWithPath(const std::string& path) {
  auto builder = VDKeltodata::trackEventWithPath(path);
  addEventDataToBuilder(builder);
  return builder;
}

void VDVIPKeltodataTrackBuilder::addEventDataToBuilder(const platform::Ref<VDKeltodataTrackBuilder>& builder) const {
  if (!builder || !builder->mTrack()) return;
  for (const auto& entry : eventData_) builder->mTrack()->eventData[entry.key()] = entry.value();
}

void VDVIPKeltodataTrackerHelper::setBillboardClickedPosition(const std::optional<platform::json::Value>& position) {
  VDVIPKeltodataTrackBuilder::sharedInstance()->setEventDataValueForKey(position, billboardClickedPositionKey());
}

void VDVIPKeltodataTrackerHelper::setBillboardClickedPositionToBuilder(
    const std::optional<platform::json::Value>& position, const platform::Ref<VDKeltodataTrackBuilder>& builder) {
  if (!builder || !builder->mTrack() || !position || position->is_null()) return;
  builder->mTrack()->eventData[billboardClickedPositionKey()] = *position;
}

void VDVIPKeltodataTrackerHelper::clearBillboardClickedPosition() {
  VDVIPKeltodataTrackBuilder::sharedInstance()->removeEventDataValueForKey(billboardClickedPositionKey());
}
