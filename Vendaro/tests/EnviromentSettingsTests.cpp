#include <gtest/gtest.h>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Threads/MainLoop.h"
#include "Testing/Fixture.h"
#include "Vendaro/Utilities/EnviromentSettings.h"

namespace {

class EnviromentSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Bundle::setMainBundlePath(platform::testing::fixturePath("MainBundle")); }
};

TEST_F(EnviromentSettingsTest, ColourEntriesBecomeColours) {
  auto settings = EnviromentSettings::sharedEnviroment();
  auto colour = settings->objectForKey("cellLabelFontColor");
  ASSERT_TRUE(colour && std::holds_alternative<platform::Color>(*colour));
  const auto& red = std::get<platform::Color>(*colour);
  EXPECT_DOUBLE_EQ(red.red, 1);
  EXPECT_DOUBLE_EQ(red.green, 0);
  EXPECT_DOUBLE_EQ(red.alpha, 128.0 / 255);

  auto height = settings->objectForKey("cellDefaultHeight");
  ASSERT_TRUE(height && std::holds_alternative<platform::PropertyValue>(*height));
  EXPECT_EQ(*std::get<platform::PropertyValue>(*height).get<double>(), 44.5);

  auto other = settings->objectForKey("otherEntry");
  ASSERT_TRUE(other && std::holds_alternative<platform::PropertyValue>(*other));
  EXPECT_TRUE(std::get<platform::PropertyValue>(*other).get<platform::PropertyValue::Dictionary>());
  EXPECT_FALSE(settings->objectForKey("missing"));
  EXPECT_EQ(appVersionShort(), "10.140.1");
}

TEST_F(EnviromentSettingsTest, MissingListAnswersNothing) {
  platform::Bundle::setMainBundlePath(platform::testing::testDataDirectory());
  EXPECT_FALSE(EnviromentSettings::sharedEnviroment()->objectForKey("cellDefaultHeight"));
  EXPECT_FALSE(appVersionShort());
}

TEST(BackgroundTasks, DefaultHandlerEndsItsOwnTask) {
  auto application = platform::Application::shared();
  auto ownId = vd_beginBackgroundTaskWithNameExpirationHandler(*application, "upload", nullptr);
  int handlerRuns = 0;
  auto handled = vd_beginBackgroundTaskWithExpirationHandler(*application, [&] { ++handlerRuns; });
  EXPECT_NE(ownId, platform::kInvalidBackgroundTask);
  EXPECT_NE(handled, ownId);
  application->enterBackground();
  platform::MainLoop::main().advanceBy(platform::kBackgroundTaskTimeLimit + 1);
  EXPECT_EQ(handlerRuns, 1);
  EXPECT_TRUE(application->backgroundTaskNames().empty());
}

}  // namespace
