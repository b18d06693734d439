#include <gtest/gtest.h>
#include <httplib.h>

#include <sstream>

#include "Foundation/Files/Files.h"
#include "Testing/Fixture.h"
#include "sandbox/Sandbox.h"

namespace {

TEST(Sandbox, ServesTheFixturesAndLogsEachRequest) {
  std::ostringstream log;
  auto sandbox = vendaro::Sandbox::start(vendaro::Sandbox::defaultFixtures(), &log);
  ASSERT_TRUE(sandbox) << sandbox.error().localizedDescription();
  httplib::Client client((*sandbox)->baseUrl());
  auto user = client.Get("/users/me");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->status, 200);
  EXPECT_NE(user->body.find("SANDBOXUSER"), std::string::npos);
  auto version = client.Get("/platforms/ios/versions/1.0.0");
  ASSERT_TRUE(version);
  EXPECT_EQ(version->status, 200);
  EXPECT_NE(log.str().find("[sandbox] GET /users/me -> 200"), std::string::npos);
  EXPECT_NE(log.str().find("GET /platforms/ios/versions/1.0.0"), std::string::npos);
}

TEST(Sandbox, RouteListsOfTheWrongShapeAreRefused) {
  auto dir = platform::testing::testDataDirectory() / "fixtures";
  const std::vector<std::string> lists = {
      R"({"method": "GET"})",
      R"([{"method": "GET", "path": "/x"}])",
      R"([{"method": "GET", "path": "/x", "file": "../secret.json"}])",
      R"([{"method": "GET", "path": "/x", "file": "missing.json"}])",
      "not json",
  };
  for (const auto& list : lists) {
    ASSERT_TRUE(platform::files::writeAtomically(dir / "routes.json", list));
    EXPECT_FALSE(vendaro::Sandbox::start(dir, nullptr)) << list;
  }
  EXPECT_FALSE(vendaro::Sandbox::start(platform::testing::testDataDirectory() / "none", nullptr));
}

}  // namespace
