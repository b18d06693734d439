#pragma once
// One track: what the user saw (a view) or did (an event) at a path, with its event data, experiments and
// the device, application and user envelope. dictionary() is its JSON form, the unit the store keeps.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"

class VDKeltodataTrackModel : public platform::Object {
  VD_OBJECT(VDKeltodataTrackModel)

 public:
  // initWithType: ("view" or "event").
  explicit VDKeltodataTrackModel(std::string type = "event");
  // A copy whose dictionaries are the same values (the tracker stores the copy it was handed).
  platform::Ref<VDKeltodataTrackModel> copy() const;

  std::optional<std::string> identifier;   // "id": lower-case UUID, set by the envelope
  std::string type;                        // "type"
  std::optional<std::string> path;         // "path"
  std::optional<platform::Date> userTime;  // "user_time", "user_local_timestamp"
  bool secure = false;
  int64_t retry = 0;
  std::string priority = "NORMAL";
  boost::json::object device;
  boost::json::object user;
  boost::json::object application;
  boost::json::object eventData;
  boost::json::object experiments;  // experiment name → variant id
  std::optional<std::string> experimentsTimestamp;
  boost::json::object platformData;  // "platform"; its "mobile" entry is always `mobile`
  boost::json::object mobile;

  // addExperiment:withVariant:
  void addExperimentWithVariant(const std::string& name, const std::string& variantId);

  // The JSON form (see the table in the tracker's design).
  boost::json::object dictionary() const;
  // Compact UTF-8 JSON of dictionary().
  std::string toJson() const;
  std::string toString() const { return toJson(); }
  // userTime formatted by VDKeltodataUtils::formateDate; nothing without a user time.
  std::optional<std::string> userTimestamp() const;
  // Floor of userTime in milliseconds since 1970 (0 without a user time).
  int64_t userTimeInMillis() const;
};

// Floor of a date in milliseconds since 1970.
int64_t VDKeltodataMillisSince1970(platform::Date date);
