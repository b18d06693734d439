#include <gtest/gtest.h>

#include "Foundation/Bundles/Languages.h"
#include "OnDemandTestSupport.h"
#include "UI/Application/DeviceSettings.h"
#include "VDOnDemandResources/RemoteResources/VDODImageRequestHandler.h"

namespace odrtest {
namespace {

TEST(OnDemandDensity, IdentifiersAndTheScreenScale) {
  EXPECT_EQ(VDODDensity().type(), VDODDensity::kTypeUnknown);
  EXPECT_EQ(VDODDensity(0).identifier(), "1x");
  EXPECT_EQ(VDODDensity(1).identifier(), "2x");
  EXPECT_EQ(VDODDensity(2).identifier(), "3x");
  EXPECT_EQ(VDODDensity(3).identifier(), std::nullopt);
  EXPECT_EQ(VDODDensity(7).identifier(), std::nullopt);

  struct Case {
    double scale;
    unsigned type;
  };
  for (auto c : {Case{1.0, 0}, Case{2.0, 1}, Case{3.0, 2}, Case{1.5, 3}, Case{0, 3}}) {
    platform::DeviceSettings::shared()->screenScale = c.scale;
    EXPECT_EQ(VDODDefaultDensityProvider::provider()->currentDensity().type(), c.type) << c.scale;
  }
}

TEST(OnDemandLocale, TheDefaultFollowsTheDevicesFirstLanguage) {
  platform::languages::setPreferred({"pt-BR", "en"});
  EXPECT_EQ(VDODDefaultLocaleProvider::provider()->currentLocale(), "pt_BR");
  platform::languages::setPreferred({"es"});
  EXPECT_EQ(VDODDefaultLocaleProvider::provider()->currentLocale(), "es");
}

TEST(OnDemandRequests, QueryParametersLeaveOutWhatIsMissing) {
  EXPECT_EQ(VDODImageRequestHandler::buildUrlWithBase("https://m.example/remote_resources", "/search", 1768478400.9,
                                                      VDODDensity(1), "es_AR"),
            "https://m.example/remote_resources/search?type=image&density=2x&locale=es_AR&updated_at=1768478400");
  EXPECT_EQ(VDODImageRequestHandler::buildUrlWithBase("http://h", "/search", 12, VDODDensity(), ""),
            "http://h/search?type=image&updated_at=12");
  // A locale is a query value: it can never add a parameter.
  EXPECT_EQ(VDODImageRequestHandler::buildUrlWithBase("http://h", "/search", 1, VDODDensity(0), "x&updated_at=0"),
            "http://h/search?type=image&density=1x&locale=x%26updated_at%3D0&updated_at=1");
  EXPECT_EQ(platform::json::stringify(VDODImageRequestHandler::queryParamsWithDensity(VDODDensity(2), "en", {})),
            R"({"type":"image","density":"3x","locale":"en"})");
}

TEST(OnDemandPage, ReadsLinksAndResources) {
  auto page = VDODPaginatedResponse::fromData(R"({
      "links": {"first": "http://h/s?p=1", "prev": null, "self": "http://h/s?p=2", "next": "http://h/s?p=3",
                "last": "http://h/s?p=9"},
      "data": [{"name": "flag_ar", "compound_name": "flag_ar_2x_es", "type": "image", "locale": "es_AR",
                "density": "2x", "updated_at": 1768478400.5},
               {"type": "image", "density": 3, "updated_at": "soon"}]})");
  ASSERT_TRUE(page) << page.error().debugDescription();
  EXPECT_EQ(page->link.first, "http://h/s?p=1");
  EXPECT_EQ(page->link.prev, std::nullopt);
  EXPECT_EQ(page->link.current, "http://h/s?p=2");
  EXPECT_EQ(page->link.next, "http://h/s?p=3");
  EXPECT_EQ(page->link.last, "http://h/s?p=9");
  ASSERT_TRUE(page->data);
  ASSERT_EQ(page->data->size(), 2u);
  const auto& first = (*page->data)[0];
  EXPECT_EQ(first.name, "flag_ar");
  EXPECT_EQ(first.compoundName, "flag_ar_2x_es");
  EXPECT_EQ(first.locale, "es_AR");
  EXPECT_EQ(first.density, "2x");
  EXPECT_EQ(first.updatedAt, 1768478400.5);
  const auto& second = (*page->data)[1];
  EXPECT_EQ(second.name, std::nullopt);
  EXPECT_EQ(second.density, std::nullopt);
  EXPECT_EQ(second.updatedAt, std::nullopt);

  auto bare = VDODPaginatedResponse::fromData("{}");
  ASSERT_TRUE(bare);
  EXPECT_FALSE(bare->link.current || bare->link.next || bare->link.last);
  EXPECT_FALSE(bare->data);
}

TEST(OnDemandPage, WrongShapesAreFailedParses) {
  for (const char* body : {"", "not json", "[]", R"("page")", R"({"links": []})", R"({"links": {"next": 3}})",
                           R"({"data": {}})", R"({"data": ["flag"]})", R"({"data": [{"name": 12}]})"}) {
    auto page = VDODPaginatedResponse::fromData(body);
    ASSERT_FALSE(page) << body;
    EXPECT_EQ(page.error().domain, platform::kCocoaErrorDomain) << body;
  }
}

}  // namespace
}  // namespace odrtest
