// The cart screen driven as a user would: it loads the cart, switches pages, removes with undo and buys.
#include <gtest/gtest.h>

#include "CartTestSupport.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Testing/UIDriver.h"
#include "VDCart/Bundle/VDCartBundle.h"
#include "VDCart/Views/Main/VDCartViewController.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDUI/Snackbar/VDSnackbar.h"
#include "testserver/TestServer.h"

namespace {

using platform::Ref;
using testserver::Answer;

const char* const kCart = R"({"active_items": {"title": "Carrito", "items": [{"id": "L1", "item_id": "VDA9",
    "title": "Mate", "quantity": {"selected": 2, "label": {"singular": "unidad", "plural": "unidades"}},
    "main_actions": [{"id": "delete", "label": "Eliminar"}]}]},
  "saved_items": {"title": "Guardados", "items": [{"id": "L2", "title": "Termo"}]},
  "summary": {"action": {"id": "buy-cart", "label": "Comprar", "target": "kelto://checkout_cart?purchase_id=1"}}})";

class CartScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
    carttest::signInOnSite("42", "VDA");
  }
  // Shows the cart screen (once the test's answers are in place) and waits for its cart.
  void show() {
    navigation->setViewControllers({screen});
    settle();
  }
  void settle() {
    ASSERT_TRUE(platform::MainLoop::main().runUntil(
        [] { return VDRestClientServiceManager::sharedInstance()->serviceCount() == 0; }, 5));
    driver.settle();
  }

  testserver::TestServer server;
  Ref<VDCartViewController> screen = std::make_shared<VDCartViewController>();
  Ref<platform::NavigationController> navigation = std::make_shared<platform::NavigationController>();
  platform::testing::UIDriver driver = platform::testing::UIDriver::forRoot(navigation);
};

TEST_F(CartScreenTest, ShowsBothListsRemovesWithUndoAndBuys) {
  server.route("GET", "/carts", Answer::json(kCart));
  server.route("DELETE", "/carts/items/L1", Answer::json(kCart));
  show();
  EXPECT_TRUE(driver.showsText("Carrito"));
  EXPECT_TRUE(driver.showsText("Guardados"));
  EXPECT_TRUE(driver.showsText("Mate"));
  EXPECT_TRUE(driver.showsText("2 unidades"));

  ASSERT_TRUE(driver.tap("saved_tab").ok());
  EXPECT_TRUE(driver.showsText("Termo"));
  EXPECT_FALSE(driver.showsText("Mate"));
  ASSERT_TRUE(driver.tap("cart_tab").ok());

  ASSERT_TRUE(driver.tap("cart_action_0_0").ok());
  settle();
  EXPECT_EQ(server.requestCount("DELETE", "/carts/items/L1"), 1u);
  auto snack = VDSnackbar::currentSnackbar();
  ASSERT_NE(snack, nullptr);
  EXPECT_EQ(snack->title(), VDCartBundle::localizedString("UNDO_TITLE"));

  ASSERT_TRUE(driver.tap("cart_buy").ok());
  driver.settle();
  EXPECT_EQ(navigation->topViewController()->className(), "VDCheckoutCartOptionsLoadingViewController");
}

TEST_F(CartScreenTest, AFailedLoadOffersARetry) {
  server.route("GET", "/carts", {Answer::text("down", 503), Answer::json(kCart)});
  show();
  EXPECT_TRUE(driver.showsText(VDCartBundle::localizedString("GENERIC_ERROR_MESSAGE")));
  ASSERT_TRUE(driver.tap("cart_retry").ok());
  settle();
  EXPECT_TRUE(driver.showsText("Mate"));
}

}  // namespace
