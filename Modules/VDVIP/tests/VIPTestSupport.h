#pragma once
// The item page's tests: fixture answers, a loopback server as the API base on the site VDA, a signed-in
// user, and the page screen opened by link in a navigation stack.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Threads/MainLoop.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Testing/Fixture.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Testing/UIDriver.h"
#include "VDKeltodata/Persistence/VDKeltodataDAO.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDKeltodata/Tracker/VDKeltodataConstants.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackInPool.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDNetworking/Session/VDSession.h"
#include "VDVIP/Screen/VDVIPViewController.h"
#include "testserver/TestServer.h"

namespace viptest {

inline std::string fixtureText(const std::string& name) {
  std::ifstream in(platform::testing::fixturePath(name));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline platform::json::Value fixtureJson(const std::string& name) {
  auto parsed = platform::json::parse(fixtureText(name));
  EXPECT_TRUE(parsed.ok()) << name;
  return parsed.ok() ? *parsed : platform::json::Value();
}

// JSON written in a test.
inline platform::json::Value jsonOf(const std::string& text) {
  auto parsed = platform::json::parse(text);
  EXPECT_TRUE(parsed.ok()) << text;
  return parsed.ok() ? *parsed : platform::json::Value();
}

inline void signIn(const std::string& userId = "123456") {
  VDSession::Values values;
  values.accessToken = "test-token";
  values.userId = userId;
  VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
}

// The tracks the shared tracker has stored (turn it on first with VDKeltodata::setTrackerEnabledOnSharedTracker).
inline std::vector<boost::json::object> storedTracks() {
  auto tracker = VDKeltodata::sharedTracker();
  std::vector<boost::json::object> out;
  tracker->serialQueue()->sync([&] {
    auto all = tracker->keltodataDAO()->getTracksForPoolOrderedAscendingWithLimitFromStreamWithError(
        true, 0, kKeltodataStream, nullptr);
    for (const auto& t : all) out.push_back(t->track);
  });
  return out;
}

inline const boost::json::object* trackWithPath(const std::vector<boost::json::object>& tracks,
                                                const std::string& path) {
  for (const auto& t : tracks) {
    if (platform::json::stringFor(t, "path") == path) return &t;
  }
  return nullptr;
}

// The query of a link as the router hands it to the screen.
inline platform::json::Object queryOf(const std::string& link) {
  platform::json::Object query;
  for (const auto& item : platform::Url::parse(link)->queryItems()) query[item.name] = item.value.value_or("");
  return query;
}

class VIPServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
    VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  }

  // Opens `link` through the router on a navigation stack in a window; the screen is on top.
  platform::Ref<VDVIPViewController> open(const std::string& link) {
    auto screen = std::dynamic_pointer_cast<VDVIPViewController>(
        VDRouter::router()->viewControllerForURLIsPublic(platform::Url::parse(link), false));
    EXPECT_TRUE(screen) << link;
    if (!screen) return nullptr;
    auto home = std::make_shared<platform::ViewController>();
    navigation = platform::NavigationController::withRoot(home);
    driver.emplace(platform::testing::UIDriver::forRoot(navigation));
    navigation->pushViewController(screen, false);
    driver->settle();
    return screen;
  }

  // Runs the main loop until `done` (real time, bounded) and then what is ready.
  static bool waitFor(const std::function<bool()>& done) {
    bool ok = platform::MainLoop::main().runUntil(done, 5);
    platform::MainLoop::main().runUntilIdle();
    return ok;
  }

  testserver::TestServer server;
  platform::Ref<platform::NavigationController> navigation;
  std::optional<platform::testing::UIDriver> driver;
};

}  // namespace viptest
