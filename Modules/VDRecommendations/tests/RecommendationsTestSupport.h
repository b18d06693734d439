#pragma once
// A loopback server as the API base, the recommendations answer fixture, and a recorder of the client's
// callbacks.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "Foundation/Threads/MainLoop.h"
#include "Testing/Fixture.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDRecommendations/Request/VDRecommendationsRestClient.h"
#include "testserver/TestServer.h"

namespace vdrecotest {

inline std::string fixtureText(const std::string& name) {
  std::ifstream in(platform::testing::fixturePath(name));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What the client's callbacks received.
struct Outcomes {
  int successes = 0;
  int failures = 0;
  int cancels = 0;
  platform::Ref<VDRecommendationsModel> model;
  std::optional<platform::Error> error;

  int total() const { return successes + failures + cancels; }
};

class RecommendationsServerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl())); }

  static platform::Ref<VDRecommendationsRequestData> requestData(std::optional<std::string> userId,
                                                                 std::optional<std::string> client) {
    auto data = std::make_shared<VDRecommendationsRequestData>();
    data->setUserId(std::move(userId));
    data->setClient(std::move(client));
    return data;
  }

  // A client whose callbacks record into `outcomes`.
  platform::Ref<VDRecommendationsRestClient> makeClient(const platform::Ref<VDRecommendationsRequestData>& data) {
    auto out = outcomes;
    return std::make_shared<VDRecommendationsRestClient>(
        [out](const auto&, const platform::Ref<VDRecommendationsModel>& model) {
          EXPECT_TRUE(platform::MainLoop::isMainThread());
          ++out->successes;
          out->model = model;
        },
        [out](const auto&, const platform::Error& error) {
          EXPECT_TRUE(platform::MainLoop::isMainThread());
          ++out->failures;
          out->error = error;
        },
        [out](const auto&, const platform::Error& error) {
          ++out->cancels;
          out->error = error;
        },
        data);
  }

  // Runs the main loop until a callback came (real time, bounded), then drains what is ready.
  void waitForOutcome() {
    auto out = outcomes;
    EXPECT_TRUE(platform::MainLoop::main().runUntil([out] { return out->total() > 0; }, 5));
    platform::MainLoop::main().runUntilIdle();
  }

  testserver::TestServer server;
  std::shared_ptr<Outcomes> outcomes = std::make_shared<Outcomes>();
};

}  // namespace vdrecotest
