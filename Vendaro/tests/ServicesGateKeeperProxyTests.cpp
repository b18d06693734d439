#include <gtest/gtest.h>

#include "Foundation/Json/Json.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "VDCommons/GateKeeper/VDCGateKeeper.h"
#include "VDCommons/GateKeeper/VDCGateKeeperUserDefaults.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "Vendaro/Services/VDGateKeeperProxyManager.h"

namespace {

platform::json::Value parse(const std::string& text) { return platform::json::parse(text).value(); }

class GateKeeperProxyTest : public ::testing::Test {
 protected:
  platform::Ref<VDGateKeeperProxyManager> proxy() { return VDGateKeeperProxyManager::sharedGateKeeperProxyManager(); }
  void platformAnswer(const std::string& json) {
    proxy()->platformServiceUpdated(parse(json));
    proxy()->waitUntilIdle();
  }
  void userAnswer(const std::string& json) {
    proxy()->setupProfileUpdated(parse(json));
    proxy()->waitUntilIdle();
  }
  static platform::json::Object store() { return VDCGateKeeper::sharedGateKeeper()->dictionary(); }
  static std::optional<platform::json::Object> persisted(const std::string& key) {
    return VDCGateKeeperUserDefaults::instance()->dictionaryForKey(key);
  }
};

}  // namespace

TEST_F(GateKeeperProxyTest, AnswerBecomesAFlatFlagSetWithoutNulls) {
  struct Case {
    const char* answer;
    const char* expected;
  };
  const Case cases[] = {
      // "features" wins over the top level and every other top-level entry stays.
      {R"({"status":"active","a":false,"features":{"a":true,"b":1}})", R"({"status":"active","a":true,"b":1})"},
      // A null removes the name, at the top level and inside "features".
      {R"({"a":null,"features":{"b":null,"c":"yes"}})", R"({"c":"yes"})"},
      // "features" that is not an object is dropped.
      {R"({"x":1,"features":[1,2]})", R"({"x":1})"},
      // An answer that is not an object gives an empty set.
      {R"([1,2,3])", R"({})"},
  };
  for (const auto& c : cases) {
    platformAnswer(c.answer);
    EXPECT_EQ(proxy()->platformDictionary(), parse(c.expected).get_object()) << c.answer;
    EXPECT_EQ(store(), parse(c.expected).get_object()) << c.answer;
    EXPECT_EQ(persisted(kGateKeeperPlatformDictKey).value_or(platform::json::Object{{"missing", true}}),
              parse(c.expected).get_object())
        << c.answer;
  }
}

TEST_F(GateKeeperProxyTest, UserFlagsWinUntilLogout) {
  platformAnswer(R"({"checkout_v2":false,"cart":true})");
  userAnswer(R"({"features":{"checkout_v2":true,"loyalty":true}})");
  EXPECT_TRUE(VDCGateKeeper::sharedGateKeeper()->isFeatureEnabled("checkout_v2"));
  EXPECT_TRUE(VDCGateKeeper::sharedGateKeeper()->isFeatureEnabled("loyalty"));
  EXPECT_TRUE(VDCGateKeeper::sharedGateKeeper()->isFeatureEnabled("cart"));
  ASSERT_TRUE(persisted(kGateKeeperUserDictKey));

  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientDidUserLogoutNotification);
  proxy()->waitUntilIdle();
  EXPECT_FALSE(VDCGateKeeper::sharedGateKeeper()->isFeatureEnabled("checkout_v2"));
  EXPECT_FALSE(VDCGateKeeper::sharedGateKeeper()->isFeatureEnabled("loyalty"));
  EXPECT_TRUE(VDCGateKeeper::sharedGateKeeper()->isFeatureEnabled("cart"));
  EXPECT_EQ(persisted(kGateKeeperUserDictKey), std::nullopt);
  EXPECT_EQ(proxy()->setupProfileDictionary(), std::nullopt);

  // A new platform answer after the logout is not mixed with the dropped user flags.
  platformAnswer(R"({"checkout_v2":false})");
  EXPECT_EQ(store(), parse(R"({"checkout_v2":false})").get_object());
}

TEST_F(GateKeeperProxyTest, PersistedSetsFillTheStoreAtLoad) {
  // A fresh install: nothing persisted, an empty store.
  VDGateKeeperProxyManager::load();
  EXPECT_TRUE(store().empty());

  auto defaults = VDCGateKeeperUserDefaults::instance();
  defaults->setObjectForKey(parse(R"({"a":false,"b":true})").get_object(), kGateKeeperPlatformDictKey);
  defaults->setObjectForKey(parse(R"({"a":true})").get_object(), kGateKeeperUserDictKey);
  auto next = std::make_shared<VDGateKeeperProxyManager>();
  next->loadFromPreferences();
  next->updateKeeper();
  EXPECT_EQ(store(), parse(R"({"a":true,"b":true})").get_object());
}

TEST_F(GateKeeperProxyTest, UpdatesApplyInSubmissionOrder) {
  for (int i = 0; i < 50; ++i) {
    proxy()->platformServiceUpdated(platform::json::Object{{"n", i}});
    proxy()->setupProfileUpdated(platform::json::Object{{"u", i}});
  }
  proxy()->waitUntilIdle();
  EXPECT_EQ(store(), (platform::json::Object{{"n", 49}, {"u", 49}}));
  EXPECT_EQ(persisted(kGateKeeperPlatformDictKey), (platform::json::Object{{"n", 49}}));
}

TEST_F(GateKeeperProxyTest, UnparsedUserAnswerDropsOnlyTheUserFlags) {
  platformAnswer(R"({"a":true})");
  userAnswer(R"({"b":true})");
  proxy()->setupProfileUpdated(platform::json::Value("not an object"));
  proxy()->waitUntilIdle();
  EXPECT_EQ(store(), parse(R"({"a":true})").get_object());
  EXPECT_EQ(persisted(kGateKeeperUserDictKey), platform::json::Object{});
}
