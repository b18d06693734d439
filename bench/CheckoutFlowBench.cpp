// The direct checkout from its options answer to what review shows: the sandbox's options of VDA123 read into
// the options record, a new flow's manager with its delegates taking them, the first step chosen, a payment
// chosen and the amounts review shows. No network, no screens.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Foundation/Json/Json.h"
#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutWorkflowManager.h"

namespace {

const std::string& optionsText() {
  static const std::string text = [] {
    std::ifstream in(std::string(VD_BENCH_SANDBOX_FIXTURES) + "/cho_options_VDA123.json");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
  }();
  return text;
}

void BM_CheckoutOptionsToReviewAmounts(benchmark::State& state) {
  for (auto _ : state) {
    auto parsed = platform::json::parse(optionsText());
    auto options = parsed.ok() ? VDCheckoutOptions::createInstanceWithJson(&*parsed)
                               : platform::Result<platform::Ref<VDCheckoutOptions>>(platform::Error("bench", 1));
    if (!options.ok()) {
      state.SkipWithError("the options fixture does not read");
      break;
    }
    auto manager = VDCheckoutWorkflowManager::initWithNavigationControllerCheckoutContext(
        nullptr, VDCheckoutContext::initWithSource("vip"));
    manager->updateCheckoutOptions(options.value());
    benchmark::DoNotOptimize(manager->firstShippingViewController());
    auto payment = std::make_shared<VDCheckoutCommonPaymentPreferences>();
    payment->selectedOption = std::make_shared<VDCheckoutCommonPaymentOptionModel>();
    payment->selectedOption->paymentTypeId = "credit_card";
    manager->checkoutPaymentPreferencesDelegate()->savePaymentPreferences(payment);
    auto& purchase = *manager->contextDelegate();
    benchmark::DoNotOptimize(purchase.productsAmount());
    benchmark::DoNotOptimize(purchase.orderAmount());
  }
}
BENCHMARK(BM_CheckoutOptionsToReviewAmounts);

}  // namespace
