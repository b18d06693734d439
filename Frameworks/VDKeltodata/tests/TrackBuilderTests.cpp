// The track builder, the track model's JSON form, the track mode and the tracking utilities.

#include <gtest/gtest.h>

#include <regex>

#include "Foundation/Errors/Log.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDKeltodata/Experiments/VDKeltodataExperiment.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackBuilder.h"
#include "VDKeltodata/Tracks/VDKeltodataUtils.h"

namespace {

using platform::json::Object;

platform::Ref<VDKeltodataExperiment> experiment(std::optional<std::string> name, std::optional<std::string> variant) {
  auto e = std::make_shared<VDKeltodataExperiment>();
  e->setName(std::move(name));
  auto v = std::make_shared<VDKeltodataVariant>();
  v->setIdentifier(std::move(variant));
  e->setVariant(v);
  return e;
}

TEST(TrackBuilder, LaterValueUnderTheSameKeyWins) {
  auto builder = VDKeltodata::trackEventWithPath("/reviews/show");
  builder->withIntegerForKey(3, "count").withIntegerForKey(4, "count");
  builder->withDataForKey("first", "item").withDataForKey("second", "item");
  const auto& data = builder->mTrack()->eventData;
  EXPECT_EQ(data.at("count"), 4);
  EXPECT_EQ(data.at("item"), "second");
  EXPECT_EQ(data.size(), 2u);
}

TEST(TrackBuilder, MissingValueOrKeyLogsAndStoresNothing) {
  auto builder = VDKeltodata::trackViewWithPath("/home");
  builder->withDataForKey(std::nullopt, "item_id")
      .withDataForKey("x", std::nullopt)
      .withDateForKey(std::nullopt, "when")
      .withDictionaryForKey(std::nullopt, "filters")
      .withIntegerForKey(1, "kept");
  EXPECT_TRUE(platform::log::containsText("Keltodata Track Warning: the key item_id is null for eventData"));
  EXPECT_TRUE(platform::log::containsText("Keltodata Track Warning: the key when is null for eventData"));
  EXPECT_EQ(builder->mTrack()->eventData, (Object{{"kept", 1}}));
}

TEST(TrackBuilder, TypedValuesKeepTheirJsonKinds) {
  auto builder = VDKeltodata::trackEventWithPath("/checkout/buy");
  builder->withDoubleForKey(10.5, "price")
      .withBooleanForKey(true, "free_shipping")
      .withArrayForKey(platform::json::Array{"a", "b"}, "tags")
      .withDictionary(Object{{"a", 1}, {"b", nullptr}})
      .withDateForKey(platform::dateFromTimeIntervalSince1970(0.25), "when");
  const auto& data = builder->mTrack()->eventData;
  EXPECT_TRUE(data.at("price").is_double());
  EXPECT_TRUE(data.at("free_shipping").is_bool());
  EXPECT_EQ(data.at("tags"), (platform::json::Array{"a", "b"}));
  EXPECT_EQ(data.at("a"), 1);
  EXPECT_TRUE(data.at("b").is_null());  // the null marker is a value
  EXPECT_TRUE(std::regex_match(std::string(data.at("when").as_string()),
                               std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.250[+-]\d{4})")));
}

TEST(TrackBuilder, NormalViewTrackJson) {
  auto builder = VDKeltodata::trackViewWithPath("/vip");
  builder->withApplicationContext("").withApplicationContext(std::nullopt);
  builder->send();
  auto json = builder->mTrack()->dictionary();
  EXPECT_EQ(json.at("type"), "view");
  EXPECT_EQ(json.at("path"), "/vip");
  EXPECT_EQ(json.at("platform"), (Object{{"mobile", {{"mode", "normal"}}}}));
  EXPECT_EQ(json.at("experiments"), Object{});
  EXPECT_FALSE(json.contains("experiments_timestamp"));
  EXPECT_EQ(json.at("application"), Object{});
  EXPECT_EQ(json.at("priority"), "NORMAL");
  EXPECT_EQ(json.at("secure"), false);
  EXPECT_EQ(json.at("retry"), 0);
  EXPECT_TRUE(builder->isSent());
}

TEST(TrackBuilder, DeferredTrackRecordsTheDelaySinceCreation) {
  auto builder = VDKeltodata::trackViewWithPath("/search");
  builder->changeTrackMode(VDKeltodataTrackMode::kDeferred).withApplicationContext("SEARCH");
  platform::MainLoop::main().advanceBy(2.5);
  builder->send();
  const auto& mobile = builder->mTrack()->mobile;
  EXPECT_EQ(mobile.at("mode"), "deferred");
  EXPECT_EQ(mobile.at("deferred_time"), 2500);
  EXPECT_EQ(builder->mTrack()->application.at("view_context"), "SEARCH");
}

TEST(TrackMode, Names) {
  for (auto [mode, name] :
       std::vector<std::pair<uint64_t, std::string>>{{0, "normal"}, {1, "deferred"}, {2, "reload"}, {7, "UNKNOWN"}}) {
    EXPECT_EQ(VDKeltodataTrackMode{mode}.formatToString(), name) << mode;
  }
}

TEST(TrackBuilder, ExperimentsAndTheirTimestamp) {
  auto builder = VDKeltodata::trackEventWithPath("/x");
  builder->addExperimentLastDump(experiment("new_vip", "12"), platform::Clock::now());
  EXPECT_TRUE(builder->mTrack()->experimentsTimestamp.has_value());
  builder->addExperimentLastDump(experiment("cart", "3"), std::nullopt);
  builder->addExperimentLastDump(experiment(std::nullopt, "4"), std::nullopt);  // no name: not added
  builder->addExperimentLastDump(experiment("no_variant", std::nullopt), std::nullopt);
  auto json = builder->mTrack()->dictionary();
  EXPECT_EQ(json.at("experiments"), (Object{{"new_vip", "12"}, {"cart", "3"}}));
  EXPECT_FALSE(json.contains("experiments_timestamp"));
}

TEST(TrackBuilder, PlatformFragmentUsesTheParameterComponent) {
  auto builder = VDKeltodata::trackViewWithPath("/search");
  builder->addPlatformFragmentFrom(platform::Url::parse("kelto://search#search"));
  EXPECT_FALSE(builder->mTrack()->platformData.contains("fragment"));
  builder->addPlatformFragmentFrom(platform::Url::parse("kelto://search#search&a=1&b=2"));
  EXPECT_EQ(builder->mTrack()->platformData.at("fragment"), "a=1&b=2");
  builder->send();
  EXPECT_EQ(builder->mTrack()->dictionary().at("platform").at("fragment"), "a=1&b=2");
}

TEST(TrackingUtils, FragmentComponents) {
  using C = VDKeltodataUtils::FragmentComponents;
  struct Case {
    std::string url;
    C expected;
  };
  std::vector<Case> cases = {
      {"kelto://s#search", {"search", std::nullopt}},   {"kelto://s#search&", {"search", std::nullopt}},
      {"kelto://s#a=1", {std::nullopt, "a=1"}},         {"kelto://s#search&a=1&b=2", {"search", "a=1&b=2"}},
      {"kelto://s#a=1&b=2", {std::nullopt, "a=1&b=2"}}, {"kelto://s#sea&rch", {"sea&rc", std::nullopt}},
      {"kelto://s#%20", {"%20", std::nullopt}},         {"kelto://s#", {std::nullopt, std::nullopt}},
      {"kelto://s", {std::nullopt, std::nullopt}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VDKeltodataUtils::getFragmentComponentsFor(platform::Url::parse(c.url)), c.expected) << c.url;
  }
  EXPECT_EQ(VDKeltodataUtils::fragmentComponents("  "), C{});
  EXPECT_EQ(VDKeltodataUtils::getFragmentComponentsFor(std::nullopt), C{});
}

TEST(TrackModel, UserTimeIsWholeMillisecondsRoundedDown) {
  VDKeltodataTrackModel model("event");
  model.userTime = platform::dateFromTimeIntervalSince1970(1768478400.1239);
  EXPECT_EQ(model.userTimeInMillis(), 1768478400123);
  auto json = model.dictionary();
  EXPECT_TRUE(json.at("user_time").is_int64());
  EXPECT_EQ(json.at("user_time"), 1768478400123);
  EXPECT_TRUE(json.contains("user_local_timestamp"));
  // Compact JSON that reads back as the same dictionary.
  auto text = model.toJson();
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(platform::json::parse(text).value(), platform::json::Value(json));
}

}  // namespace
