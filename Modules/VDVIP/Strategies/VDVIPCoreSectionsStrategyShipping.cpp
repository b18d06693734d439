// The shipping row of the buy box: the calculator the item's shipping action asks for, filled with the item,
// the quantity and the buyer's stored destination, and the option the buyer chooses.
#include "Foundation/Text/Text.h"
#include "KeltoSDK/LibraryComponents/Country/VDCountryService.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Screens/NavigationController.h"
#include "VDVIP/Screen/VDVIPShippingScreens.h"
#include "VDVIP/Strategies/VDVIPCoreSectionsStrategy.h"

using platform::Ref;
using Configuration = Ref<VDVIPShippingActionConfiguration>;

namespace {

Ref<platform::NavigationController> navigationOf(const std::shared_ptr<VDVIPController>& controller) {
  auto screen = controller ? controller->screen() : nullptr;
  return screen ? screen->navigationController() : nullptr;
}

}  // namespace

std::function<void()> VDVIPCoreSectionsStrategy::shippingInteractionBlock() {
  platform::Weak<VDVIPCoreSectionsStrategy> weak = weakSelf<VDVIPCoreSectionsStrategy>();
  return [weak] {
    if (auto self = weak.lock()) self->openShipping();
  };
}

void VDVIPCoreSectionsStrategy::openShipping() {
  auto page = vipInfo();
  auto shipping = page ? page->mainInfo->shipping() : nullptr;
  if (shipping && shipping->action) openVipCalculator();
}

void VDVIPCoreSectionsStrategy::openVipCalculator() {
  auto shipping = vipInfo()->mainInfo->shipping();
  auto action = shipping->action;
  auto configuration = action->configuration;
  configuration->itemSelectedShippingMethodId = shipping->shippingMethodId;
  preloadDestinationWithConfiguration(configuration);
  switch (action->type) {
    case 1:
      if (action->url) openWebviewWithURLTitle(*action->url, action->webViewTitle);
      break;
    case 2:
      if (configuration->city) {
        doOpenCalculatorForCityTypeWithConfiguration(configuration);
      } else {
        openCalculatorCitySelectorWithConfiguration(configuration);
      }
      break;
    case 3:
      openCalculatorForZipCodeTypeWithConfiguration(configuration);
      break;
    default:
      break;
  }
}

void VDVIPCoreSectionsStrategy::preloadDestinationWithConfiguration(const Configuration& configuration) {
  auto page = vipInfo();
  const auto& info = *page->mainInfo;
  configuration->itemId = item() ? item()->itemId : info.itemId;
  auto quantity = info.selectedQuantity();
  configuration->itemSelectedQuantity =
      quantity ? std::optional<int64_t>(static_cast<int64_t>(quantity->toDouble())) : std::nullopt;
  auto destination = VDCoreUserDefaults::coreUserDefaults()->shippingDestination();
  if (!destination) return;
  auto site = VDCountryService::sharedServiceInstance()->convertToSiteId(destination->countryId().value_or(""));
  auto current = VDCoreUserDefaults::coreUserDefaults()->siteId().value_or("");
  if (site.empty() || platform::text::lowercased(site) != platform::text::lowercased(current)) return;
  if (configuration->isZipCodeType()) configuration->zipCode = destination->zipCode();
  if (configuration->isCityType() && destination->cityId() && !destination->cityId()->empty()) {
    configuration->city = VDVIPCity{destination->cityName(), destination->cityId()};
    configuration->state = VDVIPStates{destination->stateName(), destination->stateId()};
  }
}

void VDVIPCoreSectionsStrategy::openCalculatorCitySelectorWithConfiguration(const Configuration& configuration) {
  auto navigation = navigationOf(controller());
  if (!navigation) return;
  auto selector = std::make_shared<VDVIPShippingStateSelectorViewController>();
  selector->configuration = configuration;
  platform::Weak<VDVIPCoreSectionsStrategy> weak = weakSelf<VDVIPCoreSectionsStrategy>();
  selector->didSelectCity = [weak](const Configuration& chosen) {
    if (auto self = weak.lock()) self->doOpenCalculatorForCityTypeWithConfiguration(chosen);
  };
  navigation->pushViewController(selector, true);
}

void VDVIPCoreSectionsStrategy::doOpenCalculatorForCityTypeWithConfiguration(const Configuration& configuration) {
  auto navigation = navigationOf(controller());
  if (!navigation) return;
  auto methods = makeShippingMethodsScreen(configuration);
  if (auto stack = viewControllerStackForCityCalculatorViewController(methods)) {
    navigation->setViewControllers(*stack, true);
  } else {
    navigation->pushViewController(methods, true);
  }
}

std::optional<std::vector<Ref<platform::ViewController>>>
VDVIPCoreSectionsStrategy::viewControllerStackForCityCalculatorViewController(
    const Ref<platform::ViewController>& screen) {
  auto c = controller();
  auto navigation = navigationOf(c);
  if (!navigation) return std::nullopt;
  Ref<platform::ViewController> page = c->screen();
  auto stack = navigation->viewControllers();
  while (stack.size() > 1 && stack.back() != page) stack.pop_back();
  if (stack.empty() || stack.back() != page) return std::nullopt;
  stack.push_back(screen);
  return stack;
}

void VDVIPCoreSectionsStrategy::openCalculatorForZipCodeTypeWithConfiguration(const Configuration& configuration) {
  if (auto navigation = navigationOf(controller()))
    navigation->pushViewController(makeShippingMethodsScreen(configuration), true);
}

Ref<VDVIPShippingMethodsViewController> VDVIPCoreSectionsStrategy::makeShippingMethodsScreen(
    const Configuration& configuration) {
  auto methods = std::make_shared<VDVIPShippingMethodsViewController>();
  methods->configuration = configuration;
  platform::Weak<VDVIPCoreSectionsStrategy> weak = weakSelf<VDVIPCoreSectionsStrategy>();
  methods->didSelectShippingMethod = [weak](const Ref<VDVIPShipping>& shipping,
                                            std::optional<platform::Decimal> quantity) {
    if (auto self = weak.lock()) self->didSelectShippingMethodShippingQuantity(shipping, quantity);
  };
  return methods;
}

void VDVIPCoreSectionsStrategy::didSelectShippingMethodShippingQuantity(const Ref<VDVIPShipping>& shipping,
                                                                        std::optional<platform::Decimal> quantity) {
  auto page = vipInfo();
  if (!page) return;
  page->mainInfo->updateShipping(shipping);
  if (quantity) page->mainInfo->updateSelectedQuantity(quantity);
  if (purchaseInfoSectionView_) purchaseInfoSectionView_->updateLayoutView();
  auto c = controller();
  auto navigation = navigationOf(c);
  if (navigation && c->screen()) navigation->popToViewController(c->screen(), true);
}
