#include <gtest/gtest.h>

#include "Foundation/Notifications/NotificationCenter.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouteHandler.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/Shipping/VDShippingDestination.h"
#include "UI/Testing/UIDriver.h"
#include "VDUI/Snackbar/VDSnackbar.h"
#include "VDVIP/Model/VDVIPJson.h"
#include "VDVIP/Screen/VDVIPShippingScreens.h"
#include "VDVIP/Strategies/VDVIPCoreSectionsStrategy.h"
#include "VDVIP/Utils/VDVIPUtils.h"
#include "VIPTestSupport.h"

using platform::Ref;
using platform::json::Object;

// The checkout screen as the router makes it for the buy link: it keeps what it was opened with.
class VIPTestCheckoutScreen : public VDViewController {
  VD_OBJECT(VIPTestCheckoutScreen)
 public:
  void initWithDictionary(const platform::json::Object& parameters) override { this->parameters = parameters; }
  platform::json::Object parameters;
};
VD_REGISTER_CLASS(VIPTestCheckoutScreen, VDViewController);

class VIPTestCheckoutRouteHandler : public VDRouteHandler {
  VD_OBJECT(VIPTestCheckoutRouteHandler)
 public:
  VIPTestCheckoutRouteHandler() {
    registerRoute(VDRoute::initWithPathViewController("/:itemId", "VIPTestCheckoutScreen"));
  }
};
VD_REGISTER_CLASS(VIPTestCheckoutRouteHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(VIPTestCheckoutRouteHandler, "checkout");

namespace {

// The page screen as the strategy sees it, over a plain screen on a navigation stack.
class Host : public VDVIPController {
 public:
  explicit Host(Ref<VDVIP> page) : page(std::move(page)) {}
  void showModalTooltipWithTargetViewMessage(const Ref<platform::View>&, const std::string&) override {}
  void showNavigationBarAnimated() override { ++barShown; }
  Ref<VDVIP> vipInfo() const override { return page; }
  Ref<VDVIPItem> item() const override { return nullptr; }
  std::shared_ptr<VDVIPHorizontalItemsViewDelegate> horizontalItemsViewDelegate() override { return nullptr; }
  Ref<VDViewController> screen() override { return base; }

  Ref<VDVIP> page;
  Ref<VDViewController> base = std::make_shared<VDViewController>();
  int barShown = 0;
};

class BuyTest : public viptest::VIPServerTest {
 protected:
  void SetUp() override {
    VIPServerTest::SetUp();
    VDKeltodata::setTrackerEnabledOnSharedTracker(true);
  }

  void open(Ref<VDVIP> page) {
    host = std::make_shared<Host>(std::move(page));
    driver.emplace(platform::testing::UIDriver::forRoot(platform::NavigationController::withRoot(host->base)));
    strategy = std::dynamic_pointer_cast<VDVIPCoreSectionsStrategy>(
        VDVIPSectionsStrategy::stategyWithVerticalForController(VDVIPVerticalCore, host));
    ASSERT_TRUE(strategy);
    buyBox = strategy->loadPurchaseInfoForBasicInfo();
  }

  // A plain active item: quantity and shipping only.
  static Ref<VDVIP> plainItem(const std::string& source = "") {
    auto page =
        std::make_shared<VDVIP>(Object{{"main_info", Object{{"id", "VDA1"},
                                                            {"status", "active"},
                                                            {"vertical", "CORE"},
                                                            {"price", Object{{"amount", 1500.5}}},
                                                            {"shipping", Object{{"shipping_method_id", 73}}}}}});
    page->mainInfo->updateSelectedQuantity(platform::Decimal::fromMantissa(2, 0));
    if (!source.empty()) page->source = source;
    return page;
  }

  Ref<VIPTestCheckoutScreen> checkoutOnTop() {
    driver->settle();
    return std::dynamic_pointer_cast<VIPTestCheckoutScreen>(driver->topScreen());
  }

  std::shared_ptr<Host> host;
  std::optional<platform::testing::UIDriver> driver;
  Ref<VDVIPCoreSectionsStrategy> strategy;
  Ref<VDVIPPurchaseInfoSectionView> buyBox;
};

TEST_F(BuyTest, PlainItemPushesTheCheckoutWithQuantityAndShippingOnly) {
  std::vector<platform::Notification> posted;
  auto token = platform::NotificationCenter::defaultCenter()->addObserverForName(
      "VDRegistrationFlowConfiguration", nullptr, [&](const platform::Notification& n) { posted.push_back(n); });
  open(plainItem());
  buyBox->tapBuyButton();

  auto checkout = checkoutOnTop();
  ASSERT_TRUE(checkout);
  EXPECT_EQ(platform::json::stringFor(checkout->parameters, "url"),
            "kelto://checkout/VDA1?shipping_option_id=73&quantity=2");
  EXPECT_EQ(*platform::json::objectFor(checkout->parameters, "query"),
            (Object{{"shipping_option_id", "73"}, {"quantity", "2"}}));
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].userInfo, (Object{{"registrationFlow", "buy"},
                                        {"registrationOrigin", ""},
                                        {"registrationItemId", "VDA1"},
                                        {"registrationPrice", "1500.5"},
                                        {"registrationQuantity", "2"}}));
  auto tracks = viptest::storedTracks();
  const auto* intention = viptest::trackWithPath(tracks, "/vip/buy_intention");
  ASSERT_TRUE(intention);
  EXPECT_EQ(platform::json::stringFor(platform::json::objectFor(*intention, "event_data"), "quantity"), "2");
  platform::NotificationCenter::defaultCenter()->removeObserver(token.get());
}

TEST_F(BuyTest, ValuesFromTheLinkAreEncodedAndAddNoCheckoutPair) {
  open(plainItem("a&quantity=99"));
  buyBox->tapBuyButton();
  auto checkout = checkoutOnTop();
  ASSERT_TRUE(checkout);
  EXPECT_EQ(platform::json::stringFor(checkout->parameters, "url"),
            "kelto://checkout/VDA1?shipping_option_id=73&quantity=2&source=a%26quantity%3D99");
  EXPECT_EQ(platform::json::stringFor(*platform::json::objectFor(checkout->parameters, "query"), "quantity"), "2");
}

TEST_F(BuyTest, PaymentPairsComeAllOrNoneAndDestinationNeedsAType) {
  auto page = plainItem();
  auto full = Object{{"payment", Object{{"quantity", 6},
                                        {"payment_option", Object{{"payment_method_id", "visa"},
                                                                  {"payment_type_id", "credit_card"},
                                                                  {"card_id", 9},
                                                                  {"issuer_id", "310"}}}}}};
  auto withPayment = std::make_shared<VDVIP>(
      Object{{"main_info", Object{{"id", "VDA1"}, {"status", "active"}, {"payment", full["payment"]}}}});
  open(withPayment);
  EXPECT_NE(strategy->checkoutLink().find("payment_issuer_id=310"), std::string::npos);
  auto noIssuer = full;
  noIssuer["payment"].as_object()["payment_option"].as_object().erase("issuer_id");
  open(std::make_shared<VDVIP>(Object{{"main_info", Object{{"id", "VDA1"}, {"payment", noIssuer["payment"]}}}}));
  EXPECT_EQ(strategy->checkoutLink().find("payment"), std::string::npos);

  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  VDCoreUserDefaults::coreUserDefaults()->setShippingDestination(VDShippingDestination::initWithZipCode("1000"));
  open(page);
  EXPECT_NE(strategy->checkoutLink().find("destination_key=1000&destination_key_type=1"), std::string::npos);
}

TEST_F(BuyTest, TheBuyBoxRefusesAnInactiveItemOrAMissingVariation) {
  open(std::make_shared<VDVIP>(viptest::fixtureJson("vip_VDA123.json")));
  buyBox->tapBuyButton();  // no colour chosen
  EXPECT_FALSE(checkoutOnTop());
  host->page->mainInfo->selectVariantionFromVariationId("502");
  buyBox->tapBuyButton();
  auto checkout = checkoutOnTop();
  ASSERT_TRUE(checkout);
  EXPECT_EQ(platform::json::stringFor(*platform::json::objectFor(checkout->parameters, "query"), "variation_id"),
            "502");
}

TEST_F(BuyTest, OptionScreensOpenOnTheirOwnStackAndHandTheChoiceBack) {
  open(std::make_shared<VDVIP>(viptest::fixtureJson("vip_VDA123.json")));
  std::vector<std::string> shownPictures;
  strategy->variationBlock = [&](const std::vector<std::string>& pictures, const std::vector<std::string>&) {
    shownPictures = pictures;
  };
  const auto& info = *host->page->mainInfo;
  buyBox->variationAttributeSelectedBlock(info.variationsAttributes->front());
  driver->settle();
  auto variation = std::dynamic_pointer_cast<VDVIPVariationViewController>(driver->topScreen());
  ASSERT_TRUE(variation);
  EXPECT_EQ(variation->navigationController()->modalPresentationStyle(), platform::ModalPresentationStyle::FullScreen);
  variation->chooseValueAtIndex(1);
  driver->settle();
  EXPECT_EQ(shownPictures, std::vector<std::string>{"https://img.vendaro.com/VDA123-white.jpg"});
  EXPECT_EQ(driver->topScreen(), host->base);

  buyBox->quantityAttributeSelectedBlock(*platform::Decimal::fromString("3"));
  driver->settle();
  auto quantity = std::dynamic_pointer_cast<VDVIPQuantityViewController>(driver->topScreen());
  ASSERT_TRUE(quantity);
  EXPECT_EQ(quantity->availableQuantity, 3);  // the white variation's stock
  EXPECT_EQ(quantity->shippingMethodId, 73);
  quantity->chooseQuantity(*platform::Decimal::fromString("2"));
  driver->settle();
  EXPECT_EQ(vdvip::decimalText(*info.selectedQuantity()), "2");
  EXPECT_NE(strategy->checkoutLink().find("variation_id=502&quantity=2"), std::string::npos);

  buyBox->paymentMethodsSelectedBlock();
  driver->settle();
  auto payments = std::dynamic_pointer_cast<VDVIPPurchaseInfoCardViewController>(driver->topScreen());
  ASSERT_TRUE(payments);
  EXPECT_EQ(payments->url, "https://www.vendaro.com.ar/noindex/services/VDA123/payments?noIndex=true");
  buyBox->frequiencySelectedBlock();  // no subscription: nothing opens
  driver->settle();
  EXPECT_EQ(driver->topScreen(), payments);
}

TEST_F(BuyTest, ShippingCalculatorPreloadsTheDestinationAndReturnsToThePageWithTheChoice) {
  auto destination = VDShippingDestination::initWithZipCode("1000");
  destination->setCountryId("AR");
  VDCoreUserDefaults::coreUserDefaults()->setShippingDestination(destination);
  open(std::make_shared<VDVIP>(viptest::fixtureJson("vip_VDA123.json")));
  buyBox->shippingInfoSelectedBlock();
  driver->settle();
  auto methods = std::dynamic_pointer_cast<VDVIPShippingMethodsViewController>(driver->topScreen());
  ASSERT_TRUE(methods);
  EXPECT_EQ(methods->configuration->zipCode, "1000");
  EXPECT_EQ(methods->configuration->itemSelectedShippingMethodId, 73);
  EXPECT_EQ(methods->configuration->itemSelectedQuantity, 1);
  auto chosen = std::make_shared<VDVIPShipping>(Object{{"shipping_method_id", 510}});
  methods->chooseShippingMethod(chosen, std::nullopt);
  driver->settle();
  EXPECT_EQ(driver->topScreen(), host->base);
  EXPECT_EQ(host->page->mainInfo->shipping()->shippingMethodId, 510);
  EXPECT_EQ(vdvip::decimalText(*host->page->mainInfo->selectedQuantity()), "1");
  EXPECT_EQ(buyBox->layoutCount, 1);
}

TEST_F(BuyTest, CityCalculatorAsksForTheCityFirstAndLeavesOnlyTheOptionsAboveThePage) {
  auto page = std::make_shared<VDVIP>(Object{
      {"main_info", Object{{"id", "VDA1"},
                           {"status", "active"},
                           {"shipping", Object{{"shipping_method_id", 7},
                                               {"action", Object{{"type", "CITY_CALCULATOR"},
                                                                 {"configuration", Object{{"type", "city_id"}}}}}}}}}});
  open(page);
  buyBox->shippingInfoSelectedBlock();
  driver->settle();
  auto selector = std::dynamic_pointer_cast<VDVIPShippingStateSelectorViewController>(driver->topScreen());
  ASSERT_TRUE(selector);
  selector->chooseCity({std::string("Buenos Aires"), std::string("BA")}, {std::string("Palermo"), std::string("PAL")});
  driver->settle();
  auto stack = host->base->navigationController()->viewControllers();
  ASSERT_EQ(stack.size(), 2u);
  EXPECT_EQ(stack[0], host->base);
  EXPECT_TRUE(std::dynamic_pointer_cast<VDVIPShippingMethodsViewController>(stack[1]));
}

TEST_F(BuyTest, ACartFailureShowsTheCartsMessageWithARetryThatPostsAgain) {
  viptest::signIn();
  server.route("POST", "/carts/items",
               {testserver::Answer::json(viptest::fixtureText("cart_add_failed.json"), 400),
                testserver::Answer::json(viptest::fixtureText("cart_add_ok.json"), 201)});
  open(plainItem());
  buyBox->tapAddToCartButton();
  EXPECT_TRUE(buyBox->loadingAddToCart);
  ASSERT_TRUE(waitFor([&] { return !buyBox->loadingAddToCart; }));
  auto snackbar = VDSnackbar::currentSnackbar();
  ASSERT_TRUE(snackbar);
  EXPECT_EQ(snackbar->title(), "No hay más unidades disponibles de este producto.");
  ASSERT_EQ(server.requestCount("POST", "/carts/items"), 1u);
  for (const auto& request : server.requests()) {
    if (request.method == "POST") {
      EXPECT_EQ(request.body, R"({"item_id":"VDA1","quantity":2})");
    }
  }

  ASSERT_TRUE(driver->tap(VDVIPUtils::vipLocalizedString("VDVIP_connection_error")).ok()) << driver->screenText();
  ASSERT_TRUE(waitFor([&] { return server.requestCount("POST", "/carts/items") == 2 && !buyBox->loadingAddToCart; }));
  EXPECT_GE(host->barShown, 2);
  auto tracks = viptest::storedTracks();
  EXPECT_TRUE(viptest::trackWithPath(tracks, "/vip/add_to_cart"));
}

}  // namespace
