#include "VDKeltodata/Persistence/VDKeltodataDAOCoreData.h"

#include <sqlite3.h>

#include <filesystem>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Alerts/AlertController.h"
#include "UI/Views/Window.h"

VD_REGISTER_ABSTRACT_CLASS(VDKeltodataDAOCoreData, Object);

namespace {

const char* const kCategory = "keltodata";
const char* const kCreateSQL =
    "CREATE TABLE IF NOT EXISTS VDKeltodataTrack (dateCreated real, identifier text, sdkversion text, "
    "priority text, secure integer, retry integer, data blob)";
// Every attribute, so that a file of another shape fails here.
const char* const kCheckSQL =
    "SELECT dateCreated, identifier, sdkversion, priority, secure, retry, data FROM VDKeltodataTrack LIMIT 0";

// A prepared statement that finalises itself.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
      sqlite3_finalize(stmt);
      stmt = nullptr;
    }
  }
  ~Statement() { sqlite3_finalize(stmt); }
  explicit operator bool() const { return stmt != nullptr; }
};

void logSaveFailure(sqlite3* db) {
  platform::log::error(kCategory, std::string("Whoops, couldn't save: ") + (db ? sqlite3_errmsg(db) : "no store"));
}

}  // namespace

VDKeltodataDAOCoreData::VDKeltodataDAOCoreData(const std::string& name)
    : name_(name), validName_(platform::files::isPlainFileName(name)) {
  std::lock_guard lock(mutex_);
  openLocked();
}

VDKeltodataDAOCoreData::~VDKeltodataDAOCoreData() {
  std::lock_guard lock(mutex_);
  closeLocked();
}

platform::files::Path VDKeltodataDAOCoreData::applicationDocumentsDirectory() {
  return platform::files::documentsDirectory();
}

platform::files::Path VDKeltodataDAOCoreData::persistentStoreFilePath() const {
  return applicationDocumentsDirectory() / ((validName_ ? name_ : std::string("invalid")) + ".sqlite");
}

void VDKeltodataDAOCoreData::closeLocked() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool VDKeltodataDAOCoreData::addStoreLocked() {
  auto path = persistentStoreFilePath();
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
      sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db_, kCreateSQL, nullptr, nullptr, nullptr) != SQLITE_OK || !Statement(db_, kCheckSQL)) {
    platform::log::error(kCategory, "Error persistent store coordinator");
    platform::log::error(kCategory, db_ ? sqlite3_errmsg(db_) : "cannot open the store");
    closeLocked();
    return false;
  }
  return true;
}

bool VDKeltodataDAOCoreData::openLocked() {
  if (db_) return true;
  if (!validName_ || unrecoverable_) return false;
  std::error_code ec;
  std::filesystem::create_directories(applicationDocumentsDirectory(), ec);
  if (addStoreLocked()) return true;
  auto path = persistentStoreFilePath();
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix, ec);
  if (addStoreLocked()) return true;
  platform::log::error(kCategory, "Error after error, cannot recover");
  unrecoverable_ = true;
  showUnrecoverableAlert();
  return false;
}

void VDKeltodataDAOCoreData::showUnrecoverableAlert() {
  platform::dispatchAsyncMain([] {
    auto bundle = platform::Bundle::main();
    auto alert = platform::AlertController::make(bundle->localizedString("DATABASE_NOT_RECOVER_DELETE_DATABASE_TITLE"),
                                                 bundle->localizedString("DATABASE_NOT_RECOVER_DELETE_DATABASE_MSG"));
    alert->addAction(platform::AlertAction::make(bundle->localizedString("DATABASE_NOT_RECOVER_DELETE_DATABASE_BUTTON"),
                                                 platform::AlertActionStyle::Cancel));
    auto window = platform::Window::keyWindow();
    auto top = window ? window->topMostViewController() : nullptr;
    if (top) top->presentViewController(alert, true);
  });
}

bool VDKeltodataDAOCoreData::isOpen() {
  std::lock_guard lock(mutex_);
  return openLocked();
}

uint64_t VDKeltodataDAOCoreData::getTrackCount() {
  std::lock_guard lock(mutex_);
  if (!openLocked()) return 0;
  Statement s(db_, "SELECT count(*) FROM VDKeltodataTrack");
  if (!s || sqlite3_step(s.stmt) != SQLITE_ROW) return 0;
  return static_cast<uint64_t>(sqlite3_column_int64(s.stmt, 0));
}

void VDKeltodataDAOCoreData::deleteTracksOlderThan(platform::Date date) {
  std::lock_guard lock(mutex_);
  if (!openLocked()) return;
  Statement s(db_, "DELETE FROM VDKeltodataTrack WHERE dateCreated < ?1");
  if (!s) return logSaveFailure(db_);
  sqlite3_bind_double(s.stmt, 1, platform::timeIntervalSince1970(date));
  if (sqlite3_step(s.stmt) != SQLITE_DONE) logSaveFailure(db_);
}

std::optional<VDKeltodataObjectId> VDKeltodataDAOCoreData::insertTrackWithDate(const VDKeltodataTrackModel& track,
                                                                               platform::Date date) {
  std::lock_guard lock(mutex_);
  if (!openLocked()) return std::nullopt;
  Statement s(db_,
              "INSERT INTO VDKeltodataTrack (dateCreated, identifier, sdkversion, priority, secure, retry, data) "
              "VALUES (?1, ?2, '', ?3, ?4, ?5, ?6)");
  if (!s) {
    logSaveFailure(db_);
    return std::nullopt;
  }
  auto data = track.toJson();
  sqlite3_bind_double(s.stmt, 1, platform::timeIntervalSince1970(date));
  if (track.identifier) {
    sqlite3_bind_text(s.stmt, 2, track.identifier->c_str(), -1, SQLITE_TRANSIENT);
  } else {
    sqlite3_bind_null(s.stmt, 2);
  }
  sqlite3_bind_text(s.stmt, 3, track.priority.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(s.stmt, 4, track.secure ? 1 : 0);
  sqlite3_bind_int64(s.stmt, 5, track.retry);
  sqlite3_bind_blob(s.stmt, 6, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(s.stmt) != SQLITE_DONE) {
    logSaveFailure(db_);
    return std::nullopt;
  }
  return sqlite3_last_insert_rowid(db_);
}

VDKeltodataTrackPool VDKeltodataDAOCoreData::getTracksForPoolOrderedAscendingWithLimitWithError(bool ascending,
                                                                                                uint64_t limit,
                                                                                                platform::Error*) {
  std::lock_guard lock(mutex_);
  VDKeltodataTrackPool pool;
  if (!openLocked()) return pool;
  Statement s(db_, ascending
                       ? "SELECT rowid, data FROM VDKeltodataTrack ORDER BY dateCreated ASC, rowid ASC LIMIT ?1"
                       : "SELECT rowid, data FROM VDKeltodataTrack ORDER BY dateCreated DESC, rowid DESC LIMIT ?1");
  if (!s) return pool;
  sqlite3_bind_int64(s.stmt, 1, limit == 0 ? -1 : static_cast<int64_t>(limit));
  while (sqlite3_step(s.stmt) == SQLITE_ROW) {
    auto entry = std::make_shared<VDKeltodataTrackInPool>();
    entry->objectIdSent = sqlite3_column_int64(s.stmt, 0);
    entry->databaseId = *entry->objectIdSent;
    auto bytes = static_cast<const char*>(sqlite3_column_blob(s.stmt, 1));
    auto size = static_cast<size_t>(sqlite3_column_bytes(s.stmt, 1));
    auto parsed = platform::json::parse(bytes ? std::string_view(bytes, size) : std::string_view());
    if (parsed && parsed->is_object()) entry->track = std::move(parsed->as_object());
    pool.push_back(std::move(entry));
  }
  return pool;
}

std::optional<std::string> VDKeltodataDAOCoreData::getObjectParameterStringForId(VDKeltodataObjectId objectId) {
  std::lock_guard lock(mutex_);
  if (!openLocked()) return std::nullopt;
  Statement s(db_, "SELECT data FROM VDKeltodataTrack WHERE rowid = ?1");
  if (!s) return std::nullopt;
  sqlite3_bind_int64(s.stmt, 1, objectId);
  if (sqlite3_step(s.stmt) != SQLITE_ROW) return std::nullopt;
  auto bytes = static_cast<const char*>(sqlite3_column_blob(s.stmt, 0));
  return std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(s.stmt, 0)));
}

bool VDKeltodataDAOCoreData::deleteObject(VDKeltodataObjectId objectId) {
  std::lock_guard lock(mutex_);
  if (!openLocked()) return false;
  Statement s(db_, "DELETE FROM VDKeltodataTrack WHERE rowid = ?1");
  if (!s) return false;
  sqlite3_bind_int64(s.stmt, 1, objectId);
  if (sqlite3_step(s.stmt) != SQLITE_DONE) {
    logSaveFailure(db_);
    return false;
  }
  return sqlite3_changes(db_) == 1;
}

void VDKeltodataDAOCoreData::deletePersistentObject() {
  std::lock_guard lock(mutex_);
  closeLocked();
  std::error_code ec;
  auto path = persistentStoreFilePath();
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix, ec);
}
