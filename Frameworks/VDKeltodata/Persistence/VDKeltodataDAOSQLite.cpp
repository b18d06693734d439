#include "VDKeltodata/Persistence/VDKeltodataDAOSQLite.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Json/Json.h"
#include "VDKeltodata/Tracker/VDKeltodataConstants.h"

VD_REGISTER_ABSTRACT_CLASS(VDKeltodataDAOSQLite, Object);

namespace {

const char* const kCategory = "keltodata";

const char* const kCreateTracksSQL =
    "CREATE TABLE IF NOT EXISTS pending_tracks (id integer primary key autoincrement, time long, "
    "sdkversion text, secure integer, retry integer, data text, stream text)";
const char* const kCreateMetadataSQL = "CREATE TABLE IF NOT EXISTS metadata (config text, value text)";
const char* const kInsertVersionSQL = "INSERT INTO metadata (config, value) VALUES ('version', ?1)";
const char* const kCreateIndexSQL =
    "CREATE INDEX IF NOT EXISTS pending_tracks_stream_time ON pending_tracks (stream, time, id); "
    "CREATE INDEX IF NOT EXISTS pending_tracks_time ON pending_tracks (time)";
const char* const kReadVersionSQL = "SELECT value FROM metadata WHERE config = 'version'";
const char* const kInsertSQL =
    "INSERT INTO pending_tracks (time, sdkversion, secure, retry, data, stream) VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
const char* const kCountSQL = "SELECT count(*) FROM pending_tracks";
const char* const kCountStreamSQL = "SELECT count(*) FROM pending_tracks WHERE stream = ?1";
const char* const kReadStreamSQL =
    "SELECT id, data, stream, retry FROM pending_tracks WHERE stream = ?1 ORDER BY time ASC, id ASC LIMIT ?2";
// Written as two ranges (and the rows without a stream) so that the index serves it.
const char* const kReadOtherStreamsSQL =
    "SELECT id, data, stream, retry FROM pending_tracks WHERE stream < ?1 OR stream > ?1 OR stream IS NULL "
    "ORDER BY time ASC, id ASC LIMIT ?2";
const char* const kReadSequenceSQL =
    "SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = 'pending_tracks'), 0), "
    "coalesce((SELECT max(id) FROM pending_tracks), 0))";
const char* const kWriteSequenceSQL = "INSERT INTO sqlite_sequence (name, seq) VALUES ('pending_tracks', ?1)";
const char* const kDeleteSQL = "DELETE FROM pending_tracks WHERE id = ?1";
const char* const kRetrySQL = "UPDATE pending_tracks SET retry = retry + 1 WHERE id = ?1";
const char* const kDeleteOlderSQL = "DELETE FROM pending_tracks WHERE time < ?1";
const char* const kShrinkSQL =
    "DELETE FROM pending_tracks WHERE id IN (SELECT id FROM pending_tracks ORDER BY id ASC LIMIT ?1)";

std::string errorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "no database"; }

// Resets a cached statement when the operation that used it ends.
struct StatementUse {
  sqlite3_stmt* stmt;
  explicit StatementUse(sqlite3_stmt* s) : stmt(s) {}
  ~StatementUse() {
    if (stmt) {
      sqlite3_reset(stmt);
      sqlite3_clear_bindings(stmt);
    }
  }
};

int64_t fileSize(const std::filesystem::path& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  return ec ? 0 : static_cast<int64_t>(size);
}

}  // namespace

VDKeltodataDAOSQLite::VDKeltodataDAOSQLite(const std::string& name)
    : documentsDirectory_(platform::files::documentsDirectory()), databaseFilename_(name) {
  validName_ = platform::files::isPlainFileName(name);
  databasePath_ = documentsDirectory_ / (validName_ ? name : std::string("invalid"));
  if (!validName_) platform::log::error(kCategory, "Refusing a keltodata database name that is not a plain file name");
}

VDKeltodataDAOSQLite::~VDKeltodataDAOSQLite() { close(); }

const std::string& VDKeltodataDAOSQLite::sdkVersion() {
  static const std::string version = [] {
    auto bundle = VD_LIBRARY_BUNDLE();
    if (auto value = bundle->objectForInfoDictionaryKey("CFBundleShortVersionString")) {
      if (auto text = value->get<std::string>()) return *text;
    }
    return std::string("1.0.0");
  }();
  return version;
}

void VDKeltodataDAOSQLite::close() {
  for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
  statements_.clear();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void VDKeltodataDAOSQLite::removeFiles() {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::filesystem::remove(databasePath_.string() + suffix, ec);
  }
}

bool VDKeltodataDAOSQLite::openConnection() {
  int rc = sqlite3_open_v2(databasePath_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    platform::log::error(kCategory, "Failed to open/create keltodata database");
    close();
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  return true;
}

bool VDKeltodataDAOSQLite::execute(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    platform::log::error(kCategory, std::string("DB Error executing keltodata query: ") + (message ? message : ""));
    sqlite3_free(message);
    return false;
  }
  return true;
}

// No upgrade is needed only when the version query yields exactly one row holding "2.0".
bool VDKeltodataDAOSQLite::checkUpgradeNeeded() {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, kReadVersionSQL, -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return true;
  }
  int rows = 0;
  bool matches = false;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    ++rows;
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    matches = sqlite3_column_count(stmt) == 1 && text && kDatabaseVersion == text;
  }
  sqlite3_finalize(stmt);
  return rc != SQLITE_DONE || rows != 1 || !matches;
}

bool VDKeltodataDAOSQLite::createTables() {
  if (!execute("BEGIN IMMEDIATE")) return false;
  bool ok = true;
  if (sqlite3_exec(db_, kCreateTracksSQL, nullptr, nullptr, nullptr) != SQLITE_OK) {
    platform::log::error(kCategory, "Failed to create keltodata pending_tracks table");
    ok = false;
  }
  if (ok) {
    sqlite3_stmt* stmt = nullptr;
    ok = sqlite3_exec(db_, kCreateMetadataSQL, nullptr, nullptr, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, kInsertVersionSQL, -1, &stmt, nullptr) == SQLITE_OK &&
         sqlite3_bind_text(stmt, 1, kDatabaseVersion.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
         sqlite3_step(stmt) == SQLITE_DONE && sqlite3_last_insert_rowid(db_) >= 1;
    sqlite3_finalize(stmt);
    if (!ok) platform::log::error(kCategory, "Failed to create keltodata pending_tracks table");
  }
  if (!ok) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  return execute("COMMIT");
}

bool VDKeltodataDAOSQLite::open() {
  if (db_) return true;
  if (!validName_) return false;
  std::error_code ec;
  std::filesystem::create_directories(documentsDirectory_, ec);
  bool existed = std::filesystem::exists(databasePath_, ec);
  if (!openConnection()) return false;
  if (existed && checkUpgradeNeeded()) {
    platform::log::warning(kCategory, "Rebuilding the keltodata database: its schema version is not " +
                                          kDatabaseVersion + " or it cannot be read");
    close();
    removeFiles();
    existed = false;
    if (!openConnection()) return false;
  }
  // WAL keeps readers and the writer apart and makes each commit one append; NORMAL sync keeps every commit
  // atomic across a crash (a power loss may lose the last commits, never half of one).
  sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  sqlite3_exec(db_, "PRAGMA journal_size_limit=0", nullptr, nullptr, nullptr);
  if (!existed && !createTables()) {
    close();
    return false;
  }
  sqlite3_exec(db_, kCreateIndexSQL, nullptr, nullptr, nullptr);
  return true;
}

sqlite3_stmt* VDKeltodataDAOSQLite::statement(const char* sql, bool read) {
  if (!open()) return nullptr;
  auto found = statements_.find(sql);
  if (found != statements_.end()) return found->second;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    platform::log::error(kCategory, std::string(read ? " DB Error opening keltodata database "
                                                     : "DB Error opening keltodata database ") +
                                        errorText(db_));
    sqlite3_finalize(stmt);
    return nullptr;
  }
  statements_[sql] = stmt;
  return stmt;
}

namespace {

// Steps a write statement once; the last inserted row id after success, 0 after a failure.
int64_t stepWrite(sqlite3* db, sqlite3_stmt* stmt) {
  if (sqlite3_step(stmt) != SQLITE_DONE) {
    platform::log::error(kCategory, std::string("DB Error executing keltodata query: ") + sqlite3_errmsg(db));
    return -1;
  }
  return sqlite3_last_insert_rowid(db);
}

}  // namespace

int64_t VDKeltodataDAOSQLite::insertTrackWithDateToStream(const VDKeltodataTrackModel& track,
                                                          const std::optional<platform::Date>& date,
                                                          const std::string& stream) {
  auto stmt = statement(kInsertSQL, false);
  if (!stmt) return 0;
  StatementUse use(stmt);
  // The texts outlive the step (the statement is reset before they go), so SQLite need not copy them.
  auto data = track.toString();
  const auto& version = sdkVersion();
  sqlite3_bind_int64(stmt, 1, date ? VDKeltodataMillisSince1970(*date) : 0);
  sqlite3_bind_text(stmt, 2, version.c_str(), static_cast<int>(version.size()), SQLITE_STATIC);
  sqlite3_bind_int(stmt, 3, track.secure ? 1 : 0);
  sqlite3_bind_int64(stmt, 4, track.retry);
  sqlite3_bind_text(stmt, 5, data.c_str(), static_cast<int>(data.size()), SQLITE_STATIC);
  sqlite3_bind_text(stmt, 6, stream.c_str(), static_cast<int>(stream.size()), SQLITE_STATIC);
  auto id = stepWrite(db_, stmt);
  if (id <= 0) return 0;
  lastIdGiven_ = std::max(lastIdGiven_, id);
  return id;
}

std::vector<int64_t> VDKeltodataDAOSQLite::insertTracks(const std::vector<PendingInsert>& tracks) {
  if (tracks.size() == 1) return {insertTrackWithDateToStream(*tracks[0].track, tracks[0].date, tracks[0].stream)};
  std::vector<int64_t> ids(tracks.size(), 0);
  if (tracks.empty() || !open() || !execute("BEGIN IMMEDIATE")) return ids;
  for (size_t i = 0; i < tracks.size(); ++i) {
    ids[i] = insertTrackWithDateToStream(*tracks[i].track, tracks[i].date, tracks[i].stream);
  }
  if (!execute("COMMIT")) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    std::fill(ids.begin(), ids.end(), 0);
  }
  return ids;
}

uint64_t VDKeltodataDAOSQLite::getTrackCount() {
  auto stmt = statement(kCountSQL, true);
  if (!stmt) return 0;
  StatementUse use(stmt);
  return sqlite3_step(stmt) == SQLITE_ROW ? static_cast<uint64_t>(sqlite3_column_int64(stmt, 0)) : 0;
}

uint64_t VDKeltodataDAOSQLite::getTrackCountForStream(const std::string& stream) {
  auto stmt = statement(kCountStreamSQL, true);
  if (!stmt) return 0;
  StatementUse use(stmt);
  sqlite3_bind_text(stmt, 1, stream.c_str(), static_cast<int>(stream.size()), SQLITE_TRANSIENT);
  return sqlite3_step(stmt) == SQLITE_ROW ? static_cast<uint64_t>(sqlite3_column_int64(stmt, 0)) : 0;
}

namespace {

void setReadError(platform::Error* error, const std::string& reason) {
  if (error) *error = platform::Error(kKeltodataDAOErrorDomain, 1, reason);
}

}  // namespace

VDKeltodataTrackPool VDKeltodataDAOSQLite::readPool(const char* sql, uint64_t limit, const std::string& stream,
                                                    platform::Error* error) {
  VDKeltodataTrackPool pool;
  std::vector<int64_t> unreadable;
  {
    auto stmt = statement(sql, true);
    if (!stmt) {
      setReadError(error, "The keltodata database cannot be opened");
      return pool;
    }
    StatementUse use(stmt);
    sqlite3_bind_text(stmt, 1, stream.c_str(), static_cast<int>(stream.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(stmt, 2, limit == 0 ? -1 : static_cast<int64_t>(limit));
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      auto id = sqlite3_column_int64(stmt, 0);
      auto data = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
      auto parsed = platform::json::parse(data ? std::string_view(data) : std::string_view());
      if (!parsed || !parsed->is_object()) {
        unreadable.push_back(id);
        continue;
      }
      auto entry = std::make_shared<VDKeltodataTrackInPool>();
      entry->databaseId = id;
      entry->track = std::move(parsed->as_object());
      auto streamText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
      entry->streamName = streamText ? streamText : "";
      entry->retry = sqlite3_column_int64(stmt, 3);
      entry->track["sequential_id"] = entry->databaseId;
      entry->track["retry"] = entry->retry;
      pool.push_back(std::move(entry));
    }
    if (rc != SQLITE_DONE) {
      platform::log::error(kCategory, std::string("DB Error executing keltodata query: ") + errorText(db_));
      setReadError(error, errorText(db_));
      return {};
    }
  }
  // A row that does not hold a JSON object can never be sent: it is dropped, not handed on.
  for (auto id : unreadable) {
    platform::log::error(kCategory, "Dropping keltodata track " + std::to_string(id) + ": its data is not JSON");
    if (!deleteTrack(id)) platform::log::error(kCategory, "Could not drop keltodata track " + std::to_string(id));
  }
  return pool;
}

VDKeltodataTrackPool VDKeltodataDAOSQLite::getTracksForPoolOrderedAscendingWithLimitFromStreamWithError(
    bool, uint64_t limit, const std::string& stream, platform::Error* error) {
  return readPool(kReadStreamSQL, limit, stream, error);
}

VDKeltodataTrackPool VDKeltodataDAOSQLite::getStreamTracksForPoolOrderedAscendingWithLimitWithOutStreamWithError(
    bool, uint64_t limit, const std::string& stream, platform::Error* error) {
  return readPool(kReadOtherStreamsSQL, limit, stream, error);
}

// Runs a write that takes one integer; false when it could not be prepared or did not complete.
bool VDKeltodataDAOSQLite::runWrite(const char* sql, int64_t value) {
  auto stmt = statement(sql, false);
  if (!stmt) return false;
  StatementUse use(stmt);
  sqlite3_bind_int64(stmt, 1, value);
  return stepWrite(db_, stmt) >= 0;
}

bool VDKeltodataDAOSQLite::deleteTrack(int64_t databaseId) { return runWrite(kDeleteSQL, databaseId); }

bool VDKeltodataDAOSQLite::deleteTracksWithIds(const std::vector<int64_t>& databaseIds) {
  if (databaseIds.empty()) return true;
  if (databaseIds.size() == 1) return deleteTrack(databaseIds.front());
  if (!open() || !execute("BEGIN IMMEDIATE")) return false;
  bool ok = true;
  for (auto id : databaseIds) ok = ok && deleteTrack(id);
  if (ok && execute("COMMIT")) return true;
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool VDKeltodataDAOSQLite::incrementRetries(int64_t databaseId) { return runWrite(kRetrySQL, databaseId); }

void VDKeltodataDAOSQLite::deleteTracksOlderThan(platform::Date date) {
  if (auto stmt = statement(kDeleteOlderSQL, false)) {
    StatementUse use(stmt);
    sqlite3_bind_int64(stmt, 1, VDKeltodataMillisSince1970(date));
    stepWrite(db_, stmt);
  }
}

int64_t VDKeltodataDAOSQLite::shrinkTracks(uint64_t count) {
  auto size = getStorageSize();
  if (size <= maxDatabaseSize_) return 0;
  // File and log together may count rows twice (once in the log, once in the file): fold the log into the
  // file and look again before removing anything.
  if (open()) sqlite3_exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  size = getStorageSize();
  if (size <= maxDatabaseSize_) return 0;
  if (auto stmt = statement(kShrinkSQL, false)) {
    StatementUse use(stmt);
    sqlite3_bind_int64(stmt, 1, static_cast<int64_t>(count));
    stepWrite(db_, stmt);
  }
  if (db_) {
    execute("VACUUM;");
    // Give the log's pages back as well, so the size on disk really drops.
    sqlite3_exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  }
  return size;
}

int64_t VDKeltodataDAOSQLite::lastRowId() {
  if (!open()) return 0;
  sqlite3_stmt* stmt = nullptr;
  int64_t last = 0;
  if (sqlite3_prepare_v2(db_, kReadSequenceSQL, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
    last = sqlite3_column_int64(stmt, 0);
  }
  sqlite3_finalize(stmt);
  return last;
}

void VDKeltodataDAOSQLite::deleteTracks() {
  // The new file goes on from the old sequence: an answer to a batch sent before the reset must not delete
  // the tracks stored after it.
  auto last = std::max(lastRowId(), lastIdGiven_);
  close();
  removeFiles();
  if (!open() || last <= 0) return;
  lastIdGiven_ = last;
  if (!runWrite(kWriteSequenceSQL, last)) {
    platform::log::error(kCategory, "Could not carry the keltodata row ids over the reset");
  }
}

int64_t VDKeltodataDAOSQLite::getStorageSize() {
  std::error_code ec;
  if (!std::filesystem::exists(databasePath_, ec)) return 0;
  return fileSize(databasePath_) + fileSize(databasePath_.string() + "-wal");
}
