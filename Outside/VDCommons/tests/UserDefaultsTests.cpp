#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Testing/Reset.h"
#include "Testing/Fixture.h"
#include "VDCommons/Location/VDLocationManager.h"
#include "VDCommons/UserDefaults/VDUserDefaults.h"

namespace json = platform::json;

namespace {

// A store of the system's kind: a subclass that names its identifier.
class LoginStore : public VDUserDefaults {
 public:
  LoginStore() : VDUserDefaults("login") {}
};

// Simulates quitting and launching again: pending writes reach the files, everything in memory is dropped.
void restart() { platform::resetAll(); }

}  // namespace

TEST(VDUserDefaults, KeepsValuesPerStoreAcrossLaunches) {
  {
    LoginStore login;
    VDUserDefaults history("history");
    login.setObjectForKey("ana@example.com", "lastUsername");
    history.setObjectForKey(json::Array{"VDA1", "VDA2"}, "items");
    history.setObjectForKey(json::Object{{"query", "zapatos"}, {"deleted", false}}, "lastSearch");
    history.setObjectForKey(3, "count");
    EXPECT_EQ(history.stringForKey("lastUsername"), std::nullopt);  // another store's key
  }
  restart();

  LoginStore login;
  VDUserDefaults history("history");
  EXPECT_EQ(login.stringForKey("lastUsername"), std::optional<std::string>("ana@example.com"));
  EXPECT_EQ(history.arrayForKey("items"), std::optional<json::Array>(json::Array{"VDA1", "VDA2"}));
  EXPECT_EQ(history.dictionaryForKey("lastSearch"),
            std::optional<json::Object>(json::Object{{"query", "zapatos"}, {"deleted", false}}));
  EXPECT_EQ(history.integerForKey("count"), 3);
  // Readers answer only for their kind.
  EXPECT_EQ(history.stringForKey("items"), std::nullopt);
  EXPECT_EQ(history.arrayForKey("lastSearch"), std::nullopt);
  EXPECT_EQ(login.arrayForKey("missing"), std::nullopt);

  login.setObjectForKey(nullptr, "lastUsername");
  history.removeObjectForKey("items");
  history.setObjectForKey(json::Value(nullptr), "count");
  ASSERT_TRUE(login.synchronize());
  ASSERT_TRUE(history.synchronize());
  restart();
  EXPECT_EQ(LoginStore().stringForKey("lastUsername"), std::nullopt);
  EXPECT_EQ(VDUserDefaults("history").arrayForKey("items"), std::nullopt);
  EXPECT_EQ(VDUserDefaults("history").objectForKey("count"), std::nullopt);
}

TEST(VDUserDefaults, StoreNamesFromOutsideStayInsideThePreferencesFolder) {
  auto standard = platform::UserDefaults::standard();
  auto preferences = std::filesystem::weakly_canonical(standard->filePath().parent_path());
  for (const char* identifier : {"../../escaped", "a/b", "/etc/passwd", "..", "standard", "%2e%2e", "x\\y"}) {
    VDUserDefaults store(identifier);
    ASSERT_TRUE(store.isUsable()) << identifier;
    auto path = std::filesystem::weakly_canonical(store.store()->filePath());
    EXPECT_EQ(path.parent_path(), preferences) << identifier;
    EXPECT_NE(store.store(), standard) << identifier;
    store.setObjectForKey("value", "key");
    EXPECT_TRUE(store.synchronize()) << identifier;
  }
  EXPECT_EQ(standard->stringForKey("key"), std::nullopt);  // "standard" named a store of its own
  auto root = platform::testing::testDataDirectory();
  EXPECT_FALSE(std::filesystem::exists(root.parent_path() / "escaped.plist"));

  for (const std::string& unusable : {std::string(), std::string(300, 'x')}) {
    VDUserDefaults store(unusable);
    EXPECT_FALSE(store.isUsable());
    store.setObjectForKey("value", "key");
    EXPECT_EQ(store.stringForKey("key"), std::nullopt);
    EXPECT_FALSE(store.synchronize());
  }
}

TEST(VDLocationManager, SavesTheLastLocationAcrossLaunches) {
  auto manager = VDLocationManager::sharedInstance();
  EXPECT_EQ(manager->obtainSavedLocation(), nullptr);
  EXPECT_TRUE(manager->saveLocation(-34.6037, -58.3816));
  restart();

  auto saved = VDLocationManager::sharedInstance()->obtainSavedLocation();
  ASSERT_NE(saved, nullptr);
  EXPECT_DOUBLE_EQ(saved->latitude(), -34.6037);
  EXPECT_DOUBLE_EQ(saved->longitude(), -58.3816);
  EXPECT_EQ(saved->timestamp(), platform::testing::kStartDate);

  platform::Location fix;
  fix.coordinate = {40.4168, -3.7038};
  EXPECT_TRUE(VDLocationManager::sharedInstance()->saveLocation(fix));
  EXPECT_DOUBLE_EQ(VDLocationManager::sharedInstance()->obtainSavedLocation()->latitude(), 40.4168);
}

TEST(VDLocationManager, RefusesInvalidCoordinatesAndDamagedRecords) {
  auto manager = VDLocationManager::sharedInstance();
  ASSERT_TRUE(manager->saveLocation(1, 2));
  for (auto [lat, lng] : {std::pair{91.0, 0.0}, {0.0, -180.5}, {std::nan(""), 0.0}, {0.0, INFINITY}}) {
    EXPECT_FALSE(manager->saveLocation(lat, lng));
  }
  EXPECT_DOUBLE_EQ(manager->obtainSavedLocation()->latitude(), 1);  // the last good one stays

  VDUserDefaults store("VDLocationManager");
  for (const json::Value& damaged :
       {json::Value("1,2"), json::Value({{"latitude", "1"}, {"longitude", 2}}),
        json::Value({{"latitude", 100}, {"longitude", 2}}), json::Value({{"latitude", 1}})}) {
    store.setObjectForKey(damaged, "savedLocation");
    EXPECT_EQ(manager->obtainSavedLocation(), nullptr) << json::stringify(damaged);
  }
  manager->clearSavedLocation();
  EXPECT_EQ(manager->obtainSavedLocation(), nullptr);
}
