#include "VDAppRater/dao/status/VDAppRatingStatusDAO.h"

#include <sqlite3.h>

#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Alerts/AlertController.h"
#include "UI/Application/Application.h"
#include "VDAppRater/helpers/VDAppRatingBundle.h"

VD_REGISTER_ABSTRACT_CLASS(VDAppRatingStatusDAOProtocol, Object);
VD_REGISTER_CLASS(VDAppRatingStatusDAO, VDAppRatingStatusDAOProtocol);
VD_REGISTER_CLASS(VDAppRatingTrack, Object);

namespace {

const char* const kCategory = "VDAppRater";

const char* const kSchemaSQL =
    "CREATE TABLE IF NOT EXISTS VDAppRatingTrack (trackIdentifier TEXT NOT NULL, trackDateCreated REAL NOT NULL);"
    "CREATE INDEX IF NOT EXISTS VDAppRatingTrack_identifier ON VDAppRatingTrack (trackIdentifier);"
    "CREATE INDEX IF NOT EXISTS VDAppRatingTrack_date ON VDAppRatingTrack (trackDateCreated);";
const char* const kInsertSQL = "INSERT INTO VDAppRatingTrack (trackIdentifier, trackDateCreated) VALUES (?1, ?2)";
const char* const kDeleteOlderSQL = "DELETE FROM VDAppRatingTrack WHERE trackDateCreated <= ?1";
const char* const kDeleteSQL = "DELETE FROM VDAppRatingTrack WHERE rowid = ?1";
const char* const kCountSQL =
    "SELECT trackIdentifier, count(trackIdentifier) FROM VDAppRatingTrack GROUP BY trackIdentifier";
const char* const kAllSQL = "SELECT rowid, trackIdentifier, trackDateCreated FROM VDAppRatingTrack";

// One prepared statement, finalised when it goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (db && sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
      platform::log::error(kCategory, std::string("A rating store query failed: ") + sqlite3_errmsg(db));
      stmt_ = nullptr;
    }
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }
  // Runs a statement that returns no rows; whether it succeeded.
  bool run() { return stmt_ && sqlite3_step(stmt_) == SQLITE_DONE; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// Opens the store at `path` with its schema; nullptr when the file is not (or cannot become) the store.
sqlite3* openStore(const platform::files::Path& path) {
  sqlite3* db = nullptr;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) == SQLITE_OK &&
      sqlite3_exec(db, kSchemaSQL, nullptr, nullptr, nullptr) == SQLITE_OK)
    return db;
  platform::log::warning(kCategory, std::string("The rating store did not open: ") + (db ? sqlite3_errmsg(db) : ""));
  sqlite3_close(db);
  return nullptr;
}

void showStoreLostAlert() {
  platform::dispatchAsyncMain([] {
    auto alert = platform::AlertController::make(
        VDAppRatingStringProvider::localizedString("DATABASE_NOT_RECOVER_DELETE_DATABASE_TITLE"),
        VDAppRatingStringProvider::localizedString("DATABASE_NOT_RECOVER_DELETE_DATABASE_MSG"));
    alert->addAction(platform::AlertAction::make(
        VDAppRatingStringProvider::localizedString("DATABASE_NOT_RECOVER_DELETE_DATABASE_BUTTON"),
        platform::AlertActionStyle::Default));
    auto top = platform::Application::shared()->topViewController();
    if (!top) return platform::log::warning(kCategory, "No screen to show the rating store's failure over");
    top->presentViewController(alert, true);
  });
}

}  // namespace

VDAppRatingStatusDAO::~VDAppRatingStatusDAO() { close(); }

platform::files::Path VDAppRatingStatusDAO::applicationDocumentsDirectory() {
  return platform::files::documentsDirectory();
}

platform::files::Path VDAppRatingStatusDAO::persistentStoreFilePath() const {
  return applicationDocumentsDirectory() / (name_ + ".sqlite");
}

platform::Ref<VDAppRatingStatus> VDAppRatingStatusDAO::getStatus() {
  std::lock_guard lock(statusMutex_);
  if (!status_) {
    status_ = std::make_shared<VDAppRatingStatus>();
    status_->loadFromUserDefaults();
  }
  return status_;
}

bool VDAppRatingStatusDAO::saveStatus() {
  std::lock_guard lock(statusMutex_);
  if (status_) status_->saveToUserDefaults();
  return true;
}

void VDAppRatingStatusDAO::resetStatus() {
  getStatus()->resetUserDefaults();
  std::lock_guard lock(statusMutex_);
  status_ = nullptr;
}

sqlite3* VDAppRatingStatusDAO::database() {
  if (db_ || openFailed_) return db_;
  auto path = persistentStoreFilePath();
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  if (!(db_ = openStore(path))) {
    std::filesystem::remove(path, ignored);
    db_ = openStore(path);
  }
  if (!db_) {
    openFailed_ = true;
    showStoreLostAlert();
  }
  return db_;
}

void VDAppRatingStatusDAO::close() {
  sqlite3_close(db_);
  db_ = nullptr;
}

platform::Ref<VDAppRatingTrack> VDAppRatingStatusDAO::insertNewTrackWithIdentifierWithDate(
    const std::string& identifier, const std::optional<platform::Date>& date) {
  auto track = std::make_shared<VDAppRatingTrack>();
  track->trackIdentifier = identifier;
  track->trackDateCreated = date.value_or(platform::Clock::now());
  Statement insert(database(), kInsertSQL);
  if (!insert) return track;
  sqlite3_bind_text(insert.get(), 1, identifier.c_str(), static_cast<int>(identifier.size()), SQLITE_TRANSIENT);
  sqlite3_bind_double(insert.get(), 2, platform::timeIntervalSince1970(track->trackDateCreated));
  if (insert.run())
    track->rowId = sqlite3_last_insert_rowid(db_);
  else
    platform::log::error(kCategory, "A rating track could not be saved: " + identifier);
  return track;
}

void VDAppRatingStatusDAO::deleteTracksOlderThan(platform::Date date) {
  Statement purge(database(), kDeleteOlderSQL);
  if (!purge) return;
  sqlite3_bind_double(purge.get(), 1, platform::timeIntervalSince1970(date));
  if (!purge.run()) platform::log::error(kCategory, "Old rating tracks could not be deleted");
}

std::map<std::string, int64_t> VDAppRatingStatusDAO::getIdentifierCounters() {
  std::map<std::string, int64_t> counts;
  Statement query(database(), kCountSQL);
  if (!query) return counts;
  while (sqlite3_step(query.get()) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
    counts[text ? text : ""] = sqlite3_column_int64(query.get(), 1);
  }
  return counts;
}

std::optional<std::vector<platform::Ref<VDAppRatingTrack>>> VDAppRatingStatusDAO::getAllTracks() {
  Statement query(database(), kAllSQL);
  if (!query) return std::nullopt;
  std::vector<platform::Ref<VDAppRatingTrack>> tracks;
  int step;
  while ((step = sqlite3_step(query.get())) == SQLITE_ROW) {
    auto track = std::make_shared<VDAppRatingTrack>();
    track->rowId = sqlite3_column_int64(query.get(), 0);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 1));
    track->trackIdentifier = text ? text : "";
    track->trackDateCreated = platform::dateFromTimeIntervalSince1970(sqlite3_column_double(query.get(), 2));
    tracks.push_back(std::move(track));
  }
  if (step != SQLITE_DONE) return std::nullopt;
  return tracks;
}

bool VDAppRatingStatusDAO::deleteObject(const platform::Ref<VDAppRatingTrack>& track) {
  if (!track) return false;
  Statement remove(database(), kDeleteSQL);
  if (!remove) return false;
  sqlite3_bind_int64(remove.get(), 1, track->rowId);
  return remove.run() && sqlite3_changes(db_) > 0;
}

void VDAppRatingStatusDAO::deletePersistentObject() {
  close();
  openFailed_ = false;
  std::error_code ignored;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"})
    std::filesystem::remove(persistentStoreFilePath().string() + suffix, ignored);
}
