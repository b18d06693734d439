#pragma once
// Shared helpers of the tracker's tests: a scripted app identity, a loopback server as every API host, and
// ways to wait for the tracker's serial queue and for a batch's answer.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "testserver/TestServer.h"

namespace keltodatatest {

class FakeTrackeable : public VDKeltodataTrackeable {
 public:
  std::optional<std::string> business = "vendaro", version = "9.1.0", appId = "1000000000000001", site = "VDA";
  std::optional<std::string> userId, nickname;
  std::optional<std::string> uniqueId = "UNIQUE-1";

  std::optional<std::string> getBusiness() override { return business; }
  std::optional<std::string> getVersion() override { return version; }
  std::optional<std::string> getAppId() override { return appId; }
  std::optional<std::string> getSite() override { return site; }
  std::optional<std::string> getUserId() override { return userId; }
  std::optional<std::string> getUserNickname() override { return nickname; }
  std::optional<std::string> getUniqueId() override { return uniqueId; }
};

// Runs `fn` on the tracker's serial queue (where every store access belongs) and waits for it.
template <class F>
void onQueue(const platform::Ref<VDKeltodata>& tracker, F&& fn) {
  tracker->serialQueue()->sync(std::forward<F>(fn));
}

inline void drain(const platform::Ref<VDKeltodata>& tracker) {
  tracker->serialQueue()->sync([] {});
}

// Every stored track, the default stream's first, each oldest first.
inline VDKeltodataTrackPool storedTracks(const platform::Ref<VDKeltodata>& tracker) {
  VDKeltodataTrackPool all;
  onQueue(tracker, [&] {
    auto dao = tracker->keltodataDAO();
    all = dao->getTracksForPoolOrderedAscendingWithLimitFromStreamWithError(true, 0, kKeltodataStream, nullptr);
    auto others =
        dao->getStreamTracksForPoolOrderedAscendingWithLimitWithOutStreamWithError(true, 0, kKeltodataStream, nullptr);
    all.insert(all.end(), others.begin(), others.end());
  });
  return all;
}

// The paths of the stored event tracks, in storedTracks order.
inline std::vector<std::string> storedEventPaths(const platform::Ref<VDKeltodata>& tracker) {
  std::vector<std::string> paths;
  for (const auto& stored : storedTracks(tracker)) {
    const auto& track = stored->track;
    if (track.contains("type") && track.at("type") == "event" && track.contains("path"))
      paths.push_back(std::string(track.at("path").as_string()));
  }
  return paths;
}

// Runs the main loop until the tracker has no unanswered batch and its queue is idle.
inline bool waitForBatch(const platform::Ref<VDKeltodata>& tracker, double seconds = 10) {
  bool ok = platform::MainLoop::main().runUntil(
      [&] {
        bool busy = true;
        onQueue(tracker, [&] { busy = tracker->trackSender()->isBatchInFlight(); });
        return !busy;
      },
      seconds);
  platform::MainLoop::main().runUntilIdle();
  drain(tracker);
  platform::MainLoop::main().runUntilIdle();
  return ok;
}

// Every API host points at a fresh loopback server; the tracking endpoint answers 200 "{}" by default.
class KeltodataServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
    server.route("POST", "/tracks", testserver::Answer::json("{}"));
    server.route("POST", "/tracks/mobile", testserver::Answer::json("{}"));
    server.route("GET", "/experiments/assignments/*", testserver::Answer::json("[]"));
  }

  // The shared tracker, started with `identity` (not in debug mode) and switched on.
  platform::Ref<VDKeltodata> startTracker(double interval = 30) {
    VDKeltodata::startWithTrackeableDispatchIntervalDebugMode(identity, interval, false);
    VDKeltodata::setTrackerEnabledOnSharedTracker(true);
    return VDKeltodata::sharedTracker();
  }

  // The tracks of the recorded requests to `path`, in order.
  std::vector<platform::json::Array> postedBatches(const std::string& path) const {
    std::vector<platform::json::Array> batches;
    for (const auto& request : server.requests()) {
      if (request.method != "POST" || request.path != path) continue;
      auto parsed = platform::json::parse(request.body);
      auto tracks = parsed ? platform::json::arrayFor(*parsed, "tracks") : nullptr;
      batches.push_back(tracks ? *tracks : platform::json::Array{});
    }
    return batches;
  }

  testserver::TestServer server;
  platform::Ref<FakeTrackeable> identity = std::make_shared<FakeTrackeable>();
};

}  // namespace keltodatatest
