#include <gtest/gtest.h>

#include <cstdlib>

#include "Device/Network/NetworkStatus.h"
#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/VDMapView/VDMapView.h"
#include "Testing/Fixture.h"
#include "UI/Application/Application.h"

using platform::Ref;

namespace {

class FailureRecorder : public VDMapViewDelegate {
 public:
  std::vector<platform::Error> errors;
  void mapViewDidFailLoadWithError(VDMapView&, const platform::Error& error) override { errors.push_back(error); }
};

size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

struct MapFixture {
  Ref<VDMapView> map = std::make_shared<VDMapView>(platform::Rect(0, 0, 320, 200));
  Ref<FailureRecorder> recorder = std::make_shared<FailureRecorder>();
  MapFixture() {
    map->setDelegate(recorder);
    map->setApiKey("AIzaTestKey_123-abcdefghijklmnopqrstuvw");
  }
};

}  // namespace

TEST(VDMapView, WritesThePageWithTheMapAndOneVariablePerMarker) {
  MapFixture f;
  f.map->setMarkersCenterLatitudeCenterLongitudeZoom({std::make_shared<VDMapViewMarker>(-34.6, -58.4, "Store")}, -34.6,
                                                     -58.4, 15);
  platform::MainLoop::main().runUntilIdle();
  const std::string html = f.map->webView()->html();
  EXPECT_NE(html.find("var map = new google.maps.Map(document.getElementById('map'), {zoom: 15, center: {lat: "
                      "-34.600000, lng: -58.400000}, disableDefaultUI: true, options: {styles: [{featureType: "
                      "'poi.business', stylers: [{visibility: 'off'}]}]}});"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("var marker0 = new google.maps.Marker({position: {lat: -34.600000, lng: -58.400000}, map: map, "
                      "title: 'Store'});"),
            std::string::npos);
  EXPECT_EQ(count(html, "var marker"), 1u);
  EXPECT_NE(html.find("<div id=\"map\"></div>"), std::string::npos);
  EXPECT_NE(html.find("src=\"https://maps.googleapis.com/maps/api/js?key=AIzaTestKey_123-abcdefghijklmnopqrstuvw"
                      "&amp;callback=initMap\""),
            std::string::npos);
  EXPECT_EQ(f.map->webView()->url(), "about:blank");

  f.map->setMarkersCenterLatitudeCenterLongitudeZoom({}, 1, 2, 3);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(count(f.map->webView()->html(), "google.maps.Marker"), 0u);
  EXPECT_NE(f.map->webView()->html().find("zoom: 3, center: {lat: 1.000000, lng: 2.000000}"), std::string::npos);
}

TEST(VDMapView, MarkerTitlesCannotEndTheStringOrTheScript) {
  struct Case {
    const char* title;
    const char* literal;
  } cases[] = {
      {"Joe's", "Joe\\'s"},
      {"line\nbreak", "line\\nbreak"},
      {"back\\slash'", "back\\\\slash\\'"},
      {"</script><script>alert(1)</script>", "\\x3C/script\\x3E\\x3Cscript\\x3Ealert(1)\\x3C/script\\x3E"},
  };
  for (const auto& c : cases) {
    VDMapViewMarker marker(1, 2, c.title);
    EXPECT_EQ(marker.jsRepresentationWithMapName("map"),
              std::string("new google.maps.Marker({position: {lat: 1.000000, lng: 2.000000}, map: map, title: '") +
                  c.literal + "'})");
  }
  MapFixture f;
  f.map->setMarkersCenterLatitudeCenterLongitudeZoom(
      {std::make_shared<VDMapViewMarker>(0, 0, "</script>"), std::make_shared<VDMapViewMarker>(0, 0, "b")}, 0, 0, 1);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(count(f.map->webView()->html(), "</script>"), 2u);  // the page's own two script elements only
  EXPECT_NE(f.map->webView()->html().find("var marker1 = "), std::string::npos);
}

TEST(VDMapView, SpinnerFollowsTheLoadAndFailuresReachTheDelegate) {
  MapFixture f;
  f.map->setMarkersCenterLatitudeCenterLongitudeZoom({}, 0, 0, 10);
  EXPECT_TRUE(f.map->spinner()->isSpinning());
  platform::MainLoop::main().runUntilIdle();
  EXPECT_FALSE(f.map->spinner()->isSpinning());

  f.map->reloadData();
  platform::Error failure(platform::kURLErrorDomain, platform::URLError::kTimedOut);
  f.map->webView()->simulateLoadFailed(failure);
  ASSERT_EQ(f.recorder->errors.size(), 1u);
  EXPECT_TRUE(f.recorder->errors[0].is(platform::kURLErrorDomain, platform::URLError::kTimedOut));
}

TEST(VDMapView, OfflineRefusesEveryNavigationWithNoConnectionError) {
  MapFixture f;
  platform::NetworkStatus::setStatus(platform::NetworkReachability::None);
  f.map->setMarkersCenterLatitudeCenterLongitudeZoom({}, 0, 0, 10);
  f.map->reloadData();
  EXPECT_FALSE(f.map->webView()->url());
  ASSERT_EQ(f.recorder->errors.size(), 2u);
  EXPECT_TRUE(f.recorder->errors[0].is(platform::kURLErrorDomain, -1009));
  EXPECT_TRUE(f.recorder->errors[0].userInfo.empty());

  // With the delegate gone, failures are dropped.
  f.recorder.reset();
  f.map->reloadData();
}

TEST(VDMapView, LinksInTheMapOpenOutsideAndThePageStays) {
  MapFixture f;
  f.map->setMarkersCenterLatitudeCenterLongitudeZoom({}, 0, 0, 10);
  platform::MainLoop::main().runUntilIdle();
  auto app = platform::Application::shared();
  f.map->webView()->simulateLinkTap("https://maps.google.com/?q=-34.6,-58.4");
  f.map->webView()->simulateLinkTap("javascript:alert(1)");
  f.map->webView()->simulateLinkTap("file:///etc/passwd");
  ASSERT_EQ(app->openURLRecords().size(), 1u);
  EXPECT_EQ(app->openURLRecords()[0].url, "https://maps.google.com/?q=-34.6,-58.4");
  EXPECT_EQ(f.map->webView()->url(), "about:blank");
}

TEST(VDMapView, TheApiKeyIsASettingEncodedForTheQuery) {
  EXPECT_EQ(VDMapView::mapsApiKey(), "");
  auto map = std::make_shared<VDMapView>();
  setenv(kVDMapViewApiKeyVariable.c_str(), "AIzaFromTheSetting&x=1", 1);
  map->reloadData();
  platform::MainLoop::main().runUntilIdle();
  unsetenv(kVDMapViewApiKeyVariable.c_str());
  EXPECT_NE(map->webView()->html().find("key=AIzaFromTheSetting%26x%3D1&amp;callback=initMap"), std::string::npos);
}
