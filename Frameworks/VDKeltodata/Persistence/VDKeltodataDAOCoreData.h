#pragma once
// The object-store variant of the pending-track store. Nothing in the tracker selects it (the tracker always
// uses VDKeltodataDAOSQLite); it is kept as a second implementation. One object per track in the entity
// "VDKeltodataTrack" (dateCreated, identifier, sdkversion (always ""), priority, secure, retry, data = the
// track's JSON) of the SQLite file "<documents>/<name>.sqlite". It knows no streams and no size limit, and
// identifies tracks by object ids.
//
// Opening (on first use): a file that cannot be opened as this store is deleted and made again once; when
// that fails too, the store stays unusable for the run (every operation does nothing) and the user is told
// with an alert whose texts are the app's localised strings "DATABASE_NOT_RECOVER_DELETE_DATABASE_TITLE",
// "..._MSG" and "..._BUTTON". A failed save is logged ("Whoops, couldn't save: ...") and not reported.
// Safe from any thread (one lock).

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "Foundation/Files/Files.h"
#include "VDKeltodata/Persistence/VDKeltodataDAO.h"

struct sqlite3;

using VDKeltodataObjectId = int64_t;

class VDKeltodataDAOCoreData : public platform::Object {
  VD_OBJECT(VDKeltodataDAOCoreData)

 public:
  // initWithName: keeps the name (a plain file name, else the store is unusable) and opens the store.
  explicit VDKeltodataDAOCoreData(const std::string& name);
  ~VDKeltodataDAOCoreData() override;

  const std::string& name() const { return name_; }
  platform::files::Path persistentStoreFilePath() const;
  static platform::files::Path applicationDocumentsDirectory();
  static std::string getTrackClass() { return "VDKeltodataTrack"; }
  // True while the store is open and usable.
  bool isOpen();

  uint64_t getTrackCount();
  void deleteTracksOlderThan(platform::Date date);
  // The new object's id; nothing when the store is not open or the save failed.
  std::optional<VDKeltodataObjectId> insertTrackWithDate(const VDKeltodataTrackModel& track, platform::Date date);
  // Sorted by dateCreated (ascending when the flag is set), at most `limit` (all for 0). An object whose data
  // does not read as a JSON object gives an entry with an empty track.
  VDKeltodataTrackPool getTracksForPoolOrderedAscendingWithLimitWithError(bool ascending, uint64_t limit,
                                                                          platform::Error* error);
  std::optional<std::string> getObjectParameterStringForId(VDKeltodataObjectId objectId);
  // True when the object existed and its deletion was saved.
  bool deleteObject(VDKeltodataObjectId objectId);
  // Removes the store file; the next operation makes a new, empty store.
  void deletePersistentObject();

 private:
  bool openLocked();
  bool addStoreLocked();
  void closeLocked();
  void showUnrecoverableAlert();

  std::mutex mutex_;
  std::string name_;
  bool validName_ = false;
  bool unrecoverable_ = false;
  sqlite3* db_ = nullptr;
};
