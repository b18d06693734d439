// The proxy screens replace themselves on their stack with the screen that now serves their route.
#include <gtest/gtest.h>

#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "UI/Testing/UIDriver.h"
#include "Vendaro/Navigation/VDProxyViewControllers.h"
#include "Vendaro/Placeholders/VDPlaceholderViewController.h"

using platform::NavigationController;
using platform::Ref;

namespace {

class NavigationProxyScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::make_shared<VDPlaceholderViewController>();
    stack_ = NavigationController::withRoot(root_);
    driver_ = std::make_unique<platform::testing::UIDriver>(platform::testing::UIDriver::forRoot(stack_));
  }
  // Opens a link from the root screen as a screen of the app would.
  void openFromRoot(const std::string& link) {
    root_->pushViewControllerForURLAnimated(*platform::Url::parse(link), false);
    driver_->settle();
  }
  std::string topURL() const {
    auto top = std::dynamic_pointer_cast<VDPlaceholderViewController>(stack_->topViewController());
    if (!top || top == root_) return "";
    return std::string(top->routeParameters().at("url").as_string());
  }

  Ref<VDPlaceholderViewController> root_;
  Ref<NavigationController> stack_;
  std::unique_ptr<platform::testing::UIDriver> driver_;
};

TEST_F(NavigationProxyScreens, OldCheckoutLinksOpenTheDirectCheckoutAndBackLeadsToTheOpener) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"kelto://checkout/VDA1?quantity=2&variation_id=V3", "kelto://checkoutv2/VDA1?quantity=2&variation_id=V3"},
      {"kelto://checkout/VDA1", "kelto://checkoutv2/VDA1?quantity=1"},
      {"kelto://checkout/VDA1?order_id=O5", "kelto://checkoutv2?order_id=O5"},
  };
  for (const auto& [link, expected] : cases) {
    openFromRoot(link);
    ASSERT_EQ(stack_->viewControllers().size(), 2u) << link;
    EXPECT_EQ(stack_->topViewController()->className(), "VDCheckoutViewController") << link;
    EXPECT_EQ(topURL(), expected) << link;
    ASSERT_TRUE(driver_->goBack().ok()) << link;
    EXPECT_EQ(stack_->topViewController(), root_) << link;
  }
}

TEST_F(NavigationProxyScreens, ProxiesWithoutATargetOnlyLeaveTheStack) {
  auto checkout = std::make_shared<VDCheckoutProxyViewController>();
  checkout->initWithDictionary({{"url", "kelto://checkout/VDA1"}});
  EXPECT_FALSE(checkout->wantsOpaqueNavigationBar());
  auto orders = std::make_shared<VDMyOrdersProxyViewController>();
  orders->initWithDictionary({{"url", "kelto://sales/a/b/c/d/e"}});
  EXPECT_FALSE(orders->shouldTrackPageView());
  for (const Ref<platform::ViewController>& proxy : std::vector<Ref<platform::ViewController>>{checkout, orders}) {
    stack_->pushViewController(proxy, false);
    driver_->settle();
    EXPECT_EQ(stack_->viewControllers().size(), 1u) << proxy->className();
  }
}

TEST_F(NavigationProxyScreens, OrderLinksReachThePurchasesOrTheSalesModule) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"kelto://purchases/7", "VDMyPurchasesViewController", "kelto://my_purchases/purchases/7?adapted_url=true"},
      {"kelto://sales/7", "VDMySalesViewController", "kelto://my_sales/packs/7?adapted_url=true"},
      {"kelto://purchases/orderId/shipments/TN1", "VDMyPurchasesViewController",
       "kelto://my_purchases/shipments/TN1?adapted_url=true"},
  };
  for (const auto& [link, screen, expected] : cases) {
    openFromRoot(link);
    ASSERT_EQ(stack_->viewControllers().size(), 2u) << link;
    EXPECT_EQ(stack_->topViewController()->className(), screen) << link;
    EXPECT_EQ(topURL(), expected) << link;
    stack_->popToRootViewController(false);
    driver_->settle();
  }
}

TEST_F(NavigationProxyScreens, CheckoutProxyAsStackDelegateForwardsOnceShownAndLetsGo) {
  auto proxy = std::make_shared<VDCheckoutProxyViewController>();
  proxy->initWithDictionary(
      {{"params", platform::json::Object{{"itemId", "VDA9"}}}, {"query", platform::json::Object{}}});
  stack_->pushViewController(proxy, false);
  driver_->settle();
  // Shown again later (e.g. put back by another screen) while it is the stack's delegate.
  stack_->pushViewController(proxy, false);
  stack_->setDelegate(std::static_pointer_cast<platform::NavigationControllerDelegate>(proxy));
  proxy->didShowViewController(*stack_, *proxy, false);
  driver_->settle();
  EXPECT_FALSE(stack_->delegate());
  EXPECT_EQ(topURL(), "kelto://checkoutv2/VDA9?quantity=1");
}

}  // namespace
