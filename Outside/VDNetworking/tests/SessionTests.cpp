#include <gtest/gtest.h>

#include <filesystem>

#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "NetworkingTestSupport.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

platform::Ref<VDSession> makeSession(const std::string& token, std::optional<platform::Date> expires = std::nullopt) {
  VDSession::Values values;
  values.accessToken = token;
  values.userId = "42";
  values.siteId = "VDA";
  values.nickname = "ANA";
  values.deviceProfileId = "dp-1";
  values.expirationDate = expires;
  return std::make_shared<VDSession>(values);
}

TEST(VDRestClientManagerSession, SurvivesARestartInAPrivateFileAndNeverLogsTheToken) {
  auto manager = VDRestClientManager::sharedInstance();
  EXPECT_FALSE(manager->isUserAuthenticated());
  EXPECT_EQ(manager->authenticatedUserId(), std::nullopt);

  manager->setSession(makeSession("secret-token-xyz"));
  EXPECT_TRUE(manager->isUserAuthenticated());
  EXPECT_EQ(manager->authenticatedUserId(), "42");
  manager->flushSessionStore();

  const auto path = VDRestClientManager::sessionFilePath();
  ASSERT_TRUE(fs::exists(path));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(path.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);

  // A new process: a manager made afresh reads the stored session.
  auto restarted = std::make_shared<VDRestClientManager>();
  ASSERT_TRUE(restarted->session());
  EXPECT_EQ(restarted->session()->accessToken(), "secret-token-xyz");
  EXPECT_EQ(restarted->session()->nickname(), "ANA");
  EXPECT_EQ(restarted->session()->siteId(), "VDA");
  EXPECT_EQ(restarted->session()->deviceProfileId(), "dp-1");
  EXPECT_TRUE(restarted->isUserAuthenticated());

  EXPECT_EQ(restarted->session()->description().find("secret-token-xyz"), std::string::npos);
  EXPECT_FALSE(platform::log::containsText("secret-token-xyz"));
}

TEST(VDRestClientManagerSession, LogoutForgetsTheSessionAndTellsEveryone) {
  auto manager = VDRestClientManager::sharedInstance();
  manager->setSession(makeSession("t"));
  int logouts = 0;
  auto token = platform::NotificationCenter::defaultCenter()->addObserverForName(
      VDRestClientDidUserLogoutNotification, nullptr, [&](const platform::Notification& n) {
        EXPECT_EQ(n.object, nullptr);
        ++logouts;
      });
  manager->logoutUser();
  manager->flushSessionStore();
  EXPECT_EQ(logouts, 1);
  EXPECT_EQ(manager->session(), nullptr);
  EXPECT_FALSE(fs::exists(VDRestClientManager::sessionFilePath()));
  EXPECT_EQ(std::make_shared<VDRestClientManager>()->session(), nullptr);
  platform::NotificationCenter::defaultCenter()->removeObserver(token.get());
}

TEST(VDRestClientManagerSession, DamagedOrIncompleteSessionsDoNotSignAnyoneIn) {
  const auto path = VDRestClientManager::sessionFilePath();
  for (const std::string stored : {"not json", "[]", R"({"user_id":"42"})", R"({"access_token":"t","user_id":[1]})",
                                   R"({"access_token":"t","expires_at":"soon"})"}) {
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(platform::files::writeAtomically(path, stored).ok());
    auto manager = std::make_shared<VDRestClientManager>();
    EXPECT_EQ(manager->session(), nullptr) << stored;
    EXPECT_FALSE(fs::exists(path)) << stored;
  }

  auto manager = VDRestClientManager::sharedInstance();
  manager->setSession(std::make_shared<VDSession>(VDSession::Values{"token", std::nullopt, {}, {}, {}, {}, {}}));
  EXPECT_FALSE(manager->isUserAuthenticated());  // a token without a user id
  manager->setSession(makeSession("t", platform::dateByAdding(platform::Clock::now(), 60)));
  EXPECT_TRUE(manager->isUserAuthenticated());
  platform::MainLoop::main().advanceBy(60);
  EXPECT_FALSE(manager->isUserAuthenticated());  // expired on the platform clock
  EXPECT_EQ(manager->authenticatedUserId(), std::nullopt);
}

TEST(VDRestClientManagerSession, AppCredentialsFromStartUpWinOverTheSettingsDefaults) {
  auto manager = VDRestClientManager::sharedInstance();
  EXPECT_EQ(manager->appId(), VDNetworkingEnvironment::appId());
  VDRestClientManager::initializeWithAppIdAndAppSecret("5107", "abcdefghijklmnopqrstuvwxyz012345");
  EXPECT_EQ(manager->appId(), "5107");
  EXPECT_EQ(manager->appSecret(), "abcdefghijklmnopqrstuvwxyz012345");
  EXPECT_FALSE(platform::log::containsText("abcdefghijklmnopqrstuvwxyz012345"));
}

}  // namespace
}  // namespace vdtest
