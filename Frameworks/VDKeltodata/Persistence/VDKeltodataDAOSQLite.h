#pragma once
// The tracker's pending tracks in one SQLite file, "<documents>/<name>" (no extension).
//
// Tables: "pending_tracks" (id integer primary key autoincrement, time long (ms since 1970), sdkversion text,
// secure integer, retry integer, data text (the track's JSON), stream text) and "metadata" (config text,
// value text) holding the row ("version", kDatabaseVersion). Row ids come from the table's AUTOINCREMENT
// sequence, which deleteTracks() carries over into the new file, so an id is never given twice. A file whose version
// row is not exactly "2.0", or that is not a readable database, is replaced by an empty store when the store opens.
//
// One connection stays open for the store's life (WAL journal, prepared statements kept); it is opened on
// the first operation, so making the store costs no I/O. Every change is one transaction, and every value
// is a bound parameter. The size is the database file plus its write-ahead log as the file system reports
// them; the size limit first folds the log into the file, so rows are not counted twice. Not thread-safe:
// the tracker runs every operation on its serial queue.

#include <map>
#include <string>

#include "Foundation/Files/Files.h"
#include "VDKeltodata/Persistence/VDKeltodataDAO.h"

// The domain of the error a failed read gives (code 1: the store could not be read).
inline const std::string kKeltodataDAOErrorDomain = "VDKeltodataDAOErrorDomain";

struct sqlite3;
struct sqlite3_stmt;

class VDKeltodataDAOSQLite : public VDKeltodataDAO {
  VD_OBJECT(VDKeltodataDAOSQLite)

 public:
  // 10 MiB.
  static constexpr int64_t kDefaultMaxDatabaseSize = 10485760;

  // initWithName: the store's file name (a plain file name; any other name leaves the store unusable).
  explicit VDKeltodataDAOSQLite(const std::string& name);
  ~VDKeltodataDAOSQLite() override;

  const platform::files::Path& documentsDirectory() const { return documentsDirectory_; }
  const std::string& databaseFilename() const { return databaseFilename_; }
  const platform::files::Path& databasePath() const { return databasePath_; }
  int64_t maxDatabaseSize() const { return maxDatabaseSize_; }
  void setMaxDatabaseSize(int64_t bytes) { maxDatabaseSize_ = bytes; }

  // Opens the file when it is not open yet (creating or rebuilding it as needed); false when it cannot.
  bool open();
  // Closes the connection; the next operation opens it again.
  void close();

  // The tracker library's version, written into every row.
  static const std::string& sdkVersion();

  int64_t insertTrackWithDateToStream(const VDKeltodataTrackModel& track, const std::optional<platform::Date>& date,
                                      const std::string& stream) override;
  // All in one transaction (a crash keeps all or none of them).
  std::vector<int64_t> insertTracks(const std::vector<PendingInsert>& tracks) override;
  uint64_t getTrackCount() override;
  uint64_t getTrackCountForStream(const std::string& stream) override;
  VDKeltodataTrackPool getTracksForPoolOrderedAscendingWithLimitFromStreamWithError(bool ascending, uint64_t limit,
                                                                                    const std::string& stream,
                                                                                    platform::Error* error) override;
  VDKeltodataTrackPool getStreamTracksForPoolOrderedAscendingWithLimitWithOutStreamWithError(
      bool ascending, uint64_t limit, const std::string& stream, platform::Error* error) override;
  [[nodiscard]] bool deleteTrack(int64_t databaseId) override;
  [[nodiscard]] bool deleteTracksWithIds(const std::vector<int64_t>& databaseIds) override;
  [[nodiscard]] bool incrementRetries(int64_t databaseId) override;
  void deleteTracksOlderThan(platform::Date date) override;
  int64_t shrinkTracks(uint64_t count) override;
  void deleteTracks() override;
  int64_t getStorageSize() override;

 private:
  bool openConnection();
  bool checkUpgradeNeeded();
  bool createTables();
  void removeFiles();
  sqlite3_stmt* statement(const char* sql, bool read);
  bool execute(const char* sql);
  VDKeltodataTrackPool readPool(const char* sql, uint64_t limit, const std::string& stream, platform::Error* error);
  bool runWrite(const char* sql, int64_t value);
  int64_t lastRowId();

  platform::files::Path documentsDirectory_;
  std::string databaseFilename_;
  platform::files::Path databasePath_;
  int64_t maxDatabaseSize_ = kDefaultMaxDatabaseSize;
  bool validName_ = false;
  // The highest row id this store has given (kept across a reset whose old file could not be read).
  int64_t lastIdGiven_ = 0;
  sqlite3* db_ = nullptr;
  std::map<const char*, sqlite3_stmt*> statements_;
};
