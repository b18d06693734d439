#pragma once
// The front-end API on a loopback server, site VDA stored, and helpers to build feeds and drive the home
// screen inside a navigation stack.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Testing/UIDriver.h"
#include "VDHome/VDHomeViewController.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDKeltodata/tests/KeltodataTestSupport.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "testserver/TestServer.h"

namespace hometest {

using testserver::Answer;
using Json = platform::json::Value;

// The paths of the first-party events stored so far, oldest first.
inline std::vector<std::string> eventPaths() {
  std::vector<std::string> paths;
  for (const auto& stored : keltodatatest::storedTracks(VDKeltodata::sharedTracker())) {
    const auto& track = stored->track;
    if (track.contains("type") && track.at("type") == "event" && track.contains("path"))
      paths.push_back(std::string(track.at("path").as_string()));
  }
  return paths;
}

inline const std::string kHomes = "/sites/VDA/homes";

inline Json item(int number, double pictureHeight = 400) {
  std::string id = "VDA" + std::to_string(number);
  return {{"id", id},
          {"title", "Item " + std::to_string(number)},
          {"permalink", "kelto://item?id=" + id},
          {"picture",
           {{"url", "https://frontend.vendaro.com/p/" + id + ".jpg"}, {"width", 500}, {"height", pictureHeight}}},
          {"price", {{"amount", 1000 + number}, {"currency_id", "ARS"}}}};
}

inline Json mosaic(const std::string& id, std::vector<Json> items, std::optional<std::string> nextPage) {
  platform::json::Object model{{"items", platform::json::Array(items.begin(), items.end())}};
  if (nextPage) model["next_page"] = *nextPage;
  return {{"id", id}, {"type", "item_mosaic"}, {"model", model}};
}

inline Json section(const std::string& id, const std::string& type, Json model = platform::json::Object{}) {
  return {{"id", id}, {"type", type}, {"model", model}};
}

inline Json banner() {
  return section(
      "banner", "exhibitors_banner",
      {{"exhibitors", {{{"id", "e1"}, {"type", "image"}, {"url", "kelto://item?id=VDA9"}, {"image", "x"}}}}});
}

inline Json cards() {
  return section("cards", "card_carrousel",
                 {{"cards", {{{"id", "c1"}, {"type", "official_store"}, {"action", "kelto://item?id=VDA8"}}}}});
}

inline std::string feed(std::vector<Json> sections) {
  return platform::json::stringify(Json{{"sections", platform::json::Array(sections.begin(), sections.end())}});
}

class HomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
    if (storesSite()) VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
    VDKeltodata::setTrackerEnabledOnSharedTracker(true);
  }
  virtual bool storesSite() const { return true; }

  // Runs the main loop until every request has reported.
  bool settle() {
    bool ok = platform::MainLoop::main().runUntil(
        [] { return VDRestClientServiceManager::sharedInstance()->serviceCount() == 0; }, 5);
    if (driver) driver->settle();
    platform::MainLoop::main().runUntilIdle();
    return ok;
  }

  // The home screen as a tab root: in a navigation stack, in a window.
  void showHome() {
    home = std::make_shared<VDHomeViewController>();
    navigation = platform::NavigationController::withRoot(home);
    driver.emplace(platform::testing::UIDriver::forRoot(navigation));
  }

  static void signIn() {
    VDSession::Values values;
    values.accessToken = "token-1";
    values.userId = "1";
    VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
  }

  testserver::TestServer server;
  platform::Ref<VDHomeViewController> home;
  platform::Ref<platform::NavigationController> navigation;
  std::optional<platform::testing::UIDriver> driver;
};

}  // namespace hometest
