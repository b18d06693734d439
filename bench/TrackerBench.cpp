// The tracker's hot paths: storing tracks (through the tracker, through the store, and a bare SQLite insert of
// the same rows in one transaction for comparison) and sending a full store to the loopback server.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "Foundation/Files/Files.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDKeltodata/Persistence/VDKeltodataDAOSQLite.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "testserver/TestServer.h"

namespace {

constexpr int kTracks = 10000;

class BenchIdentity : public VDKeltodataTrackeable {
 public:
  std::optional<std::string> getBusiness() override { return "vendaro"; }
  std::optional<std::string> getVersion() override { return "1.0"; }
  std::optional<std::string> getAppId() override { return "1000000000000001"; }
  std::optional<std::string> getSite() override { return "VDA"; }
  std::optional<std::string> getUserId() override { return "42"; }
  std::optional<std::string> getUserNickname() override { return "ANA"; }
  std::optional<std::string> getUniqueId() override { return "BENCH-UID"; }
};

// One data directory, one loopback server and one started tracker for the whole run.
struct TrackerEnvironment {
  testserver::TestServer server;
  platform::Ref<VDKeltodata> tracker;

  TrackerEnvironment() {
    auto dir = std::filesystem::temp_directory_path() / ("vendaro-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    platform::files::setDataDirectory(dir);
    VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl());
    server.route("POST", "/tracks", testserver::Answer::json("{}"));
    server.route("GET", "/experiments/assignments/*", testserver::Answer::json("[]"));
    VDKeltodata::startWithTrackeableDispatchIntervalDebugMode(std::make_shared<BenchIdentity>(), 0, false);
    VDKeltodata::setTrackerEnabledOnSharedTracker(true);
    tracker = VDKeltodata::sharedTracker();
  }
  static TrackerEnvironment& shared() {
    static TrackerEnvironment environment;
    return environment;
  }
  void reset() {
    tracker->resetAllTracks();
    tracker->serialQueue()->sync([] {});
  }
  void storeAll() {
    for (int i = 0; i < kTracks; ++i) {
      VDKeltodata::trackEventWithPath("/bench/item")->withIntegerForKey(i, "n").withDataForKey("MLA1234", "id").send();
    }
    tracker->serialQueue()->sync([] {});
  }
};

platform::Ref<VDKeltodataTrackModel> sampleTrack() {
  auto model = std::make_shared<VDKeltodataTrackModel>("event");
  model->path = "/bench/item";
  model->eventData = {{"n", 1}, {"id", "MLA1234"}};
  model->identifier = "0f8fad5b-d9cb-469f-a165-70867728950e";
  model->userTime = platform::Clock::now();
  model->device = {{"platform", "/mobile/ios"}, {"device_name", "x86_64"}, {"os_version", "16.4"}};
  model->user = {{"uid", "BENCH-UID"}, {"user_id", "42"}};
  model->application = {{"business", "vendaro"}, {"site_id", "VDA"}};
  return model;
}

// Builder, envelope, JSON and one committed insert per track, through the tracker's queue.
void BM_TrackerStore10k(benchmark::State& state) {
  auto& env = TrackerEnvironment::shared();
  for (auto _ : state) {
    state.PauseTiming();
    env.reset();
    state.ResumeTiming();
    env.storeAll();
  }
  state.SetItemsProcessed(state.iterations() * kTracks);
}
BENCHMARK(BM_TrackerStore10k)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The store alone: one committed insert per track (each its own transaction, as the tracker does it).
void BM_StoreInsert10k(benchmark::State& state) {
  auto& env = TrackerEnvironment::shared();
  auto model = sampleTrack();
  for (auto _ : state) {
    state.PauseTiming();
    env.reset();
    state.ResumeTiming();
    env.tracker->serialQueue()->sync([&] {
      auto dao = env.tracker->keltodataDAO();
      for (int i = 0; i < kTracks; ++i) dao->insertTrackWithDateToStream(*model, model->userTime, kKeltodataStream);
    });
  }
  state.SetItemsProcessed(state.iterations() * kTracks);
}
BENCHMARK(BM_StoreInsert10k)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The floor: the same rows with one prepared statement inside one transaction on a fresh file.
void BM_BareSQLiteInsert10k(benchmark::State& state) {
  TrackerEnvironment::shared();
  auto model = sampleTrack();
  auto data = model->toString();
  auto path = platform::files::documentsDirectory() / "bare.sqlite";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(path);
    std::filesystem::remove(path.string() + "-wal");
    std::filesystem::remove(path.string() + "-shm");
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE pending_tracks (id integer primary key autoincrement, time long, sdkversion text, "
                 "secure integer, retry integer, data text, stream text)",
                 nullptr, nullptr, nullptr);
    state.ResumeTiming();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO pending_tracks (time, sdkversion, secure, retry, data, stream) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                       -1, &stmt, nullptr);
    for (int i = 0; i < kTracks; ++i) {
      sqlite3_bind_int64(stmt, 1, model->userTimeInMillis());
      sqlite3_bind_text(stmt, 2, "2.4.0", -1, SQLITE_STATIC);
      sqlite3_bind_int(stmt, 3, 0);
      sqlite3_bind_int64(stmt, 4, 0);
      sqlite3_bind_text(stmt, 5, data.c_str(), static_cast<int>(data.size()), SQLITE_STATIC);
      sqlite3_bind_text(stmt, 6, "keltodata", -1, SQLITE_STATIC);
      sqlite3_step(stmt);
      sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kTracks);
}
BENCHMARK(BM_BareSQLiteInsert10k)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// 10,000 stored tracks sent to the loopback server: 500 gzip POSTs of 20, each answered and deleted.
void BM_SendAll10k(benchmark::State& state) {
  auto& env = TrackerEnvironment::shared();
  for (auto _ : state) {
    state.PauseTiming();
    env.reset();
    env.storeAll();
    env.server.clearRequests();
    state.ResumeTiming();
    uint64_t left = kTracks;
    while (left > 0) {
      VDKeltodata::dispatchNow();
      bool sent = platform::MainLoop::main().runUntil(
          [&] {
            bool busy = true;
            env.tracker->serialQueue()->sync([&] {
              busy = env.tracker->trackSender()->isBatchInFlight();
              if (!busy) left = env.tracker->keltodataDAO()->getTrackCount();
            });
            return !busy;
          },
          30);
      if (!sent) {
        state.SkipWithError("a batch was still in flight after 30 s");
        break;
      }
    }
  }
  state.counters["requests"] = static_cast<double>(env.server.requestCount("POST", "/tracks"));
  state.SetItemsProcessed(state.iterations() * kTracks);
}
BENCHMARK(BM_SendAll10k)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
