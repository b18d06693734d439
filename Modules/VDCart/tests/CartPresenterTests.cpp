// The cart presenter with a recording view: what it shows, sends and tracks for each tap.
#include <gtest/gtest.h>

#include "CartTestSupport.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDCart/Bundle/VDCartBundle.h"
#include "VDCart/Manager/VDCartManager.h"
#include "VDCart/Presenters/VDCartPresenter.h"
#include "VDKeltodata/tests/KeltodataTestSupport.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "testserver/TestServer.h"

namespace {

using platform::Ref;
using testserver::Answer;

class RecordingView : public VDCartViewProtocol {
 public:
  void setup() override { log.push_back("setup"); }
  void setupTabsWithLabels(const std::vector<std::string>& labels) override { tabs = labels; }
  void updateTabsWithLabels(const std::vector<std::string>& labels) override { tabs = labels; }
  void reloadData() override { ++reloads; }
  void setModel(const Ref<VDCartModel>& cart) override { model = cart; }
  void showSnackMessageActionTitleAction(const std::string& message, const std::string& actionTitle,
                                         std::function<void()> action) override {
    snack = {message, actionTitle};
    snackAction = std::move(action);
  }
  void showSnackError(const std::string& message) override { errors.push_back(message); }
  void showFullScreenError(const std::optional<platform::Error>&) override { log.push_back("fullScreenError"); }
  void showSpiner() override { log.push_back("spinner"); }
  void stopSpiner() override { log.push_back("stop"); }
  void showTooltipForViewMessageFooter(const Ref<platform::View>&, const std::optional<std::string>& message,
                                       const std::optional<std::string>&) override {
    tooltips.push_back(message.value_or(""));
  }
  void dismiss() override { log.push_back("dismiss"); }
  void pushViewControllerForURL(const std::string& url) override { pushed.push_back(url); }

  std::vector<std::string> log, tabs, errors, tooltips, pushed;
  std::pair<std::string, std::string> snack;
  std::function<void()> snackAction;
  Ref<VDCartModel> model;
  int reloads = 0;
};

const char* const kCart = R"({"info": {"badge_icon": {"label": "2"}, "tracking": {"loyalty_level": 3}},
  "active_items": {"title": "Carrito", "items": [{"id": "L1", "item_id": "VDA9", "variation_id": 17000000001,
    "quantity": {"selected": 2}}, {"id": "L3"}]},
  "saved_items": {"title": "Guardados", "items": [{"id": "L2", "item_id": "VDA7", "quantity": {"selected": 1}}]},
  "summary": {"action": {"id": "buy-cart", "target": "kelto://checkout_cart?purchase_id=1"}}})";

class CartPresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
    VDKeltodata::setTrackerEnabledOnSharedTracker(true);
    carttest::signInOnSite("42", "VDA");
    server.route("GET", "/carts", Answer::json(kCart));
    presenter->setView(view);
  }
  static void settle() {
    ASSERT_TRUE(platform::MainLoop::main().runUntil(
        [] { return VDRestClientServiceManager::sharedInstance()->serviceCount() == 0; }, 5));
    platform::MainLoop::main().runUntilIdle();
  }
  static std::vector<std::string> eventPaths() { return keltodatatest::storedEventPaths(VDKeltodata::sharedTracker()); }
  Ref<VDCartItemModel> line(size_t list, size_t index) const {
    auto cart = presenter->cartModel();
    return (list == 0 ? cart->activeItems : cart->savedItems)->items.at(index);
  }
  void load() {
    presenter->viewDidLoad();
    settle();
    ASSERT_NE(presenter->cartModel(), nullptr);
  }
  Ref<VDCartActionModel> action(const std::string& id) const {
    auto made = std::make_shared<VDCartActionModel>();
    made->identifier = id;
    return made;
  }

  testserver::TestServer server;
  std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
  Ref<VDCartPresenter> presenter = std::make_shared<VDCartPresenter>();
};

TEST_F(CartPresenterTest, LoadingShowsTheCartAndItsTabs) {
  load();
  EXPECT_EQ(view->log, (std::vector<std::string>{"setup", "spinner", "stop"}));
  EXPECT_EQ(view->tabs, (std::vector<std::string>{"Carrito", "Guardados"}));
  EXPECT_EQ(view->model, presenter->cartModel());
  EXPECT_EQ(VDCartPresenter::lastGlobalCartModel(), presenter->cartModel());
  EXPECT_EQ(VDCartTracker::loyaltyLevel(), "3");

  // Signing out forgets the cart kept for other cart screens and the loyalty level.
  VDCartManager::load();
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientDidUserLogoutNotification);
  EXPECT_EQ(VDCartPresenter::lastGlobalCartModel(), nullptr);
  EXPECT_EQ(VDCartTracker::loyaltyLevel(), std::nullopt);
}

TEST_F(CartPresenterTest, DeletingOffersAnUndoThatAddsTheItemBackToItsList) {
  load();
  server.route("DELETE", "/carts/items/L1", Answer::json(kCart));
  server.route("DELETE", "/carts/items/L2", Answer::json(kCart));
  server.route("POST", "/carts/items", Answer::json(kCart));
  presenter->tapOnActionWithModelItemModel(action("delete"), line(0, 0));
  EXPECT_TRUE(line(0, 0)->isLoading);
  settle();
  EXPECT_EQ(server.requestCount("DELETE", "/carts/items/L1"), 1u);
  EXPECT_EQ(view->snack,
            std::make_pair(VDCartBundle::localizedString("UNDO_TITLE"), VDCartBundle::localizedString("UNDO")));
  ASSERT_TRUE(view->snackAction);
  view->snackAction();
  settle();
  EXPECT_EQ(server.lastRequest()->body, R"({"item_id":"VDA9","variation_id":"17000000001","quantity":2})");

  view->snackAction = nullptr;
  presenter->tapOnActionWithModelItemModel(action("delete"), line(1, 0));
  settle();
  ASSERT_TRUE(view->snackAction);
  view->snackAction();
  settle();
  EXPECT_EQ(server.lastRequest()->body, R"({"item_id":"VDA7","quantity":1,"status":"saved_for_later"})");
  auto paths = eventPaths();
  EXPECT_NE(std::find(paths.begin(), paths.end(), "cart/my_cart/delete_item"), paths.end());
  EXPECT_NE(std::find(paths.begin(), paths.end(), "cart/saved_for_later/delete_item"), paths.end());

  // A line without an item id gets no undo.
  server.route("DELETE", "/carts/items/L3", Answer::json(kCart));
  view->snackAction = nullptr;
  presenter->tapOnActionWithModelItemModel(action("delete"), line(0, 1));
  settle();
  EXPECT_FALSE(view->snackAction);
}

TEST_F(CartPresenterTest, AFailedOrUnsentChangeEndsTheItemsLoading) {
  load();
  server.route("PUT", "/carts/items/L1", Answer::json(R"({"display_message": "Sin stock"})", 409));
  presenter->changeQuantityItemModel(5, line(0, 0));
  settle();
  EXPECT_EQ(view->errors, std::vector<std::string>{"Sin stock"});
  EXPECT_FALSE(line(0, 0)->isLoading);

  auto anonymous = std::make_shared<VDCartItemModel>();  // no line id: nothing can be sent
  anonymous->activeItem = true;
  presenter->tapOnActionWithModelItemModel(action("change-list"), anonymous);
  EXPECT_FALSE(anonymous->isLoading);
  presenter->changeQuantityItemModel(2, line(0, 0));  // the same quantity: nothing happens
  settle();
  EXPECT_EQ(server.requestCount("PUT", "/carts/items/L1"), 1u);
}

TEST_F(CartPresenterTest, ALateAnswerNeverReplacesANewerCart) {
  load();
  auto onScreen = presenter->cartModel();
  server.route("PUT", "/carts/items/L1", Answer::json(R"({"id": "old"})").withDelay(300));
  server.route("DELETE", "/carts/items/L2", Answer::json(R"({"id": "new"})"));
  presenter->changeQuantityItemModel(3, line(0, 0));
  presenter->tapOnActionWithModelItemModel(action("delete"), line(1, 0));
  settle();
  EXPECT_EQ(presenter->cartModel()->identifier, "new");
  EXPECT_FALSE(onScreen->activeItems->items[0]->isLoading);
}

TEST_F(CartPresenterTest, BuyingOpensTheSummarysTargetAndOtherActionsTheirs) {
  load();
  presenter->tapOnBuyAction();
  EXPECT_EQ(view->pushed, std::vector<std::string>{"kelto://checkout_cart?purchase_id=1"});
  auto link = action("buy-item");
  link->target = "kelto://item?id=VDA9";
  presenter->tapOnActionWithModelItemModel(link, line(0, 0));
  EXPECT_EQ(view->pushed.back(), "kelto://item?id=VDA9");
  auto paths = eventPaths();
  EXPECT_NE(std::find(paths.begin(), paths.end(), "cart/buy-intention-cart"), paths.end());
  EXPECT_NE(std::find(paths.begin(), paths.end(), "cart/my_cart/buy-intention"), paths.end());
}

}  // namespace
