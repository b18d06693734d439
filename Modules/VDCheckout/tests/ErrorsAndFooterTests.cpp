#include <gtest/gtest.h>

#include "CheckoutTestSupport.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Layers/Layer.h"
#include "UI/Testing/UIDriver.h"
#include "VDCheckout/Common/Utils/VDCheckoutCommonPriceFormatter.h"
#include "VDCheckout/Common/Views/VDCheckoutCommonPriceFooterView.h"
#include "VDUI/Extensions/VDColorExtensions.h"

using platform::Decimal;
using platform::Ref;
using platform::testing::UIDriver;

namespace {

struct ShownScreen {
  Ref<TestWorkflowManager> manager = makeManager();
  Ref<TestCheckoutScreen> screen = VDCheckoutCommonViewController::initWithWorkflowManager<TestCheckoutScreen>(manager);
  UIDriver driver = UIDriver::forRoot(platform::NavigationController::withRoot(screen));
};

VDCheckoutCommonError serverError(int64_t code, std::optional<std::string> title = std::nullopt) {
  return VDCheckoutCommonError{platform::Error("VDNetworkingErrorDomain", code), std::move(title),
                               std::string("Try again later")};
}

TEST(CheckoutErrors, ServerTextsAndARetryThatCleansUpAndRunsOnce) {
  ShownScreen shown;
  int retries = 0;
  shown.screen->showSnackbarAction(serverError(500), nullptr);
  shown.screen->showErrorViewAction(serverError(500, "Payment failed"), [&] { ++retries; });
  auto view = shown.screen->errorView();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->superview(), shown.screen->view());
  EXPECT_EQ(view->title(), "Payment failed");
  EXPECT_EQ(view->subtitle(), "Try again later");
  ASSERT_TRUE(view->actionBlock());
  view->actionBlock()();
  EXPECT_EQ(retries, 1);
  EXPECT_FALSE(view->superview());
}

TEST(CheckoutErrors, NoRetryForClientErrorsOrWithoutACallback) {
  ShownScreen shown;
  EXPECT_FALSE(shown.screen->actionError([] {}, serverError(404, "Not here")));
  EXPECT_FALSE(shown.screen->actionError(nullptr, serverError(500)));
  EXPECT_TRUE(shown.screen->actionError([] {}, serverError(500)));
  auto network = VDCheckoutCommonError{platform::Error("NSURLErrorDomain", -1009), std::nullopt, std::nullopt};
  EXPECT_TRUE(shown.screen->actionError([] {}, network));
  shown.screen->showErrorViewAction(serverError(404, "Not here"), [] {});
  EXPECT_FALSE(shown.screen->errorView()->actionBlock());
}

TEST(CheckoutErrors, ASecondErrorViewReplacesTheFirst) {
  ShownScreen shown;
  shown.screen->showErrorViewAction(serverError(500, "One"), nullptr);
  auto first = shown.screen->errorView();
  shown.screen->showErrorViewAction(serverError(500, "Two"), nullptr);
  EXPECT_FALSE(first->superview());
  EXPECT_EQ(shown.screen->view()->descendantsOfType<VDGenericErrorView>().size(), 1u);
}

TEST(CheckoutErrors, RetryAfterTheScreenIsGoneRunsOnlyTheCallersBlock) {
  int retries = 0;
  std::function<void()> retry;
  {
    auto screen = VDCheckoutCommonViewController::initWithWorkflowManager<TestCheckoutScreen>(makeManager());
    retry = screen->actionError([&] { ++retries; }, serverError(503));
  }
  retry();
  EXPECT_EQ(retries, 1);
}

TEST(CheckoutErrors, ServerTitledSnackbarIsAnErrorSnackbarWithALongerDuration) {
  ShownScreen shown;
  shown.screen->showSnackbarAction(serverError(500, "Coupon expired"), [] {});
  auto snackbar = shown.screen->snackbar();
  ASSERT_TRUE(snackbar);
  EXPECT_EQ(snackbar->title(), "Coupon expired");
  EXPECT_EQ(snackbar->duration(), 2);
  EXPECT_EQ(snackbar->type()->name(), VDSnackbarType::errorType()->name());
  EXPECT_TRUE(snackbar->isShowing());

  shown.screen->showSnackbarAction(serverError(500), [] {});
  EXPECT_EQ(shown.screen->snackbar()->duration(), 0);
  // Leaving the screen takes the snackbar away.
  shown.screen->navigationController()->pushViewController(std::make_shared<platform::ViewController>(), false);
  EXPECT_FALSE(shown.screen->snackbar()->superview());
}

struct FooterScreen : ShownScreen {
  FooterScreen() { VDCoreUserDefaults::coreUserDefaults()->setSiteId(std::string("VDA")); }
  Ref<VDCheckoutCommonPriceFooterView> footer() const { return screen->footer(); }
  static std::string text(const Ref<platform::Label>& label) { return platform::plainText(label->attributedText()); }
};

TEST(CheckoutPriceFooter, ShortFormShowsThePriceToPayTheOldPriceAndTheDiscount) {
  FooterScreen shown;
  shown.screen->loadPriceFooterWithTextPriceCurrencyCouponAmountDiscountTitle("You pay", Decimal(150), "ARS",
                                                                              Decimal(20), "Coupon");
  auto footer = shown.footer();
  ASSERT_TRUE(footer);
  EXPECT_EQ(FooterScreen::text(footer->priceLabel.lock()), "$\u00a0130");
  auto old = footer->oldPriceLabel.lock()->attributedText();
  EXPECT_EQ(platform::plainText(old), "$\u00a0150");
  for (const auto& run : old) EXPECT_TRUE(run.strikethrough);
  auto discount = footer->discountAmountLabel.lock()->attributedText();
  EXPECT_EQ(platform::plainText(discount), "- $\u00a020");
  for (const auto& run : discount) EXPECT_EQ(run.color, vd_kelto_green());
  EXPECT_EQ(footer->discountTitleLabel.lock()->text(), "Coupon");
  EXPECT_EQ(footer->titleLabel.lock()->text(), "You pay");
  EXPECT_EQ(footer->discountTitleLabel.lock()->accessibilityIdentifier(), "discount_link");
  EXPECT_EQ(footer->layer()->shadowRadius(), 10);  // it floats over the list above it
  EXPECT_EQ(footer->layer()->shadowOpacity(), 0.15);
  EXPECT_EQ(footer->layer()->shadowOffset(), (platform::Size{0, 0}));
}

TEST(CheckoutPriceFooter, WithoutADiscountTheRowCollapses) {
  FooterScreen shown;
  shown.screen->loadPriceFooterWithTextPriceCurrencyCouponAmountDiscountTitle("Total", Decimal(99), "ARS", Decimal(10),
                                                                              "");
  auto footer = shown.footer();
  EXPECT_EQ(footer->oldPriceLabel.lock()->text(), "");
  EXPECT_EQ(footer->discountAmountLabel.lock()->text(), "");
  EXPECT_EQ(footer->discountTitleLabelBottomConstraint.lock()->constant(), 0);
  EXPECT_EQ(footer->discountAmountLabelBottomConstraint.lock()->constant(), 0);
  EXPECT_EQ(footer->discountTitleLabelTopConstraint.lock()->constant(), 15);
  EXPECT_EQ(footer->discountAmountLabelTopConstraint.lock()->constant(), 15);

  // A discount title without a coupon: the title shows, the amounts stay empty.
  shown.screen->loadPriceFooterWithTextPriceCurrencyCouponAmountDiscountTitle("Total", Decimal(99), "ARS", std::nullopt,
                                                                              "Promo");
  EXPECT_EQ(shown.footer()->discountTitleLabel.lock()->text(), "Promo");
  EXPECT_EQ(shown.footer()->oldPriceLabel.lock()->text(), "");
  // Loading twice leaves one footer.
  EXPECT_EQ(shown.screen->view()->descendantsOfType<VDCheckoutCommonPriceFooterView>().size(), 1u);
}

TEST(CheckoutPriceFooter, CentsShowOnlyWhenTheAmountHasThem) {
  FooterScreen shown;
  shown.screen->loadPriceFooterWithTextPriceCurrencyCouponAmountDiscountTitle("Total", Decimal(99), "ARS", std::nullopt,
                                                                              std::nullopt);
  EXPECT_EQ(FooterScreen::text(shown.footer()->priceLabel.lock()), "$\u00a099");
  shown.screen->loadPriceFooterWithTextPriceCurrencyCouponAmountDiscountTitle("Total", *Decimal::fromString("99.9"),
                                                                              "ARS", std::nullopt, std::nullopt);
  auto price = shown.footer()->priceLabel.lock()->attributedText();
  ASSERT_EQ(price.size(), 2u);
  EXPECT_EQ(price[1].text, "90");
  EXPECT_GT(price[1].baselineOffset, 0);
}

TEST(CheckoutPriceFooter, TheCouponLinkRunsItsBlockAndIsPlacedAtTheBottom) {
  FooterScreen shown;
  int taps = 0;
  shown.screen->loadPriceFooterWithTextPriceCurrencyCouponAmountDiscountTitleEnableCouponLoad(
      "Total", Decimal(50), "ARS", Decimal(5), "Add coupon", true, [&] { ++taps; });
  auto link = shown.footer()->discountTitleLabel.lock();
  EXPECT_EQ(link->textColor(), vd_kelto_blue());
  EXPECT_TRUE(link->isUserInteractionEnabled());
  ASSERT_EQ(link->gestureRecognizers().size(), 1u);
  shown.footer()->goToCouponModal();
  EXPECT_EQ(taps, 1);

  // Enabled without a block: a tap does nothing.
  shown.screen->loadPriceFooterWithTextPriceCurrencyCouponAmountDiscountTitleEnableCouponLoad(
      "Total", Decimal(50), "ARS", Decimal(5), "Add coupon", true, nullptr);
  shown.footer()->goToCouponModal();
  EXPECT_EQ(taps, 1);
  bool bottomAt750 = false;
  for (const auto& c : shown.screen->view()->constraints()) {
    if (c->firstItem() == shown.footer() && c->firstAttribute() == platform::LayoutAttribute::Bottom) {
      bottomAt750 = c->priority() == 750;
    }
  }
  EXPECT_TRUE(bottomAt750);
}

}  // namespace
