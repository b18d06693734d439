#include <gtest/gtest.h>

#include "Foundation/Notifications/NotificationCenter.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "VDRegistration/Flow/VDRegistrationFlowConfiguration.h"
#include "VDRegistration/Routing/VDRegistrationRouteHandler.h"

namespace {

void post(const std::string& name, boost::json::object userInfo = {}) {
  platform::NotificationCenter::defaultCenter()->postNotificationName(name, nullptr, std::move(userInfo));
}

TEST(RegistrationFlowConfiguration, EachPostReplacesAllSixValuesAndTheCleanOneClearsThem) {
  VDRegistrationFlowConfiguration::load();
  auto configuration = VDRegistrationFlowConfiguration::sharedConfiguration();
  post(kVDRegistrationFlowConfigurationNotification, {{"registrationFlow", "normal"},
                                                      {"registrationOrigin", "SHOW_QUESTION"},
                                                      {"registrationItemId", "VDA1"},
                                                      {"registrationQuery", "tv"},
                                                      {"registrationPrice", 10.5},
                                                      {"registrationQuantity", 2},
                                                      {"other", "x"}});
  EXPECT_EQ(configuration->registrationFlow(), "normal");
  EXPECT_EQ(configuration->registrationOrigin(), "SHOW_QUESTION");
  EXPECT_EQ(configuration->registrationItemId(), "VDA1");
  EXPECT_EQ(configuration->registrationQuery(), "tv");
  EXPECT_EQ(configuration->valueForKey("registrationPrice"), platform::json::Value(10.5));
  EXPECT_EQ(configuration->registrationQuantity(), "2");
  EXPECT_FALSE(configuration->valueForKey("other"));

  // A later post with fewer keys clears the others; a null counts as missing.
  post(kVDRegistrationFlowConfigurationNotification,
       {{"registrationFlow", "favorite"}, {"registrationItemId", nullptr}});
  EXPECT_EQ(configuration->registrationFlow(), "favorite");
  for (const char* key :
       {"registrationOrigin", "registrationItemId", "registrationQuery", "registrationPrice", "registrationQuantity"})
    EXPECT_FALSE(configuration->valueForKey(key)) << key;

  post(kVDRegistrationFlowCleanConfigurationNotification);
  EXPECT_FALSE(configuration->registrationFlow());
}

TEST(RegistrationRoute, TheSignUpLinkOpensItsFirstScreenWithTheFlowParameters) {
  auto screen = VDRouter::router()->viewControllerForURLIsPublic(
      platform::Url::parse("kelto://registration?flow=onboarding&site_id=VDA&user_identified=NO"), false);
  auto initial = std::dynamic_pointer_cast<VDRegistrationInitialViewController>(screen);
  ASSERT_TRUE(initial);
  EXPECT_EQ(initial->queryValue("flow"), "onboarding");
  EXPECT_EQ(initial->queryValue("site_id"), "VDA");
  EXPECT_EQ(initial->queryValue("user_identified"), "NO");
}

}  // namespace
