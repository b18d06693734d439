#include <gtest/gtest.h>

#include "Foundation/Bundles/Bundle.h"
#include "Testing/Fixture.h"
#include "UI/Application/DeviceSettings.h"
#include "VDCommons/Extensions/VDStringExtensions.h"
#include "Vendaro/User/VDUser.h"
#include "Vendaro/Utilities/VDUtil.h"

namespace {

class VDUtilMiscTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Bundle::setMainBundlePath(platform::testing::fixturePath("MainBundle"));
    platform::Bundle::setPreferredLanguages({"en"});
  }
};

TEST_F(VDUtilMiscTest, TimeInSiteUsesTheLargestWholeUnit) {
  struct Case {
    double secondsAgo;
    std::string text;
  };
  const double day = 86400;
  const Case cases[] = {
      {800 * day, "2 años"}, {400 * day, "1 año"}, {61 * day, "2 meses"}, {59 * day, "1 mes"}, {3 * day, "3 días"},
      {day, "1 día"},        {7200, "2 horas"},    {3600, "1 hora"},      {90, "1 minuto"},    {150, "2 minutos"},
      {30, "30 segundos"},   {1, "1 segundo"},     {0, "0 segundo"},
  };
  for (const auto& c : cases) {
    VDUser user;
    user.registration_date = platform::dateByAdding(platform::Clock::now(), -c.secondsAgo);
    EXPECT_EQ(VDUtil::getLocalizedUserTimeInSite(user), c.text) << c.secondsAgo;
  }
  EXPECT_FALSE(VDUtil::getLocalizedUserTimeInSite(VDUser()));
}

TEST_F(VDUtilMiscTest, FontSizeNeverTriesTheMinimum) {
  platform::Rect tiny(0, 0, 10, 1);
  EXPECT_EQ(VDUtil::fontSizeForTextInFrameWithMaximumFontSizeWithMinFontSize("a long text", tiny, 20, 10), 11);
  platform::Rect roomy(0, 0, 1000, 1000);
  EXPECT_EQ(VDUtil::fontSizeForTextInFrameWithMaximumFontSizeWithMinFontSize("short", roomy, 20, 10), 20);
  EXPECT_EQ(VDUtil::fontSizeForTextInFrameWithMaximumFontSizeWithMinFontSize("a long text", tiny, 8, 10), 8);
  // A frame exactly as tall as the text at 15 points fits from 15 down.
  double height15 = vd_boundingRectSizeWithSizeAndFont("some words here", {60, 1e9}, platform::Font::system(15)).height;
  platform::Rect fitted(0, 0, 60, height15);
  EXPECT_LE(VDUtil::fontSizeForTextInFrameWithMaximumFontSizeWithMinFontSize("some words here", fitted, 30, 5), 15);
}

TEST_F(VDUtilMiscTest, ListsPicturesAndStatus) {
  EXPECT_EQ(VDUtil::getArgentinaProvincesNames(), (std::vector<std::string>{"Salta", "Buenos Aires", "Córdoba"}));
  EXPECT_EQ(VDUtil::getArgentinaProvinces()->size(), 4u);
  EXPECT_FALSE(VDUtil::variationsAttributeMap());
  for (auto [status, expected] : {std::pair{399, false}, {400, true}, {500, true}, {501, false}}) {
    EXPECT_EQ(VDUtil::isServiceError(status), expected) << status;
  }
  auto item = platform::json::parse(R"({"pictures": [{"url": "https://p/1.jpg"}, {"url": "https://p/2.jpg"}]})");
  EXPECT_EQ(VDUtil::getHighQualityImageUrl(item->as_object()), "https://p/1.jpg");
  EXPECT_EQ(VDUtil::getHighQualityImageUrl(platform::json::Object{{"pictures", platform::json::Array{}}}), "");
  EXPECT_EQ(VDUtil::getHighQualityImageUrl(platform::json::Object{{"pictures", "x"}}), "");
  platform::json::Object urls{{"100x", "a"}, {"200x", "b"}, {"300x", "c"}};
  for (auto [scale, expected] : {std::pair{1.0, "a"}, {2.0, "b"}, {3.0, "c"}, {1.5, "c"}}) {
    platform::DeviceSettings::shared()->screenScale = scale;
    EXPECT_EQ(VDUtil::getImageUrlFromDictionary(urls), expected) << scale;
  }
  EXPECT_EQ(VDUtil::getBundleVersion(), "4521");
  EXPECT_EQ(VDUtil::getBundleShortVersion(), "10.140.1");
  EXPECT_FALSE(VDUtil::getAppId().empty());
}

}  // namespace
