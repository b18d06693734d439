#include <gtest/gtest.h>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "VDCommons/GateKeeper/VDCGateKeeper.h"
#include "VDCommons/GateKeeper/VDCGateKeeperUserDefaults.h"

namespace json = platform::json;

TEST(VDCGateKeeper, AnswersWhichValuesTurnAFeatureOn) {
  auto keeper = VDCGateKeeper::sharedGateKeeper();
  keeper->replaceDictionary({{"bool_on", true},
                             {"bool_off", false},
                             {"one", 1},
                             {"zero", 0},
                             {"half", 0.5},
                             {"text_true", "TRUE"},
                             {"text_yes", "yes"},
                             {"text_one", "1"},
                             {"text_no", "no"},
                             {"text_other", "on!"},
                             {"object", {{"enabled", true}}},
                             {"list", {true}},
                             {"null", nullptr}});
  for (const char* on : {"bool_on", "one", "half", "text_true", "text_yes", "text_one"}) {
    EXPECT_TRUE(keeper->isFeatureEnabled(on)) << on;
  }
  for (const char* off : {"bool_off", "zero", "text_no", "text_other", "object", "list", "null", "missing", ""}) {
    EXPECT_FALSE(keeper->isFeatureEnabled(off)) << off;
  }
}

TEST(VDCGateKeeper, GivesConfigurationsAndReplacesTheWholeContent) {
  auto keeper = VDCGateKeeper::sharedGateKeeper();
  EXPECT_TRUE(keeper->dictionary().empty());  // a fresh install knows no flag
  keeper->replaceDictionary({{"carousel", {{"size", 4}, {"title", nullptr}}}, {"old_flag", true}, {"gone", nullptr}});
  EXPECT_EQ(keeper->getConfigByKey("carousel"), std::optional<json::Value>(json::Value({{"size", 4}})));
  EXPECT_EQ(keeper->getConfigByKey("gone"), std::nullopt);
  EXPECT_EQ(keeper->getConfigByKey("missing"), std::nullopt);

  keeper->replaceDictionary({{"new_flag", true}});
  EXPECT_FALSE(keeper->isFeatureEnabled("old_flag"));
  EXPECT_EQ(keeper->getConfigByKey("carousel"), std::nullopt);
  EXPECT_TRUE(keeper->isFeatureEnabled("new_flag"));
}

TEST(VDCGateKeeper, PostsTheUpdateNotificationAfterTheContentChanged) {
  auto keeper = VDCGateKeeper::sharedGateKeeper();
  auto center = platform::NotificationCenter::defaultCenter();
  int posts = 0;
  bool enabledWhenTold = false;
  auto token =
      center->addObserverForName(VDCGateKeeperUpdatedNotification, nullptr, [&](const platform::Notification& n) {
        ++posts;
        EXPECT_EQ(n.object, keeper);
        enabledWhenTold = VDCGateKeeper::sharedGateKeeper()->isFeatureEnabled("f");
      });
  keeper->replaceDictionary({{"f", true}});
  EXPECT_EQ(posts, 1);
  EXPECT_TRUE(enabledWhenTold);
  center->removeObserver(token.get());
}

TEST(VDCGateKeeper, KeepsItsContentAcrossARestart) {
  auto before = VDCGateKeeper::sharedGateKeeper();
  before->replaceDictionary({{"is_ondemand_enabled", true}, {"config", {{"a", {1, 2}}}}});

  platform::resetAll();  // a new run: shared objects and stores in memory are gone, files stay

  auto after = VDCGateKeeper::sharedGateKeeper();
  EXPECT_NE(after, before);
  EXPECT_TRUE(after->isFeatureEnabled("is_ondemand_enabled"));
  EXPECT_EQ(after->getConfigByKey("config"), std::optional<json::Value>(json::Value({{"a", {1, 2}}})));

  after->replaceDictionary({});
  platform::resetAll();
  EXPECT_TRUE(VDCGateKeeper::sharedGateKeeper()->dictionary().empty());
}

TEST(VDCGateKeeperUserDefaults, IsOneSharedStoreThatOutlivesARestart) {
  auto store = VDCGateKeeperUserDefaults::instance();
  EXPECT_EQ(store, VDCGateKeeperUserDefaults::instance());
  store->setObjectForKey(json::Object{{"flag", true}}, "gateKeeperPlataformDict");
  ASSERT_TRUE(store->synchronize());
  platform::resetAll();
  EXPECT_EQ(VDCGateKeeperUserDefaults::instance()->dictionaryForKey("gateKeeperPlataformDict"),
            std::optional<json::Object>(json::Object{{"flag", true}}));
}
