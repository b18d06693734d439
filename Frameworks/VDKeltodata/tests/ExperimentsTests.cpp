#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "KeltodataTestSupport.h"
#include "Testing/Fixture.h"
#include "VDKeltodata/Experiments/VDKeltodataExperiments.h"
#include "VDKeltodata/Tracks/VDKeltodataUtils.h"

namespace {

using platform::testing::kStartDate;
using testserver::Answer;

const std::string kPath = "/experiments/assignments/UNIQUE-1";

const char* kAssignments = R"([
  {"id": 11, "path": "/vip", "status": "active", "name": "new_vip",
   "variant": {"id": 7, "configuration": {"color": "blue", "size": 3}}},
  {"id": 12, "status": "paused", "name": "paused_one", "variant": {"id": 8}},
  {"id": 13, "status": "Active", "name": "wrong_case", "variant": {"id": 9}},
  {"id": 14, "status": "active", "name": "twice", "variant": {"id": 1}},
  {"id": 15, "status": "active", "name": "twice", "variant": {"id": 2, "configuration": {"only": true}}},
  {"id": 16, "status": "active", "variant": {"id": 3}},
  "not an object", 17, null,
  {"id": "18", "status": "active", "name": "text_id", "variant": {"id": "4"}},
  {"id": 19, "status": "active", "name": "no_variant"}
])";

class ExperimentsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl())); }

  // Starts the tracker with the identity, which makes the shared experiments (and their first refresh).
  void start() {
    VDKeltodata::startWithTrackeableDispatchIntervalDebugMode(identity, 0, false);
    manager = VDKeltodataExperiments::sharedExperiments()->experimentsManager();
  }

  // Runs the main loop until the latest refresh has its outcome and the map it brought is in place.
  bool waitForRefresh() {
    bool ok = platform::MainLoop::main().runUntil([&] { return manager->experimentService()->isFinished(); });
    platform::MainLoop::main().runUntilIdle();
    manager->serialQueue()->sync([] {});
    return ok;
  }

  size_t requests() const { return server.requestCount("GET", kPath); }
  static platform::Ref<VDKeltodataTrackBuilder> track() { return VDKeltodata::trackViewWithPath("/vip"); }
  static void moveClock(double seconds) { platform::Clock::setVirtualNow(platform::dateByAdding(kStartDate, seconds)); }

  testserver::TestServer server;
  platform::Ref<keltodatatest::FakeTrackeable> identity = std::make_shared<keltodatatest::FakeTrackeable>();
  platform::Ref<VDKeltodataExperimentsManager> manager;
};

TEST_F(ExperimentsTest, StartAsksForTheDevicesAssignments) {
  server.route("GET", kPath, Answer::json(kAssignments));
  start();
  ASSERT_TRUE(waitForRefresh());
  ASSERT_EQ(requests(), 1u);
  auto request = server.lastRequest();
  EXPECT_EQ(request->query, "platform=/mobile/ios");
  EXPECT_EQ(request->param("platform"), "/mobile/ios");
  EXPECT_EQ(request->body, "");
  EXPECT_EQ(request->header("Authorization"), std::nullopt);
}

TEST_F(ExperimentsTest, FirstLookupAnswersTheDefaultAndTagsTheTrackWithTheEpoch) {
  server.route("GET", kPath, Answer::json(kAssignments));
  start();
  // The answer is handled on the main loop, which has not run yet.
  auto builder = track();
  auto variant = VDKeltodataExperiments::getVariantForExperimentTrack("new_vip", builder);
  ASSERT_TRUE(variant);
  EXPECT_EQ(variant->identifier(), "DEFAULT");
  EXPECT_EQ(variant->configuration(), platform::json::Object());
  EXPECT_EQ(builder->mTrack()->experiments, (platform::json::Object{{"DEFAULT", "DEFAULT"}}));
  EXPECT_EQ(builder->mTrack()->experimentsTimestamp,
            VDKeltodataUtils::formateDate(platform::dateFromTimeIntervalSince1970(0)));
  EXPECT_EQ(manager->lastDumpDate(), platform::dateFromTimeIntervalSince1970(0));
}

TEST_F(ExperimentsTest, RefreshedAssignmentsAnswerByNameWhenActive) {
  server.route("GET", kPath, Answer::json(kAssignments));
  start();
  ASSERT_TRUE(waitForRefresh());
  EXPECT_EQ(manager->lastDumpDate(), kStartDate);
  auto map = manager->experimentMap();
  EXPECT_EQ(map->size(), 6u) << "elements that are not objects or have no name are left out";

  auto builder = track();
  auto variant = VDKeltodataExperiments::getVariantForExperimentTrack("new_vip", builder);
  EXPECT_EQ(variant->identifier(), "7");
  EXPECT_EQ(variant->getDataForKeyOrDefault("color", "red"), platform::json::Value("blue"));
  EXPECT_EQ(variant->getDataForKeyOrDefault("missing", "red"), platform::json::Value("red"));
  EXPECT_EQ(builder->mTrack()->experiments, (platform::json::Object{{"new_vip", "7"}}));
  EXPECT_EQ(builder->mTrack()->experimentsTimestamp, VDKeltodataUtils::formateDate(kStartDate));

  auto experiment = manager->getExperimentWithName("new_vip");
  EXPECT_EQ(experiment->identifier(), "11");
  EXPECT_EQ(experiment->path(), "/vip");

  struct Case {
    std::optional<std::string> name;
    std::string variant;
  };
  for (const auto& c : {Case{"paused_one", "DEFAULT"}, Case{"wrong_case", "DEFAULT"}, Case{"unknown", "DEFAULT"},
                        Case{std::nullopt, "DEFAULT"}, Case{"twice", "2"}, Case{"text_id", "4"}}) {
    EXPECT_EQ(manager->getExperimentWithName(c.name)->variant()->identifier(), c.variant) << c.name.value_or("(nil)");
  }
  // An assignment without a variant still answers; it has nothing to report on a track.
  auto bare = track();
  auto none = VDKeltodataExperiments::getVariantForExperimentTrack("no_variant", bare);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->identifier(), std::nullopt);
  EXPECT_TRUE(bare->mTrack()->experiments.empty());
  EXPECT_EQ(requests(), 1u) << "fresh assignments need no new request";
}

TEST_F(ExperimentsTest, AssignmentsRefreshOnlyAfterAnHour) {
  server.route("GET", kPath, {Answer::json(kAssignments), Answer::json("[]")});
  start();
  ASSERT_TRUE(waitForRefresh());

  moveClock(3600);
  manager->getExperimentWithName("new_vip");
  EXPECT_EQ(requests(), 1u);

  moveClock(3600.001);
  // The stale map still answers while the new one is on its way.
  EXPECT_EQ(manager->getExperimentWithName("new_vip")->variant()->identifier(), "7");
  EXPECT_EQ(manager->getExperimentWithName("new_vip")->variant()->identifier(), "7");
  ASSERT_TRUE(waitForRefresh());
  EXPECT_EQ(requests(), 2u) << "one refresh at a time";
  EXPECT_EQ(manager->getExperimentWithName("new_vip")->variant()->identifier(), "DEFAULT");
  EXPECT_EQ(manager->lastDumpDate(), platform::dateByAdding(kStartDate, 3600.001));
}

TEST_F(ExperimentsTest, AnEmptyAnswerIsFreshForAnHour) {
  server.route("GET", kPath, Answer::json("[]"));
  server.route("GET", "/experiments/assignments/OTHER", Answer::empty(204));
  start();
  ASSERT_TRUE(waitForRefresh());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(manager->getExperimentWithName("new_vip")->name(), "DEFAULT");
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(requests(), 1u);
  EXPECT_EQ(manager->lastDumpDate(), kStartDate);

  // An answer without a body holds no assignments either.
  identity->uniqueId = "OTHER";
  moveClock(4000);
  manager->getExperimentWithName("x");
  ASSERT_TRUE(waitForRefresh());
  manager->getExperimentWithName("x");
  EXPECT_EQ(server.requestCount("GET", "/experiments/assignments/OTHER"), 1u);
  EXPECT_EQ(manager->lastDumpDate(), platform::dateByAdding(kStartDate, 4000));
}

TEST_F(ExperimentsTest, FailedOrMalformedRefreshKeepsTheAssignmentsAndTheNextLookupRetries) {
  server.route("GET", kPath,
               {Answer::json(kAssignments), Answer::text("down", 500), Answer::malformedJson(),
                Answer::json(R"({"new_vip": {}})"), Answer::json(R"([{"name": "new_vip", "status": "active",
                "variant": {"id": 70}}])")});
  start();
  ASSERT_TRUE(waitForRefresh());
  moveClock(3601);
  for (size_t attempt = 2; attempt <= 4; ++attempt) {
    EXPECT_EQ(manager->getExperimentWithName("new_vip")->variant()->identifier(), "7") << attempt;
    ASSERT_TRUE(waitForRefresh());
    EXPECT_EQ(requests(), attempt);
    EXPECT_EQ(manager->lastDumpDate(), kStartDate) << attempt;
  }
  EXPECT_TRUE(platform::log::containsText("Error when refreshing experiments dump"));
  manager->getExperimentWithName("new_vip");
  ASSERT_TRUE(waitForRefresh());
  EXPECT_EQ(manager->getExperimentWithName("new_vip")->variant()->identifier(), "70");
}

TEST_F(ExperimentsTest, UniqueIdIsOnePathSegmentAndNoIdSendsNothing) {
  identity->uniqueId = "../a b/?x";
  server.route("GET", "/experiments/assignments/*", Answer::json("[]"));
  start();
  ASSERT_TRUE(waitForRefresh());
  ASSERT_EQ(server.requestCount(), 1u);
  EXPECT_EQ(server.lastRequest()->path, "/experiments/assignments/..%2Fa%20b%2F%3Fx");

  identity->uniqueId = std::nullopt;
  moveClock(3601);
  manager->getExperimentWithName("new_vip");
  // Nothing is sent: the refresh fails on the main loop.
  EXPECT_TRUE(platform::MainLoop::main().runUntil(
      [] { return platform::log::containsText("Error when refreshing experiments dump"); }, 5));
  EXPECT_FALSE(manager->experimentService()->isExecuting());
  EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(ExperimentsTest, LookupWithoutATrackLogsAndStillAnswers) {
  server.route("GET", kPath, Answer::json(kAssignments));
  start();
  ASSERT_TRUE(waitForRefresh());
  auto variant = VDKeltodataExperiments::getVariantForExperimentTrack("new_vip", nullptr);
  ASSERT_TRUE(variant);
  EXPECT_EQ(variant->identifier(), "7");
  EXPECT_TRUE(platform::log::containsText("Call to getExperiment without specifying a track to add experiment to"));
}

TEST(ExperimentModelTest, VariantDataOrDefault) {
  using platform::json::Object;
  using platform::json::Value;
  struct Case {
    std::optional<Object> configuration;
    Value expected;
  };
  for (const auto& c : {Case{Object{{"only", 5}}, Value(5)}, Case{Object{}, Value("fallback")},
                        Case{Object{{"a", 1}, {"b", 2}}, Value("fallback")}, Case{std::nullopt, Value("fallback")}}) {
    VDKeltodataVariant variant;
    variant.setConfiguration(c.configuration);
    EXPECT_EQ(variant.getDataOrDefault("fallback"), c.expected);
  }
  VDKeltodataVariant empty;
  EXPECT_EQ(empty.getDataForKeyOrDefault("a", 1), Value(1));
}

TEST(ExperimentModelTest, HandMadeExperimentWithOnlyANameAndVariantIdTagsATrack) {
  auto experiment = std::make_shared<VDKeltodataExperiment>();
  EXPECT_FALSE(experiment->isActive());
  experiment->setName("checkout_flow");
  auto variant = std::make_shared<VDKeltodataVariant>();
  variant->setIdentifier("B");
  experiment->setVariant(variant);
  auto builder = VDKeltodata::trackEventWithPath("/checkout");
  builder->addExperimentLastDump(experiment, std::nullopt);
  EXPECT_EQ(builder->mTrack()->experiments, (platform::json::Object{{"checkout_flow", "B"}}));
  EXPECT_EQ(builder->mTrack()->experimentsTimestamp, std::nullopt);
}

}  // namespace
