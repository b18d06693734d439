#pragma once
// What the rating manager needs of its event store and prompt status (VDAppRatingStatusDAO is the one in use).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"
#include "VDAppRater/model/status/VDAppRatingStatus.h"

// One stored occurrence of a named event.
class VDAppRatingTrack : public platform::Object {
  VD_OBJECT(VDAppRatingTrack)

 public:
  int64_t rowId = 0;
  std::string trackIdentifier;
  platform::Date trackDateCreated{};
};

class VDAppRatingStatusDAOProtocol : public platform::Object {
  VD_OBJECT(VDAppRatingStatusDAOProtocol)

 public:
  virtual void setName(const std::string& name) = 0;
  virtual const std::string& name() const = 0;
  virtual platform::Ref<VDAppRatingStatus> getStatus() = 0;
  virtual bool saveStatus() = 0;
  virtual void resetStatus() = 0;
  virtual platform::Ref<VDAppRatingTrack> insertNewTrackWithIdentifierWithDate(
      const std::string& identifier, const std::optional<platform::Date>& date) = 0;
  virtual void deleteTracksOlderThan(platform::Date date) = 0;
  virtual std::map<std::string, int64_t> getIdentifierCounters() = 0;
  virtual std::optional<std::vector<platform::Ref<VDAppRatingTrack>>> getAllTracks() = 0;
  virtual void deletePersistentObject() = 0;
};
