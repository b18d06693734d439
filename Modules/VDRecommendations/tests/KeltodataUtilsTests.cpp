#include <gtest/gtest.h>

#include "Foundation/Json/Json.h"
#include "VDRecommendations/Tracking/VDRecommendationsKeltodataUtils.h"

namespace {

platform::Ref<VDKeltodataTrackBuilder> builder() {
  return std::make_shared<VDKeltodataTrackBuilder>("/recommendations/print", "event");
}

TEST(RecommendationsKeltodataUtils, CopiesRecommendationsAndExperiments) {
  auto tracking = platform::json::parse(R"({
      "event_data": {"recommendations": {"backend_id": "b1", "client": "vip"}},
      "experiment": {"reco/layout": "1042", "reco/rank": 77}})")
                      .value()
                      .as_object();
  auto track = builder();
  VDRecommendationsKeltodataUtils::completeTrackBuilderWithTrackBuilder(tracking, track);

  const auto& model = *track->mTrack();
  EXPECT_EQ(model.eventData.at("recommendations"), (platform::json::Value{{"backend_id", "b1"}, {"client", "vip"}}));
  EXPECT_EQ(model.experiments, (platform::json::Object{{"reco/layout", "1042"}, {"reco/rank", "77"}}));
  EXPECT_FALSE(model.experimentsTimestamp);
}

TEST(RecommendationsKeltodataUtils, MarksTracksWithoutRecommendationsAsErrors) {
  const platform::json::Value hasErrors = {{"has_errors", true}};
  for (const char* text : {R"({"experiment": {"reco/layout": "1"}})", R"({"event_data": {}})",
                           R"({"event_data": {"recommendations": "x"}})"}) {
    auto track = builder();
    VDRecommendationsKeltodataUtils::completeTrackBuilderWithTrackBuilder(
        platform::json::parse(text).value().as_object(), track);
    EXPECT_EQ(track->mTrack()->eventData.at("recommendations"), hasErrors) << text;
    EXPECT_TRUE(track->mTrack()->experiments.empty()) << text;
  }
  auto track = builder();
  VDRecommendationsKeltodataUtils::completeTrackBuilderWithTrackBuilder(std::nullopt, track);
  EXPECT_EQ(track->mTrack()->eventData.at("recommendations"), hasErrors);
}

}  // namespace
