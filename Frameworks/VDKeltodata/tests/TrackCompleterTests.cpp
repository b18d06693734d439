// The envelope every track gets before it is stored.

#include <gtest/gtest.h>

#include "Device/Hardware/Device.h"
#include "Device/Telephony/Telephony.h"
#include "KeltodataTestSupport.h"
#include "UI/Application/DeviceSettings.h"
#include "VDKeltodata/Envelope/VDKeltodataTrackCompleter.h"

namespace {

using keltodatatest::FakeTrackeable;
using platform::DeviceOrientation;
using platform::NetworkReachability;

TEST(TrackCompleter, EnvelopeWithoutASignedInUser) {
  auto identity = std::make_shared<FakeTrackeable>();
  VDKeltodataTrackCompleter completer(identity);
  VDKeltodataTrackModel track("view");
  track.device["platform"] = "/somewhere/else";
  completer.completeInforForTrack(track);

  ASSERT_TRUE(track.identifier.has_value());
  EXPECT_EQ(track.identifier->size(), 36u);
  EXPECT_EQ(*track.identifier, [&] {
    std::string lower = *track.identifier;
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
  }());
  EXPECT_EQ(track.userTime, platform::Clock::now());
  EXPECT_EQ(track.device.at("platform"), "/mobile/ios");
  EXPECT_EQ(track.device.at("device_id"), boost::json::value(platform::Device::current()->identifierForVendor()));
  EXPECT_EQ(track.device.at("device_name"), "x86_64");
  EXPECT_EQ(track.device.at("os_version"), "16.4");
  EXPECT_EQ(track.device.at("resolution_width"), 375.0);
  EXPECT_EQ(track.device.at("resolution_height"), 667.0);
  EXPECT_EQ(track.device.at("orientation"), 0);
  EXPECT_EQ(track.device.at("connectivity_type"), "WIFI");
  EXPECT_EQ(track.application.at("business"), "vendaro");
  EXPECT_EQ(track.application.at("app_id"), "1000000000000001");
  EXPECT_EQ(track.application.at("site_id"), "VDA");
  EXPECT_EQ(track.user.at("uid"), "UNIQUE-1");
  EXPECT_TRUE(track.user.contains("advertiser_id"));
  EXPECT_EQ(track.user.at("advertising_enabled"), true);
  EXPECT_FALSE(track.user.contains("user_id"));
  EXPECT_FALSE(track.user.contains("user_nick"));
}

TEST(TrackCompleter, SignedInUserAndASecondCompletion) {
  auto identity = std::make_shared<FakeTrackeable>();
  identity->userId = "42";
  identity->nickname = "ANA";
  VDKeltodataTrackCompleter completer(identity);
  VDKeltodataTrackModel track("event");
  completer.completeInforForTrack(track);
  EXPECT_EQ(track.user.at("user_id"), "42");
  EXPECT_EQ(track.user.at("user_nick"), "ANA");
  auto firstId = track.identifier;
  platform::MainLoop::main().advanceBy(1);
  identity->userId.reset();  // signed out meanwhile
  completer.completeInforForTrack(track);
  EXPECT_NE(track.identifier, firstId);
  EXPECT_EQ(track.userTime, platform::Clock::now());
  EXPECT_FALSE(track.user.contains("user_id"));
  EXPECT_FALSE(track.user.contains("user_nick"));
}

TEST(TrackCompleter, OrientationCodes) {
  std::vector<std::pair<DeviceOrientation, int>> cases = {
      {DeviceOrientation::Portrait, 0},
      {DeviceOrientation::LandscapeRight, 1},
      {DeviceOrientation::PortraitUpsideDown, 2},
      {DeviceOrientation::LandscapeLeft, 4},
      {DeviceOrientation::FaceUp, 5},
      {DeviceOrientation::FaceDown, 5},
      {DeviceOrientation::Unknown, 5},
  };
  for (auto [orientation, code] : cases) {
    platform::Device::current()->setOrientation(orientation);
    EXPECT_EQ(VDKeltodataTrackCompleter::getOrientation(), code) << platform::toString(orientation);
  }
}

TEST(TrackCompleter, ConnectivityTypes) {
  struct Case {
    NetworkReachability network;
    std::string radio;
    std::string expected;
  };
  std::vector<Case> cases = {
      {NetworkReachability::WiFi, "", "WIFI"},
      {NetworkReachability::Mobile, platform::kRadioAccessTechnologyLTE, "LTE"},
      {NetworkReachability::Mobile, platform::kRadioAccessTechnologyEdge, "2.5G"},
      {NetworkReachability::Mobile, platform::kRadioAccessTechnologyHSDPA, "3.5G"},
      {NetworkReachability::Mobile, platform::kRadioAccessTechnologyCDMAEVDORevB, "3G"},
      {NetworkReachability::Mobile, platform::kRadioAccessTechnologyNR, "NONE"},  // not in the table
      {NetworkReachability::Mobile, "", "NONE"},
      {NetworkReachability::None, platform::kRadioAccessTechnologyLTE, "NONE"},
  };
  for (const auto& c : cases) {
    auto settings = platform::DeviceSettings::shared();
    settings->network = c.network;
    settings->radioAccessTechnology = c.radio;
    EXPECT_EQ(VDKeltodataTrackCompleter::getConnectivityType(), c.expected) << c.radio;
  }
}

TEST(TrackCompleter, LandscapeSwapsTheResolution) {
  platform::Device::current()->setOrientation(DeviceOrientation::LandscapeLeft);
  VDKeltodataTrackCompleter completer(std::make_shared<FakeTrackeable>());
  VDKeltodataTrackModel track("view");
  completer.completeInforForTrack(track);
  EXPECT_EQ(track.device.at("resolution_width"), 667.0);
  EXPECT_EQ(track.device.at("resolution_height"), 375.0);
}

}  // namespace
