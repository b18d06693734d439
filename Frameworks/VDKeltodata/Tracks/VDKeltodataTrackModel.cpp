#include "VDKeltodata/Tracks/VDKeltodataTrackModel.h"

#include <chrono>

#include "Foundation/Json/Json.h"
#include "VDKeltodata/Tracks/VDKeltodataUtils.h"

VD_REGISTER_CLASS(VDKeltodataTrackModel, Object);

int64_t VDKeltodataMillisSince1970(platform::Date date) {
  return std::chrono::floor<std::chrono::milliseconds>(date.time_since_epoch()).count();
}

VDKeltodataTrackModel::VDKeltodataTrackModel(std::string type) : type(std::move(type)) {}

platform::Ref<VDKeltodataTrackModel> VDKeltodataTrackModel::copy() const {
  return std::make_shared<VDKeltodataTrackModel>(*this);
}

void VDKeltodataTrackModel::addExperimentWithVariant(const std::string& name, const std::string& variantId) {
  experiments[name] = variantId;
}

int64_t VDKeltodataTrackModel::userTimeInMillis() const { return userTime ? VDKeltodataMillisSince1970(*userTime) : 0; }

std::optional<std::string> VDKeltodataTrackModel::userTimestamp() const {
  return VDKeltodataUtils::formateDate(userTime);
}

boost::json::object VDKeltodataTrackModel::dictionary() const {
  boost::json::object d;
  d["type"] = type;
  if (identifier) d["id"] = *identifier;
  if (path) d["path"] = *path;
  if (userTime) {
    d["user_time"] = userTimeInMillis();
    if (auto stamp = userTimestamp()) d["user_local_timestamp"] = *stamp;
  }
  d["secure"] = secure;
  d["retry"] = retry;
  d["priority"] = priority;
  d["device"] = device;
  d["user"] = user;
  d["application"] = application;
  d["event_data"] = eventData;
  d["experiments"] = experiments;
  if (experimentsTimestamp) d["experiments_timestamp"] = *experimentsTimestamp;
  boost::json::object platformValue = platformData;
  platformValue["mobile"] = mobile;
  d["platform"] = std::move(platformValue);
  return d;
}

std::string VDKeltodataTrackModel::toJson() const { return platform::json::stringify(dictionary()); }
