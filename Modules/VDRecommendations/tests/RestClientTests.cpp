#include <gtest/gtest.h>

#include "RecommendationsTestSupport.h"
#include "VDNetworking/Errors/VDNetworkingOperationError.h"

using testserver::Answer;
using vdrecotest::RecommendationsServerTest;

namespace {

struct RequestCase {
  const char* name;
  std::optional<std::string> userId, client, siteId, itemId, categoryId;
  std::string path;
  testserver::Fields params;
};

class RecommendationsRequestTest : public RecommendationsServerTest,
                                   public ::testing::WithParamInterface<RequestCase> {};

TEST_P(RecommendationsRequestTest, SendsTheUserInThePathAndTheSetFieldsInTheQuery) {
  const auto& c = GetParam();
  server.route("GET", "/recommendations/users/*", Answer::json("{}"));
  auto data = requestData(c.userId, c.client);
  data->setSiteId(c.siteId);
  data->setItemId(c.itemId);
  data->setCategoryId(c.categoryId);
  makeClient(data)->dispatch();
  waitForOutcome();

  ASSERT_EQ(outcomes->successes, 1);
  auto request = server.lastRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->method, "GET");
  EXPECT_EQ(request->path, c.path);
  EXPECT_EQ(request->params, c.params);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecommendationsRequestTest,
    ::testing::Values(
        RequestCase{"UserAndClient",
                    "123",
                    "feedback_congrats",
                    {},
                    {},
                    {},
                    "/recommendations/users/123",
                    {{"client", "feedback_congrats"}}},
        RequestCase{"EveryField",
                    "9",
                    "vip",
                    "VDA",
                    "VDA1",
                    "",
                    "/recommendations/users/9",
                    {{"client", "vip"}, {"site_id", "VDA"}, {"item_id", "VDA1"}, {"category_id", ""}}},
        // An id never climbs to another endpoint nor adds a query.
        RequestCase{
            "IdStaysOneSegment", "../admin?x=1", {}, {}, {}, {}, "/recommendations/users/..%2Fadmin%3Fx=1", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecommendationsServerTest, FixtureAnswerGivesTheModel) {
  server.route("GET", "/recommendations/users/55", Answer::json(vdrecotest::fixtureText("recommendations.json")));
  makeClient(requestData("55", "feedback_congrats"))->dispatch();
  waitForOutcome();

  ASSERT_EQ(outcomes->total(), 1);
  ASSERT_EQ(outcomes->successes, 1);
  const auto& model = outcomes->model;
  ASSERT_TRUE(model);
  EXPECT_EQ(model->title(), (platform::AttributedText{platform::TextRun("Recommended for you")}));
  ASSERT_TRUE(model->subtitle());
  EXPECT_EQ(platform::plainText(*model->subtitle()), "Based on your latest purchase");
  EXPECT_TRUE(model->subtitle()->back().font && model->subtitle()->back().font->isBold());
  EXPECT_EQ(platform::plainText(model->footer().value()), "Prices include taxes");
  ASSERT_TRUE(model->trackingInfo());
  EXPECT_TRUE(model->trackingInfo()->contains("event_data"));

  ASSERT_EQ(model->items().size(), 3u);
  const auto& first = model->items()[0];
  EXPECT_EQ(first->itemId(), "VDA100");
  EXPECT_EQ(first->name(), "Stainless steel kettle 1.7 l");
  EXPECT_EQ(first->installmentDescription(), "6x $ 416");
  EXPECT_EQ(first->actionURL()->absoluteString(), "kelto://item?id=VDA100");
  EXPECT_TRUE(first->isFreeShipping());
  ASSERT_TRUE(first->secondaryAction());
  EXPECT_EQ(first->secondaryAction()->text(), "Add to cart");
  EXPECT_EQ(model->items()[2]->itemId(), "VDA102");
  EXPECT_FALSE(model->items()[2]->thumbnail());
}

struct FailureCase {
  const char* name;
  Answer answer;
  std::string domain;
  int64_t code;
  bool hasUserInfo;
};

class RecommendationsFailureTest : public RecommendationsServerTest,
                                   public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RecommendationsFailureTest, ReachesTheFailureCallbackAlone) {
  const auto& c = GetParam();
  server.route("GET", "/recommendations/users/1", c.answer);
  makeClient(requestData("1", "feedback_congrats"))->dispatch();
  waitForOutcome();

  EXPECT_EQ(outcomes->total(), 1);
  ASSERT_EQ(outcomes->failures, 1);
  EXPECT_EQ(outcomes->error->domain, c.domain);
  EXPECT_EQ(outcomes->error->code, c.code);
  EXPECT_EQ(!outcomes->error->userInfo.empty(), c.hasUserInfo);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecommendationsFailureTest,
    ::testing::Values(FailureCase{"JsonArray", Answer::json("[{\"title\": \"a\"}]"), "Parcing error", -800, false},
                      FailureCase{"NotJson", Answer::malformedJson(), "Parcing error", -800, false},
                      FailureCase{"EmptyBody", Answer::empty(200), "Parcing error", -800, false},
                      FailureCase{"RecommendationsNotAnArray",
                                  Answer::json(R"({"recommendation_info": {"recommendations": {"id": "VDA1"}}})"),
                                  "Parcing error", -800, true},
                      FailureCase{"ItemNotAnObject",
                                  Answer::json(R"({"recommendation_info": {"recommendations": ["VDA1"]}})"),
                                  "Parcing error", -800, true},
                      FailureCase{"TitleNotText", Answer::json(R"({"title": 12})"), "Parcing error", -800, true},
                      FailureCase{"ServerError", Answer::json(R"({"error": "boom"})", 500),
                                  VDNetworkingOperationErrorDomain, 500, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecommendationsServerTest, WithoutUserIdNothingIsSent) {
  for (std::optional<std::string> userId : {std::optional<std::string>(), std::optional<std::string>("")}) {
    outcomes = std::make_shared<vdrecotest::Outcomes>();
    makeClient(requestData(userId, "vip"))->dispatch();
    EXPECT_EQ(outcomes->total(), 0) << "reported inside dispatch";
    waitForOutcome();
    ASSERT_EQ(outcomes->failures, 1);
    EXPECT_EQ(outcomes->error->code, platform::URLError::kBadURL);
  }
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(RecommendationsServerTest, CancelReachesTheCancelCallbackAlone) {
  server.route("GET", "/recommendations/users/1", Answer::json("{}").withDelay(300));
  auto client = makeClient(requestData("1", "vip"));
  client->dispatch();
  ASSERT_TRUE(server.waitForRequests(1));
  client->cancel();
  waitForOutcome();
  EXPECT_EQ(outcomes->total(), 1);
  ASSERT_EQ(outcomes->cancels, 1);
  EXPECT_EQ(outcomes->error->code, VDNetworkingOperationErrorCodeCancelled);
}

TEST_F(RecommendationsServerTest, ParseHookReplacesTheAnswer) {
  server.route("GET", "/recommendations/users/1", Answer::json(R"({"wrapped": {"title": "Inner"}})"));
  auto client = makeClient(requestData("1", "vip"));
  client->setParseRequestBlock([](const std::optional<platform::json::Value>& parsed) {
    return std::optional<platform::json::Value>(parsed->at("wrapped"));
  });
  client->dispatch();
  waitForOutcome();
  ASSERT_EQ(outcomes->successes, 1);
  EXPECT_EQ(platform::plainText(outcomes->model->title().value()), "Inner");
}

}  // namespace
