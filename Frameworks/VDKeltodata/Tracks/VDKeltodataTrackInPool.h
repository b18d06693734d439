#pragma once
// One stored track as read back from the store: its row id, its JSON form (with "sequential_id" and "retry"
// added by the store), its stream and its count of failed sends.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"

class VDKeltodataTrackInPool : public platform::Object {
  VD_OBJECT(VDKeltodataTrackInPool)

 public:
  int64_t databaseId = 0;
  boost::json::object track;
  std::string streamName;
  int64_t retry = 0;
  // The object-store variant's id of the stored object (VDKeltodataDAOCoreData); unset for SQLite rows.
  std::optional<int64_t> objectIdSent;

  // `track` as compact UTF-8 JSON.
  std::string jsonPayload() const { return toString(false); }
  // `track` indented, one entry per line.
  std::string jsonPayloadPretty() const { return toString(true); }
  std::string toString(bool pretty) const;
};
