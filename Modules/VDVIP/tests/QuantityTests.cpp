#include <gtest/gtest.h>

#include "KeltoSDK/LibraryComponents/UserDefaults/Shipping/VDShippingDestination.h"
#include "UI/Views/Window.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDVIP/Screen/VDVIPQuantityViewController.h"
#include "VDVIP/Utils/VDVIPUtils.h"
#include "VIPTestSupport.h"

using platform::IndexPath;
using testserver::Answer;
using viptest::VIPServerTest;

namespace {

class QuantityTest : public VIPServerTest {
 protected:
  // The quantity screen of VDA123 presented over a root screen; Portano with zip "1234" and method 77.
  platform::Ref<VDVIPQuantityViewController> present(int64_t stock, bool portano = true) {
    VDCoreUserDefaults::coreUserDefaults()->setShippingDestination(VDShippingDestination::initWithZipCode("1234"));
    screen = std::make_shared<VDVIPQuantityViewController>();
    screen->itemId = "VDA123";
    screen->shippingMethodId = 77;
    screen->selectedQuantity = platform::Decimal::fromMantissa(1, 0);
    screen->isPortano = portano;
    screen->availableQuantity = stock;
    screen->didSelectQuantityBlock = [this](const platform::Decimal& q) { chosen = int64_t(q.toDouble()); };
    screen->didSelectQuantityChangingShipping = [this](const platform::Decimal& q,
                                                       const platform::Ref<VDVIPShipping>& shipping,
                                                       const platform::Ref<VDVIPShippingCalculatorData>&) {
      chosen = int64_t(q.toDouble());
      newShipping = shipping;
    };
    root = std::make_shared<platform::ViewController>();
    driver.emplace(platform::testing::UIDriver::forRoot(root));
    auto navigation = platform::NavigationController::withRoot(screen);
    root->presentViewController(navigation, false);
    driver->settle();
    return screen;
  }
  bool tapRow(int row) {
    bool selected = screen->tableViewContainer->tableView()->simulateSelectRow(IndexPath::forRow(row, 0));
    driver->settle();
    return selected;
  }
  bool closed() const { return !root->presentedViewController(); }

  platform::Ref<platform::ViewController> root;
  platform::Ref<VDVIPQuantityViewController> screen;
  std::optional<int64_t> chosen;
  platform::Ref<VDVIPShipping> newShipping;
};

TEST_F(QuantityTest, RowsAboveTheStockRefuseAndAPortanoChoiceIsCheckedFirst) {
  server.route("GET", "/vips/VDA123/quantity", Answer::json(R"({"status": "ok", "shipping": {}})"));
  present(3);
  EXPECT_EQ(screen->availableLabel->text(), VDVIPUtils::vipLocalizedFormat("vip_quantity_stock", "3"));
  auto list = screen->tableViewContainer;
  EXPECT_EQ(list->rowText(0), "1 " + VDVIPUtils::vipLocalizedString("vip_unit"));
  EXPECT_EQ(list->rowText(6), VDVIPUtils::vipLocalizedFormat("vip_input_more_quantity", "6"));
  for (int row : {3, 4, 5, 6}) {
    EXPECT_FALSE(tapRow(row)) << row;
    EXPECT_FALSE(list->isCellAtIndexPathSelectable(IndexPath::forRow(row, 0)));
  }
  EXPECT_EQ(server.requests().size(), 0u);
  EXPECT_FALSE(chosen);

  EXPECT_TRUE(tapRow(2));
  ASSERT_TRUE(waitFor([&] { return chosen.has_value(); }));
  driver->settle();
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].path, "/vips/VDA123/quantity");
  EXPECT_EQ(server.requests()[0].query,
            "quantity=3&destination_key_type=zip_code&destination_key=1234&shipping_method_id=77");
  EXPECT_EQ(chosen, 3);
  ASSERT_TRUE(newShipping);
  EXPECT_EQ(newShipping->shippingMethodId, 77);  // the answer named none
  EXPECT_TRUE(closed());
}

TEST_F(QuantityTest, TheScreensOwnKeysBeatTheExtraParameters) {
  server.route("GET", "/vips/VDA123/quantity", Answer::json(R"({"status": "other"})"));
  present(5);
  screen->extraQueryParams = {{"quantity", "99"}, {"shipping_method_id", "1"}, {"zone", "a&b=c"}};
  tapRow(1);
  ASSERT_TRUE(waitFor([&] { return chosen.has_value(); }));
  EXPECT_EQ(server.requests()[0].param("quantity"), "2");
  EXPECT_EQ(server.requests()[0].param("shipping_method_id"), "77");
  EXPECT_EQ(server.requests()[0].param("zone"), "a&b=c");
  EXPECT_EQ(chosen, 2);  // another status: the plain choice
  EXPECT_FALSE(newShipping);
}

TEST_F(QuantityTest, AnErrorShowsThePanelWithItsButtonsStackedAndAFailureKeepsTheChoice) {
  server.route("GET", "/vips/VDA123/quantity",
               {Answer::json(R"({"status": "error", "title": "No llega con este envío", "buttons": [
                   {"type": "change_shipping_method", "label": "Cambiar envío"},
                   {"type": "change_quantity", "label": "Elegir otra cantidad"}]})"),
                Answer::json(R"({"status": "error", "title": "Otra vez", "buttons": [
                   {"type": "change_quantity", "label": "Elegir otra cantidad"}]})"),
                Answer::empty(500)});
  present(6);
  tapRow(2);
  ASSERT_TRUE(waitFor([&] { return screen->validationResponse != nullptr; }));
  driver->settle();
  EXPECT_FALSE(closed());
  EXPECT_TRUE(screen->headerContainer->isHidden());
  EXPECT_TRUE(screen->tableViewContainer->isHidden());
  EXPECT_FALSE(screen->validationContainer->isHidden());
  auto panel = screen->validationContainer;
  EXPECT_EQ(panel->validationTitleLabel->text(), "No llega con este envío");
  ASSERT_TRUE(panel->changeShippingButton && panel->changeQuantitybutton);
  EXPECT_EQ(panel->changeShippingButton->style(), 0);
  EXPECT_EQ(panel->changeQuantitybutton->style(), 2);
  EXPECT_EQ(panel->changeShippingButton->frame().y(), 0);
  EXPECT_EQ(panel->changeQuantitybutton->frame().y(), panel->changeShippingButton->frame().maxY() + 8);
  const double base = VDVIPQuantityValidationView::defaultValidationHeight();
  EXPECT_EQ(base, VDVIPQuantityViewController::kValidationBaseHeight);
  EXPECT_EQ(screen->getValidationHeightConstant(),
            base + panel->changeShippingButton->frame().height() + panel->changeQuantitybutton->frame().height() + 16);

  ASSERT_TRUE(driver->tap("Elegir otra cantidad").ok()) << driver->screenText();
  EXPECT_FALSE(screen->tableViewContainer->isHidden());
  EXPECT_FALSE(screen->headerContainer->isHidden());
  tapRow(3);
  ASSERT_TRUE(waitFor([&] { return server.requests().size() == 2 && screen->validationResponse; }));
  driver->settle();
  EXPECT_EQ(panel->buttonsContainer->subviews().size(), 1u);  // the old buttons are gone
  EXPECT_EQ(screen->getValidationHeightConstant(), base + panel->changeQuantitybutton->frame().height() + 8);

  ASSERT_TRUE(driver->tap("Elegir otra cantidad").ok());
  tapRow(2);
  ASSERT_TRUE(waitFor([&] { return chosen.has_value(); }));
  driver->settle();
  EXPECT_EQ(chosen, 3);
  EXPECT_FALSE(newShipping);
  EXPECT_TRUE(closed());
}

TEST_F(QuantityTest, WithoutPortanoNothingIsAskedAndTypedInputStaysWithinTheStock) {
  present(10, false);
  auto input = screen->inputContainer;
  EXPECT_TRUE(tapRow(6));  // "more": 10 in stock
  EXPECT_TRUE(screen->manualInput);
  EXPECT_FALSE(screen->tableViewContainer->superview());
  EXPECT_FALSE(input->isHidden());
  struct Case {
    const char* text;
    bool enabled;
    bool tooMany;
  };
  for (auto c : {Case{"", false, false}, Case{"0", false, false}, Case{"12", false, true}, Case{"10", true, false},
                 Case{"3x", true, false}}) {
    input->inputText->setText(c.text);
    input->textFieldChanged();
    EXPECT_EQ(input->confirmButton->isEnabled(), c.enabled) << c.text;
    EXPECT_EQ(!input->exceedQtyLabel->isHidden(), c.tooMany) << c.text;
    EXPECT_EQ(input->lineView->backgroundColor(), c.tooMany ? vd_kelto_red() : vd_kelto_blue()) << c.text;
  }
  input->inputText->setText("12");
  input->confirmQuantity();
  EXPECT_FALSE(chosen);
  input->inputText->setText("10");
  input->confirmQuantity();
  driver->settle();
  EXPECT_EQ(chosen, 10);
  EXPECT_TRUE(closed());
  EXPECT_EQ(server.requests().size(), 0u);
}

}  // namespace
