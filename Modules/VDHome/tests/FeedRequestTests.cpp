#include "Foundation/Time/Clock.h"
#include "HomeTestSupport.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryManager.h"
#include "UI/Application/DeviceSettings.h"
#include "VDHome/Models/Sections/VDHomeCarouselModels.h"
#include "VDHome/Models/Sections/VDHomeItemMosaicModel.h"
#include "VDHome/Models/VDHomeModel.h"
#include "VDHome/Services/VDHomeSectionService.h"

namespace hometest {
namespace {

platform::Ref<VDHomeModel> parse(const std::string& text) {
  auto json = platform::json::parse(text);
  return VDHomeModel::fromJson(json ? &*json : nullptr);
}

TEST_F(HomeTest, TheFeedRequestCarriesTheDeviceTheHistoryAndThePushState) {
  auto screen = platform::DeviceSettings::shared();
  screen->screenWidth = 375;
  screen->screenHeight = 667;
  screen->screenScale = 2;
  platform::Clock::setVirtualNow(platform::dateFromTimeIntervalSince1970(1704164645));  // 2024-01-02 03:04:05 GMT
  VDNavigationHistoryManager::sharedNavigationHistoryInstance()->addItemWithItemId("VDA1");
  server.route("GET", kHomes, Answer::json(feed({})));

  auto service = VDHomeSectionService::initWithSiteIdWithSections("VDA", std::nullopt);
  ASSERT_TRUE(service);
  service->dispatch();
  ASSERT_TRUE(settle());
  auto request = server.lastRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->path, kHomes);
  EXPECT_EQ(request->params, (testserver::Fields{{"os", "ios"},
                                                                      {"screenScale", "2.000000"},
                                                                      {"screenWidth", "375.000000"},
                                                                      {"screenHeight", "667.000000"},
                                                                      {"kb_installed", "false"},
                                                                      {"history_item", "VDA1-02012024030405"},
                                                                      {"has_permission_suggestion", "true"},
                                                                      {"has_asked_os_permissions", "false"}}));
}

TEST_F(HomeTest, PagesAndSectionListsAreSentOnlyWhenGiven) {
  platform::DeviceSettings::shared()->openableURLSchemes.insert("kbrpago");
  platform::DeviceSettings::shared()->notificationStatus = platform::NotificationAuthorizationStatus::Authorized;
  server.route("GET", kHomes, Answer::json(feed({})));
  VDHomeSectionService::initWithSiteIdWithSectionsWithNextPage("VDA", std::vector<std::string>{"feed", "card_carrousel"},
                                                               "P 2&x")
      ->dispatch();
  ASSERT_TRUE(settle());
  auto request = server.lastRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->param("next_page"), "P 2&x");
  EXPECT_EQ(request->param("sections"), "feed,card_carrousel");
  EXPECT_EQ(request->param("kb_installed"), "true");
  EXPECT_FALSE(request->param("history_item"));
  EXPECT_FALSE(request->param("has_permission_suggestion"));  // permission granted: none of the three

  for (const char* site : {"vda", "XYZ", ""}) EXPECT_FALSE(VDHomeSectionService::initWithSiteIdWithSections(site, std::nullopt)) << site;
  EXPECT_FALSE(VDHomeSectionService::initWithSiteIdWithSections(std::nullopt, std::nullopt));
}

TEST(HomeModel, SectionsParseByTypeAndKeepUnknownOnes) {
  auto model = parse(R"({"sections": [
      {"id": "a", "type": "exhibitors_banner", "model": {"exhibitors": [{"id": "e", "image": {"portrait": "p"}}]}},
      {"id": "b", "type": "video", "model": {}},
      "not an object",
      {"id": "c", "type": "item_mosaic"},
      {"id": "d", "type": "card_carrousel", "model": {"cards": [{"type": "official_store"}, {"type": "push"}, {"type": "x"}]}},
      {"id": "e", "type": "Item_Mosaic", "model": {}}]})");
  ASSERT_TRUE(model->sections);
  ASSERT_EQ(model->sections->size(), 5u);
  const auto& s = *model->sections;
  auto banner = s[0]->modelAs<VDHomeExhibitorsBannerModel>();
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->exhibitors.at(0)->image, "p");
  EXPECT_EQ(s[1]->type, "video");
  EXPECT_FALSE(s[1]->model);
  auto emptyMosaic = s[2]->modelAs<VDHomeItemMosaicModel>();
  ASSERT_TRUE(emptyMosaic);  // a known type without "model" gets an empty model
  EXPECT_TRUE(emptyMosaic->items.empty());
  EXPECT_FALSE(emptyMosaic->nextPage);
  EXPECT_EQ(s[3]->modelAs<VDHomeCardCarouselModel>()->cards.size(), 2u);
  EXPECT_FALSE(s[4]->model);  // types compare exactly

  // A top-level list reads as the section list; anything else is an envelope without sections.
  EXPECT_EQ(parse(R"([{"id": "x", "type": "item_mosaic"}])")->sections->size(), 1u);
  for (const char* body : {"", "not json", "42", R"({"sections": {}})", R"({"other": []})"})
    EXPECT_FALSE(parse(body)->sections) << body;
}

TEST(HomeModel, ItemsReadTheirFieldsAndDefaults) {
  auto model = parse(R"([{"type": "item_mosaic", "model": {"next_page": "P2", "items": [
      {"id": "VDA1", "title": "T", "permalink": "kelto://item?id=VDA1", "url_share": "https://s",
       "picture": {"url": "u", "width": 300, "height": 200}, "price": {"amount": 10.5, "currency_id": "ARS"},
       "installments": {"quantity": 12, "amount": 125, "currency_id": "ARS"}, "discount": 25,
       "free_shipping": true, "show_price_and_installments": true},
      {"interest_free_text": "ignored", "amount": 3, "quantity": 4, "price": {"to_be_agree_text": "A convenir"}},
      {"interest_free": true, "interest_free_text": "Sin interés"}]}}])");
  auto mosaic = model->sections->at(0)->modelAs<VDHomeItemMosaicModel>();
  ASSERT_TRUE(mosaic);
  EXPECT_EQ(mosaic->nextPage, "P2");
  ASSERT_EQ(mosaic->items.size(), 3u);
  const auto& full = *mosaic->items[0];
  EXPECT_EQ(full.itemId, "VDA1");
  EXPECT_EQ(full.pictureWidth, 300);
  EXPECT_EQ(full.price->toString(), "10.5");
  EXPECT_EQ(full.installmentQuantity, 12);
  EXPECT_EQ(full.discountRate, 25);
  EXPECT_TRUE(full.freeShipping && full.showPriceAndInstallments);
  EXPECT_FALSE(full.hasCellSize());
  const auto& bare = *mosaic->items[1];
  EXPECT_FALSE(bare.interestFree || bare.freeShipping || bare.showPriceAndInstallments);
  EXPECT_EQ(bare.discountRate, 0);
  EXPECT_FALSE(bare.interestFreeText);  // without "interest_free"
  EXPECT_FALSE(bare.installmentQuantity || bare.installmentAmount);  // top-level keys are not installments
  EXPECT_EQ(bare.priceToBeAgreeText, "A convenir");
  EXPECT_EQ(mosaic->items[2]->interestFreeText, "Sin interés");
}

}  // namespace
}  // namespace hometest
