#pragma once
// The rating framework's state: the tracks (dated occurrences of named events) in a SQLite file, and the
// prompt status in the user defaults (VDAppRatingStatus).
//
//   auto dao = std::make_shared<VDAppRatingStatusDAO>();
//   dao->insertNewTrackWithIdentifierWithDate("SYI_POSTED_OK", std::nullopt);   // now
//   dao->deleteTracksOlderThan(cutOff);                                          // cut-off included
//   auto counts = dao->getIdentifierCounters();                                  // {"SYI_POSTED_OK": 1}
//
// Store: "<Documents>/<name>.sqlite" (name "VD_RATING_STATUS"), one table "VDAppRatingTrack"
// (trackIdentifier text, trackDateCreated real: seconds since 1970), both columns indexed. It opens on the
// first track operation. A file that will not open as the store is deleted and opened once more, silently;
// when that fails too, an alert with the "DATABASE_NOT_RECOVER_DELETE_DATABASE_*" texts shows on the main
// loop, and for the rest of the run tracks are not kept, fetches fail and the count map is empty.
// deletePersistentObject deletes the file; the next track operation opens a new, empty store.
//
// Not thread-safe: it lives on the rating manager's serial queue. Only getStatus takes a lock.

#include <mutex>

#include "Foundation/Files/Files.h"
#include "VDAppRater/dao/status/VDAppRatingStatusDAOProtocol.h"

struct sqlite3;

inline const std::string kVDAppRatingStatusStoreName = "VD_RATING_STATUS";

class VDAppRatingStatusDAO : public VDAppRatingStatusDAOProtocol {
  VD_OBJECT(VDAppRatingStatusDAO)

 public:
  VDAppRatingStatusDAO() = default;
  ~VDAppRatingStatusDAO() override;

  void setName(const std::string& name) override { name_ = name; }
  const std::string& name() const override { return name_; }

  // The status, loaded from the user defaults on first use and kept.
  platform::Ref<VDAppRatingStatus> getStatus() override;
  // Writes the loaded status (nothing when none was loaded); always true.
  bool saveStatus() override;
  // Removes the three keys and drops the loaded status.
  void resetStatus() override;

  // The new track, with `date` or now; returned even when it could not be saved.
  platform::Ref<VDAppRatingTrack> insertNewTrackWithIdentifierWithDate(
      const std::string& identifier, const std::optional<platform::Date>& date) override;
  // Deletes every track dated at or before `date`.
  void deleteTracksOlderThan(platform::Date date) override;
  // Identifier → number of its tracks; identifiers without tracks are absent.
  std::map<std::string, int64_t> getIdentifierCounters() override;
  // Every track in no particular order; nothing when the store cannot be read.
  std::optional<std::vector<platform::Ref<VDAppRatingTrack>>> getAllTracks() override;
  // Deletes the track; whether that was saved.
  bool deleteObject(const platform::Ref<VDAppRatingTrack>& track);
  void deletePersistentObject() override;

  platform::files::Path persistentStoreFilePath() const;
  static platform::files::Path applicationDocumentsDirectory();

 private:
  // The open store, opening it when needed; nullptr when it could not be opened.
  sqlite3* database();
  void close();

  std::string name_ = kVDAppRatingStatusStoreName;
  std::mutex statusMutex_;
  platform::Ref<VDAppRatingStatus> status_;
  sqlite3* db_ = nullptr;
  bool openFailed_ = false;
};
