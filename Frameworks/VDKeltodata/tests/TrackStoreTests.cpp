// The SQLite track store: schema and version check, pool reads, pruning by age and size, resets.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Json/Json.h"
#include "VDKeltodata/Persistence/VDKeltodataDAOSQLite.h"
#include "VDKeltodata/Tracker/VDKeltodataConstants.h"

namespace {

using platform::Ref;

class TrackStore : public ::testing::Test {
 protected:
  Ref<VDKeltodataDAOSQLite> makeStore() { return std::make_shared<VDKeltodataDAOSQLite>(kKeltodataDAOName); }

  static VDKeltodataTrackModel track(const std::string& path, const std::string& extra = "") {
    VDKeltodataTrackModel model("event");
    model.path = path;
    if (!extra.empty()) model.eventData["extra"] = extra;
    return model;
  }
  static platform::Date at(double seconds) { return platform::dateFromTimeIntervalSince1970(seconds); }

  VDKeltodataTrackPool read(const Ref<VDKeltodataDAOSQLite>& store, const std::string& stream, uint64_t limit = 0) {
    return store->getTracksForPoolOrderedAscendingWithLimitFromStreamWithError(true, limit, stream, nullptr);
  }

  // Runs SQL on the store's file through a connection of its own.
  static void rawSQL(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
};

TEST_F(TrackStore, FirstOpenCreatesTablesAndTheVersionRow) {
  auto store = makeStore();
  EXPECT_FALSE(platform::files::exists(store->databasePath()));  // making the store does no I/O
  ASSERT_TRUE(store->open());
  EXPECT_EQ(store->databasePath(), platform::files::documentsDirectory() / "vdKeltodata");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store->databasePath().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT config, value FROM metadata", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "version");
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), "2.0");
  EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

TEST_F(TrackStore, TracksSurviveReopening) {
  {
    auto store = makeStore();
    EXPECT_EQ(store->insertTrackWithDateToStream(track("/a"), at(100), kKeltodataStream), 1);
  }
  auto store = makeStore();
  auto pool = read(store, kKeltodataStream);
  ASSERT_EQ(pool.size(), 1u);
  EXPECT_EQ(pool[0]->track.at("path"), "/a");
}

// A file that is not exactly a version-2.0 store is replaced by an empty one when the store opens.
TEST_F(TrackStore, OutdatedOrUnreadableFilesStartEmpty) {
  struct Case {
    std::string name;
    std::string sql;  // applied to a store holding one track
  };
  std::vector<Case> cases = {
      {"other version", "UPDATE metadata SET value = '1.0'"},
      {"no metadata table", "DROP TABLE metadata"},
      {"two version rows", "INSERT INTO metadata VALUES ('version', '2.0')"},
      {"no version row", "DELETE FROM metadata"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      auto store = makeStore();
      store->deleteTracks();
      store->insertTrackWithDateToStream(track("/old"), at(100), kKeltodataStream);
      store->close();
      rawSQL(store->databasePath(), c.sql);
    }
    auto store = makeStore();
    EXPECT_EQ(store->getTrackCount(), 0u);
    EXPECT_GT(store->insertTrackWithDateToStream(track("/new"), at(200), kKeltodataStream), 0);
    EXPECT_EQ(store->getTrackCount(), 1u);
  }
  // Bytes that are no database at all.
  auto path = platform::files::documentsDirectory() / "vdKeltodata";
  std::filesystem::remove(path.string() + "-wal");
  ASSERT_TRUE(platform::files::writeAtomically(path, std::string(5000, 'x')).ok());
  auto store = makeStore();
  EXPECT_EQ(store->getTrackCount(), 0u);
  EXPECT_EQ(store->insertTrackWithDateToStream(track("/fresh"), at(1), kKeltodataStream), 1);
}

TEST_F(TrackStore, JsonWithQuotesRoundTripsAndPoolEntriesCarryRowData) {
  auto store = makeStore();
  auto model = track("/q", "it's a \"quoted\" text; DROP TABLE pending_tracks; --");
  model.retry = 0;
  auto id = store->insertTrackWithDateToStream(model, at(100), "reviews'");
  ASSERT_GT(id, 0);
  EXPECT_TRUE(store->incrementRetries(id));
  EXPECT_TRUE(store->incrementRetries(id));
  auto pool = read(store, "reviews'");
  ASSERT_EQ(pool.size(), 1u);
  EXPECT_EQ(pool[0]->track.at("event_data").at("extra"), "it's a \"quoted\" text; DROP TABLE pending_tracks; --");
  EXPECT_EQ(pool[0]->databaseId, id);
  EXPECT_EQ(pool[0]->track.at("sequential_id"), id);
  EXPECT_EQ(pool[0]->retry, 2);
  EXPECT_EQ(pool[0]->track.at("retry"), 2);
  EXPECT_EQ(pool[0]->streamName, "reviews'");
}

TEST_F(TrackStore, PoolReadsByStreamOldestFirstWithLimit) {
  auto store = makeStore();
  // Inserted newest first, so the order must come from the time.
  for (int i = 30; i >= 1; --i) {
    store->insertTrackWithDateToStream(track("/k" + std::to_string(i)), at(1000 + i), kKeltodataStream);
  }
  store->insertTrackWithDateToStream(track("/r2"), at(50), "reviews");
  store->insertTrackWithDateToStream(track("/r1"), at(40), "questions");

  auto all = read(store, kKeltodataStream, 0);
  ASSERT_EQ(all.size(), 30u);
  EXPECT_EQ(all.front()->track.at("path"), "/k1");
  auto batch = read(store, kKeltodataStream, 20);
  ASSERT_EQ(batch.size(), 20u);
  EXPECT_EQ(batch.back()->track.at("path"), "/k20");

  auto others =
      store->getStreamTracksForPoolOrderedAscendingWithLimitWithOutStreamWithError(true, 20, kKeltodataStream, nullptr);
  ASSERT_EQ(others.size(), 2u);
  EXPECT_EQ(others[0]->track.at("path"), "/r1");
  EXPECT_EQ(others[0]->streamName, "questions");
  EXPECT_EQ(others[1]->streamName, "reviews");
  EXPECT_EQ(store->getTrackCount(), 32u);
  EXPECT_EQ(store->getTrackCountForStream("reviews"), 1u);
}

TEST_F(TrackStore, DeletesAndAge) {
  auto store = makeStore();
  auto undated = store->insertTrackWithDateToStream(track("/undated"), std::nullopt, kKeltodataStream);
  auto old = store->insertTrackWithDateToStream(track("/old"), at(1000), kKeltodataStream);
  auto fresh = store->insertTrackWithDateToStream(track("/fresh"), at(2000), kKeltodataStream);
  EXPECT_TRUE(store->deleteTrack(9999));  // an id that does not exist
  store->deleteTracksOlderThan(at(1000.5));
  auto pool = read(store, kKeltodataStream);
  ASSERT_EQ(pool.size(), 1u);
  EXPECT_EQ(pool[0]->databaseId, fresh);
  EXPECT_NE(undated, old);
  EXPECT_TRUE(store->deleteTrack(fresh));
  EXPECT_EQ(store->getTrackCount(), 0u);
  // Row ids are never reused.
  EXPECT_GT(store->insertTrackWithDateToStream(track("/next"), at(3000), kKeltodataStream), fresh);
}

TEST_F(TrackStore, RowsThatDoNotHoldATrackAreDroppedFromReads) {
  auto store = makeStore();
  auto good = store->insertTrackWithDateToStream(track("/good"), at(10), kKeltodataStream);
  store->close();
  rawSQL(store->databasePath(),
         "INSERT INTO pending_tracks (time, sdkversion, secure, retry, data, stream) VALUES "
         "(5, '1', 0, 0, 'not json', 'keltodata'), (6, '1', 0, 0, '[1,2]', 'keltodata')");
  auto pool = read(store, kKeltodataStream);
  ASSERT_EQ(pool.size(), 1u);
  EXPECT_EQ(pool[0]->databaseId, good);
  EXPECT_EQ(store->getTrackCount(), 1u);
}

TEST_F(TrackStore, ShrinkRemovesTheOldestRowsOnlyAboveTheLimit) {
  auto store = makeStore();
  for (int i = 0; i < 30; ++i) store->insertTrackWithDateToStream(track("/t" + std::to_string(i)), at(i), "s");
  EXPECT_EQ(store->shrinkTracks(50), 0);  // far below 10 MiB
  store->close();                         // folds the write-ahead log into the file
  auto size = store->getStorageSize();
  ASSERT_GT(size, 0);
  store->setMaxDatabaseSize(size);  // exactly at the limit: within it
  EXPECT_EQ(store->shrinkTracks(50), 0);
  EXPECT_EQ(store->getTrackCount(), 30u);

  store->setMaxDatabaseSize(size - 1);
  EXPECT_EQ(store->shrinkTracks(10), size);
  auto left = read(store, "s");
  ASSERT_EQ(left.size(), 20u);
  EXPECT_EQ(left.front()->track.at("path"), "/t10");
}

TEST_F(TrackStore, ShrinkOfARealTenMegabyteFile) {
  auto store = makeStore();
  EXPECT_EQ(store->maxDatabaseSize(), 10485760);
  std::string big(200 * 1024, 'z');
  for (int i = 0; i < 60; ++i) store->insertTrackWithDateToStream(track("/big", big), at(i), kKeltodataStream);
  auto before = store->getStorageSize();
  auto previous = store->shrinkTracks(50);
  EXPECT_GT(previous, 10485760);
  EXPECT_LE(previous, before);
  EXPECT_EQ(store->getTrackCount(), 10u);
  EXPECT_LT(store->getStorageSize(), 10485760);  // compacted: the space went back to the file system
}

TEST_F(TrackStore, DeleteTracksStartsAnEmptyStoreWithoutReusingRowIds) {
  auto store = makeStore();
  std::vector<int64_t> sent;
  for (auto path : {"/a", "/b", "/c"}) sent.push_back(store->insertTrackWithDateToStream(track(path), at(1), "s"));
  store->deleteTracks();
  EXPECT_EQ(store->getTrackCount(), 0u);

  // A batch answered after the reset deletes by the ids it was sent with: the new tracks are not among them.
  auto fresh = store->insertTrackWithDateToStream(track("/new"), at(2), "s");
  EXPECT_GT(fresh, sent.back());
  EXPECT_TRUE(store->deleteTracksWithIds(sent));
  EXPECT_EQ(store->getTrackCount(), 1u);

  // Also after the store was closed and opened again.
  store->deleteTracks();
  store->close();
  EXPECT_GT(store->insertTrackWithDateToStream(track("/later"), at(3), "s"), fresh);
}

TEST_F(TrackStore, FailedWritesAndReadsAreReported) {
  auto store = makeStore();
  auto id = store->insertTrackWithDateToStream(track("/kept"), at(1), "s");
  store->close();
  rawSQL(store->databasePath(),
         "CREATE TRIGGER no_delete BEFORE DELETE ON pending_tracks BEGIN SELECT RAISE(ABORT, 'refused'); END; "
         "CREATE TRIGGER no_update BEFORE UPDATE ON pending_tracks BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  EXPECT_FALSE(store->deleteTrack(id));
  EXPECT_FALSE(store->deleteTracksWithIds({id}));
  EXPECT_FALSE(store->incrementRetries(id));
  auto second = store->insertTrackWithDateToStream(track("/second"), at(2), "s");
  EXPECT_FALSE(store->deleteTracksWithIds({id, second}));
  EXPECT_EQ(store->getTrackCount(), 2u);

  // A store that cannot be opened fails every write and says so on a read.
  auto refused = std::make_shared<VDKeltodataDAOSQLite>("../escape");
  EXPECT_FALSE(refused->deleteTrack(1));
  EXPECT_FALSE(refused->incrementRetries(1));
  platform::Error error;
  EXPECT_TRUE(refused->getTracksForPoolOrderedAscendingWithLimitFromStreamWithError(true, 0, "s", &error).empty());
  EXPECT_EQ(error.domain, kKeltodataDAOErrorDomain);
  platform::Error untouched;
  EXPECT_EQ(read(store, "s").size(), 2u);
  EXPECT_TRUE(
      store->getStreamTracksForPoolOrderedAscendingWithLimitWithOutStreamWithError(true, 0, "x", &untouched).size() ==
      2u);
  EXPECT_TRUE(untouched.domain.empty());
}

TEST_F(TrackStore, NameThatIsNotAPlainFileNameIsRefused) {
  auto store = std::make_shared<VDKeltodataDAOSQLite>("../escape");
  EXPECT_FALSE(store->open());
  EXPECT_EQ(store->insertTrackWithDateToStream(track("/a"), at(1), kKeltodataStream), 0);
  EXPECT_FALSE(platform::files::exists(platform::files::dataDirectory() / "escape"));
}

}  // namespace
