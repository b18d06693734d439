#pragma once
// The tracker's store of pending tracks, as the tracker, the sender and the statistics use it. Every
// operation runs on the tracker's work queue; a store needs no lock of its own. Failures are logged; reads
// then give 0 or nothing (and fill the error when the caller passes one), inserts give row id 0, and deletes
// and retry counts answer false.
//
// Row ids are never reused, also across deleteTracks(): an answer to a batch sent before a reset names ids
// that no track stored since can have.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Errors/Error.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackInPool.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackModel.h"

using VDKeltodataTrackPool = std::vector<platform::Ref<VDKeltodataTrackInPool>>;

class VDKeltodataDAO : public platform::Object {
 public:
  // insertTrack:withDate:toStream: the new row id, 0 on failure. No date stores time 0.
  virtual int64_t insertTrackWithDateToStream(const VDKeltodataTrackModel& track,
                                              const std::optional<platform::Date>& date, const std::string& stream) = 0;
  // Several tracks at once, each with its date and stream, in order; the row ids (0 for a failed insert).
  // A store may write them in one transaction; by default each is inserted on its own.
  struct PendingInsert {
    platform::Ref<VDKeltodataTrackModel> track;
    std::optional<platform::Date> date;
    std::string stream;
  };
  virtual std::vector<int64_t> insertTracks(const std::vector<PendingInsert>& tracks) {
    std::vector<int64_t> ids;
    for (const auto& t : tracks) ids.push_back(insertTrackWithDateToStream(*t.track, t.date, t.stream));
    return ids;
  }
  virtual uint64_t getTrackCount() = 0;
  virtual uint64_t getTrackCountForStream(const std::string& stream) = 0;
  // Tracks of `stream`, oldest first, at most `limit` (all for 0). The flag is not used. When the store cannot
  // be read the pool is empty and `error` (when given) says why; otherwise it is left alone.
  virtual VDKeltodataTrackPool getTracksForPoolOrderedAscendingWithLimitFromStreamWithError(bool ascending,
                                                                                            uint64_t limit,
                                                                                            const std::string& stream,
                                                                                            platform::Error* error) = 0;
  // The same for every stream but `stream`.
  virtual VDKeltodataTrackPool getStreamTracksForPoolOrderedAscendingWithLimitWithOutStreamWithError(
      bool ascending, uint64_t limit, const std::string& stream, platform::Error* error) = 0;
  // False when the store could not run the delete (a row that is not there is no failure).
  [[nodiscard]] virtual bool deleteTrack(int64_t databaseId) = 0;
  // Several rows at once (one transaction where the store can); by default one by one. False when any failed.
  [[nodiscard]] virtual bool deleteTracksWithIds(const std::vector<int64_t>& databaseIds) {
    bool ok = true;
    for (auto id : databaseIds) ok = deleteTrack(id) && ok;
    return ok;
  }
  // False when the store could not count the retry.
  [[nodiscard]] virtual bool incrementRetries(int64_t databaseId) = 0;
  virtual void deleteTracksOlderThan(platform::Date date) = 0;
  // Over the size limit: removes the `count` oldest rows, compacts, and answers the size before; else 0.
  virtual int64_t shrinkTracks(uint64_t count) = 0;
  // Deletes the store and makes it anew, empty.
  virtual void deleteTracks() = 0;
  virtual int64_t getStorageSize() = 0;
};
