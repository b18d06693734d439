#include <gtest/gtest.h>

#include <vector>

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Testing/Fixture.h"

namespace {

// Records the two site notifications in the order they are posted.
class SiteNotifications {
 public:
  SiteNotifications() {
    auto center = platform::NotificationCenter::defaultCenter();
    for (const auto& name : {VDSDKCountrySelectedNotification, VDSDKCountryChangedNotification}) {
      tokens_.push_back(center->addObserverForName(name, nullptr, [this](const platform::Notification& n) {
        posted.push_back(n.name);
        // Observers already see the new site.
        siteSeen.push_back(VDCoreUserDefaults::coreUserDefaults()->siteId().value_or(""));
      }));
    }
  }
  ~SiteNotifications() {
    for (auto& token : tokens_) platform::NotificationCenter::defaultCenter()->removeObserver(token.get());
  }
  std::vector<std::string> posted;
  std::vector<std::string> siteSeen;

 private:
  std::vector<platform::Ref<platform::Object>> tokens_;
};

auto standard() { return platform::UserDefaults::standard(); }
auto core() { return VDCoreUserDefaults::coreUserDefaults(); }

}  // namespace

TEST(CoreUserDefaults, FirstSiteIsSelectedThenEveryLaterOneChanged) {
  SiteNotifications notifications;
  EXPECT_EQ(core()->siteId(), std::nullopt);

  core()->setSiteId("VDA");
  core()->setSiteId("VDA");
  core()->setSiteId("VDB");

  EXPECT_EQ(notifications.posted, (std::vector<std::string>{"CountrySelected", "CountryChanged", "CountryChanged"}));
  EXPECT_EQ(notifications.siteSeen, (std::vector<std::string>{"VDA", "VDA", "VDB"}));
  EXPECT_EQ(standard()->stringForKey("iVendaroUserCountryId"), "VDB");
  EXPECT_EQ(core()->siteIdForSiteInternationalization(), "VDB");
}

TEST(CoreUserDefaults, InvalidSiteIdsAreRefusedWithoutSideEffects) {
  core()->setSiteId("VDM");
  SiteNotifications notifications;
  for (const char* bad : {"vdm", "XYZ", "", "VDA "}) {
    platform::clearFailedAssertions();
    core()->setSiteId(std::string(bad));
    ASSERT_EQ(platform::failedAssertions().size(), 1u) << bad;
    EXPECT_EQ(platform::failedAssertions()[0],
              "Invalid site ID. Should be one of: VDA, VDB, VCO, VCR, VEC, VDC, VDM, VDU, VDV, VPA, VPE, VPT, VRD, "
              "VBO, VGT, VPY, VHN, VNI, VSV, VPR, VCU");
  }
  core()->setSiteId(std::nullopt);
  EXPECT_TRUE(notifications.posted.empty());
  EXPECT_EQ(core()->siteId(), "VDM");
  EXPECT_EQ(standard()->stringForKey("iVendaroUserCountryId"), "VDM");
  EXPECT_EQ(core()->validSiteIds().size(), 21u);
}

TEST(CoreUserDefaults, StoredSiteIsReadAtCreationAndEmptyPreviousCountsAsNoSite) {
  standard()->set("iVendaroUserCountryId", "VDC");
  EXPECT_EQ(core()->configuredSiteId(), "VDC");
  EXPECT_EQ(core()->siteId(), "VDC");

  platform::resetAll();  // a new run with an empty stored site
  standard()->set("iVendaroUserCountryId", "");
  SiteNotifications notifications;
  core()->setSiteId("VDU");
  EXPECT_EQ(notifications.posted, std::vector<std::string>{"CountrySelected"});
}

TEST(CoreUserDefaults, AdultContentReadsYesNoAndAbsence) {
  EXPECT_FALSE(core()->adultContentEnabled());
  struct Case {
    const char* stored;
    bool expected;
  };
  for (auto [stored, expected] : std::vector<Case>{{"Y", true}, {"N", false}, {"anything", true}}) {
    standard()->set("iVendaroUserSwitchAdultContent", stored);
    EXPECT_EQ(core()->adultContentEnabled(), expected) << stored;
  }
  core()->setAdultContentEnabled(false);
  EXPECT_EQ(standard()->stringForKey("iVendaroUserSwitchAdultContent"), "N");
  core()->setAdultContentEnabled(true);
  EXPECT_EQ(standard()->stringForKey("iVendaroUserSwitchAdultContent"), "Y");
}

TEST(CoreUserDefaults, ShippingDestinationIsArchivedAndSurvivesARestart) {
  EXPECT_EQ(core()->shippingDestination(), nullptr);
  auto destination = VDShippingDestination::initWithDictionary({{"country", {{"id", "AR"}, {"name", "Argentina"}}},
                                                                {"city", {{"id", "C1"}, {"name", "Tigre"}}},
                                                                {"zip_code", "1648"}});
  core()->setShippingDestination(destination);
  core()->synchronize();
  platform::UserDefaults::dropInMemoryStores();

  auto back = core()->shippingDestination();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->countryId(), "AR");
  EXPECT_EQ(back->cityName(), "Tigre");
  EXPECT_EQ(back->zipCode(), "1648");
  EXPECT_EQ(back->stateId(), std::nullopt);

  core()->setShippingDestination(nullptr);
  EXPECT_EQ(platform::failedAssertions(), std::vector<std::string>{"Invalid shippingDestination. Should be non nil"});
  EXPECT_TRUE(core()->shippingDestination());

  core()->removeShippingDestination();
  EXPECT_EQ(core()->shippingDestination(), nullptr);

  // Bytes that are no longer an archive read as no destination.
  standard()->setData("USER_DEFAULT_DESTIONATION", "garbage");
  EXPECT_EQ(core()->shippingDestination(), nullptr);
}

TEST(CoreUserDefaults, PermissionDatesPerRequestType) {
  auto date = platform::testing::kStartDate;
  EXPECT_EQ(core()->lastDateRequestedPermissionForNotifications("home"), std::nullopt);
  core()->setLastDateRequestedPermissionForNotificationsForType(date, "home");
  core()->setLastDateRequestedPermissionForNotificationsForType(platform::dateByAdding(date, 60), "vip");
  EXPECT_EQ(core()->lastDateRequestedPermissionForNotifications("home"), date);
  EXPECT_EQ(core()->lastDateRequestedPermissionForNotifications("vip"), platform::dateByAdding(date, 60));

  core()->removeLastDateRequestedPermissionForNotifications("home");
  EXPECT_EQ(core()->lastDateRequestedPermissionForNotifications("home"), std::nullopt);
  EXPECT_TRUE(standard()->object("VDRequestForPermission"));
  core()->removeLastDateRequestedPermissionForNotifications("vip");
  EXPECT_FALSE(standard()->object("VDRequestForPermission"));        // the last entry takes the key with it
  core()->removeLastDateRequestedPermissionForNotifications("vip");  // nothing stored: nothing happens
  EXPECT_TRUE(platform::failedAssertions().empty());
}

TEST(CoreUserDefaults, PermissionRetriesPerRequestType) {
  EXPECT_EQ(core()->retriesRequestPermissionForNotifications("never"), 0u);
  core()->setRetriesRequestPermissionForNotificationsForType(3, "home");
  core()->setRetriesRequestPermissionForNotificationsForType(1, "cart");
  EXPECT_EQ(core()->retriesRequestPermissionForNotifications("home"), 3u);
  core()->removeRetriesRequestPermissionForNotifications("home");
  EXPECT_EQ(core()->retriesRequestPermissionForNotifications("home"), 0u);
  EXPECT_EQ(core()->retriesRequestPermissionForNotifications("cart"), 1u);
  core()->removeRetriesRequestPermissionForNotifications("cart");
  EXPECT_FALSE(standard()->object("VDRetriesRequestForPermission"));
}

TEST(CoreUserDefaults, MissingRequestTypeOrDateIsRefused) {
  core()->setLastDateRequestedPermissionForNotificationsForType(std::nullopt, "home");
  core()->setLastDateRequestedPermissionForNotificationsForType(platform::testing::kStartDate, std::nullopt);
  core()->setRetriesRequestPermissionForNotificationsForType(2, std::nullopt);
  EXPECT_EQ(core()->retriesRequestPermissionForNotifications(std::nullopt), 0u);
  EXPECT_EQ(
      platform::failedAssertions(),
      (std::vector<std::string>{"Invalid date. Should be non nil", "Invalid requestType. Should be non nil",
                                "Invalid requestType. Should be non nil", "Invalid requestType. Should be non nil"}));
  EXPECT_FALSE(standard()->object("VDRequestForPermission"));
  EXPECT_FALSE(standard()->object("VDRetriesRequestForPermission"));
}

TEST(CoreUserDefaults, PermissionFlags) {
  struct Flag {
    bool (VDCoreUserDefaults::*read)() const;
    void (VDCoreUserDefaults::*write)(bool);
    void (VDCoreUserDefaults::*remove)();
    const char* key;
  };
  const std::vector<Flag> flags = {
      {&VDCoreUserDefaults::hasAskedOSPermissionForNotifications,
       &VDCoreUserDefaults::setAskedOSPermissionForNotifications,
       &VDCoreUserDefaults::removeAskedOSPermissionForNotifications, "VDAskedOSPermissionForNotifications"},
      {&VDCoreUserDefaults::hasAskedOSPermissionForLocation, &VDCoreUserDefaults::setAskedOSPermissionForLocation,
       &VDCoreUserDefaults::removeAskedOSPermissionForLocation, "VDAskedOSPermissionForLocation"},
      {&VDCoreUserDefaults::hasDisplayedLocationPermissionModalOnCalculator,
       &VDCoreUserDefaults::setDisplayedLocationPermissionModalOnCalculator,
       &VDCoreUserDefaults::removeDisplayedLocationPermissionModalOnCalculatorPreference,
       "VDDisplayedLocationPermissionModalPreference"},
  };
  auto defaults = core();
  for (const auto& flag : flags) {
    EXPECT_FALSE(((*defaults).*flag.read)()) << flag.key;
    ((*defaults).*flag.write)(true);
    EXPECT_TRUE(((*defaults).*flag.read)()) << flag.key;
    EXPECT_TRUE(standard()->boolForKey(flag.key));
    ((*defaults).*flag.remove)();
    EXPECT_FALSE(standard()->object(flag.key)) << flag.key;
  }
}
