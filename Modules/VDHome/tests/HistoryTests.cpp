#include "HomeTestSupport.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryManager.h"
#include "VDHome/HistoryNavigation/VDHomeNavigationHistory.h"
#include "VDHome/HistoryNavigation/VDHomeNavigationHistoryViewController.h"

namespace hometest {
namespace {

platform::Ref<VDHomeNavigationHistoryModel> page(const std::string& text) {
  return std::make_shared<VDHomeNavigationHistoryModel>(platform::json::parse(text).value());
}

TEST(HomeHistoryModel, ReadsGroupsAlertsAndItems) {
  auto history = page(R"({"title": "Historial", "empty_disclaimer": {"title": "Nada", "subtitle": "Todavía"},
      "delete_button": {"label": "Borrar todo", "alert": {"title": "¿Borrar?", "confirm_message": "Sí",
                                                           "cancel_message": "No"}},
      "components": [{"label": "Hoy", "items": [
          {"id": "VDA123", "permalink": "   ", "bookmarked": true, "price": {"symbol": "$", "amount": 10},
           "additional_info": [{"label": "Envío", "icon": "TRUCK"}, {"label": "x", "icon": "car"}]},
          {"id": "VDA9", "permalink": "kelto://item?id=VDA9"}]},
        {"label": "Vacío", "items": []}, {"label": "Sin lista"},
        {"label": "Ayer", "items": [{"id": "vda123"}]}]})");
  EXPECT_EQ(history->screenTitle, "Historial");
  ASSERT_TRUE(history->deleteAlert);
  EXPECT_EQ(history->deleteAlert->subtitle, "");
  ASSERT_EQ(history->groupsCount(), 2);  // groups without items are left out
  auto first = history->itemAtIndexPath({0, 0});
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->permalink);
  EXPECT_TRUE(first->bookmarked);
  EXPECT_EQ(first->price->amount, 10);
  EXPECT_EQ(first->additionalInfo[0]->iconName, "vdhome_truck");
  EXPECT_FALSE(first->additionalInfo[1]->iconName);
  EXPECT_FALSE(history->itemAtIndexPath({0, 0 + 2}));
  EXPECT_EQ(history->itemWithItemId("vda123"), first);  // the earlier group's item, any case
  EXPECT_EQ(history->indexPathForItem(history->itemAtIndexPath({0, 1})), (platform::IndexPath{0, 1}));
  auto copy = std::make_shared<VDHomeNavigationHistoryItemModel>(*first);
  EXPECT_FALSE(history->indexPathForItem(copy));  // only the very object held
  EXPECT_FALSE(history->groupAtIndex(0)->removeItemAtIndex(-1));
  EXPECT_FALSE(history->groupAtIndex(0)->removeItemAtIndex(2));
  EXPECT_EQ(history->groupAtIndex(0)->itemsCount(), 2);

  EXPECT_FALSE(VDHomeNavigationHistoryModel::deleteAlertFromDictionary(
      platform::json::parse(R"({"title": "t", "confirm_message": "y", "cancel_message": " "})").value()));
}

TEST_F(HomeTest, TheHistoryRequestSendsTheVisitsAndTheTokenOnlyInAHeader) {
  signIn();
  platform::Clock::setVirtualNow(platform::dateFromTimeIntervalSince1970(1704164645));
  VDNavigationHistoryManager::sharedNavigationHistoryInstance()->addItemWithItemId("VDA1");
  server.route("GET", "/sites/VDA/homes/navigation", Answer::json(R"({"components": []})"));
  auto service = VDHomeNavigationHistoryService::instance();
  ASSERT_TRUE(service);
  platform::Ref<VDHomeNavigationHistoryModel> result;
  service->setSuccessBlock([&](const auto&, const std::any& answer) {
    result = std::any_cast<platform::Ref<VDHomeNavigationHistoryModel>>(answer);
  });
  service->dispatch();
  ASSERT_TRUE(settle());
  ASSERT_TRUE(result);
  auto request = *server.lastRequest();
  EXPECT_EQ(request.params, (testserver::Fields{{"history_item", "VDA1-02012024030405"}}));
  EXPECT_EQ(request.header("cache-control"), "no-cache");
  EXPECT_EQ(request.header("x-client-name"), "native");
  EXPECT_EQ(request.header("Authorization"), "Bearer token-1");
}

TEST_F(HomeTest, DeletionRemovesTheLocalVisitAtOnceAndTheServerOneWhenSignedIn) {
  auto history = VDNavigationHistoryManager::sharedNavigationHistoryInstance();
  history->addItemWithItemId("VDA1");
  history->addItemWithItemId("a/../b");
  // Signed out: only the local list.
  VDHomeNavigationHistoryDeleteFactory::createDeleteItemServiceWithItemId("vda1")->performDelete();
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.requestCount(), 0u);
  EXPECT_EQ(history->getItems().size(), 1u);

  signIn();
  server.route("DELETE", "/sites/VDA/homes/api/navigation/*", Answer::text("fail", 500));
  VDHomeNavigationHistoryDeleteFactory::createDeleteItemServiceWithItemId("a/../b")->performDelete();
  EXPECT_TRUE(history->getItems().empty());  // before the answer
  ASSERT_TRUE(settle());
  auto request = *server.lastRequest();
  EXPECT_EQ(request.path, "/sites/VDA/homes/api/navigation/a%2F..%2Fb");
  EXPECT_EQ(request.query, "");
  EXPECT_EQ(request.header("Authorization"), "Bearer token-1");
}

TEST_F(HomeTest, TheHistoryScreenListsGroupsAndDeletesRowsAndEverything) {
  server.route("GET", "/sites/VDA/homes/navigation", Answer::json(R"({"title": "Visitados",
      "delete_button": {"label": "Borrar historial"},
      "components": [{"label": "Hoy", "items": [{"id": "VDA1", "title": "Uno", "permalink": "kelto://item?id=VDA1"},
                                                {"id": "VDA2", "title": "Dos"}]},
                     {"label": "Ayer", "items": [{"id": "VDA3", "title": "Tres"}]}]})"));
  auto screen = std::make_shared<VDHomeNavigationHistoryViewController>();
  navigation = platform::NavigationController::withRoot(screen);
  driver.emplace(platform::testing::UIDriver::forRoot(navigation));
  ASSERT_TRUE(settle());
  EXPECT_EQ(screen->title(), "Visitados");
  auto table = screen->tableView();
  ASSERT_EQ(table->numberOfSections(), 3);  // two groups and the delete-all row
  EXPECT_TRUE(screen->isDeleteHistorySection(2));

  ASSERT_TRUE(table->simulateCommitEditing({1, 0}));  // the only item of "Ayer": the section goes
  EXPECT_EQ(table->numberOfSections(), 2);
  ASSERT_TRUE(driver->selectRow("history.table", {0, 0}));
  driver->settle();
  EXPECT_EQ(navigation->viewControllers().size(), 2u);
  ASSERT_TRUE(driver->goBack());

  ASSERT_TRUE(driver->selectRow("history.table", {1, 0}));  // delete all, no alert: at once
  driver->settle();
  platform::MainLoop::main().advanceBy(0.4);
  driver->settle();
  EXPECT_TRUE(table->isHidden());
  EXPECT_FALSE(screen->emptyHistoryView()->isHidden());
}

}  // namespace
}  // namespace hometest
