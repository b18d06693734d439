#include "VDCheckout/Checkout/CheckoutOptions/VDCheckoutOptionsLoadingViewControllers.h"

#include <algorithm>

#include "VDCheckout/Checkout/CheckoutOptions/Model/VDCheckoutOptions.h"
#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutWorkflowManager.h"
#include "VDCheckout/Common/Service/VDCheckoutCommonServiceConstants.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDCommons/Routing/VDCommonRouteViewControllerProtocol.h"
#include "VDNetworking/Operations/VDNetworkingConfigurationDataJSON.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"

VD_REGISTER_ABSTRACT_CLASS(VDCheckoutRouteLoadingViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_ABSTRACT_CLASS(VDCheckoutBaseOptionsLoadingViewController, VDCheckoutRouteLoadingViewController);
VD_REGISTER_CLASS(VDCheckoutOptionsLoadingViewController, VDCheckoutBaseOptionsLoadingViewController);
VD_REGISTER_CLASS(VDCheckoutPaymentOnlyOptionsLoadingViewController, VDCheckoutBaseOptionsLoadingViewController);
VD_REGISTER_CLASS(VDCheckoutCongratsLoadingViewController, VDCheckoutRouteLoadingViewController);

namespace {

constexpr size_t kMaxLinkIdLength = 64;

// An item id of a link: letters, digits, "-" and "_"; an order id: digits.
bool isLinkId(const std::string& id, bool digitsOnly) {
  if (id.empty() || id.size() > kMaxLinkIdLength) return false;
  return std::all_of(id.begin(), id.end(), [digitsOnly](unsigned char c) {
    return std::isdigit(c) || (!digitsOnly && (std::isalpha(c) || c == '-' || c == '_'));
  });
}

}  // namespace

// --- Route parameters ------------------------------------------------------------------------------------------

void VDCheckoutRouteLoadingViewController::initWithDictionary(const platform::json::Object& parameters) {
  VDCheckoutCommonStepViewController::initWithDictionary(parameters);
  parameters_ = parameters;
}

std::optional<std::string> VDCheckoutRouteLoadingViewController::pathParameter(const std::string& name) const {
  return vd_stringForKey(vd_dictionaryForKey(parameters_, kVDCommonRouteParamsKey), name);
}

std::optional<std::string> VDCheckoutRouteLoadingViewController::queryParameter(const std::string& name) const {
  return vd_stringForKey(vd_dictionaryForKey(parameters_, kVDCommonRouteQueryKey), name);
}

// --- Options loading -------------------------------------------------------------------------------------------

void VDCheckoutBaseOptionsLoadingViewController::viewDidAppear(bool animated) {
  VDCheckoutRouteLoadingViewController::viewDidAppear(animated);
  if (started_ || !navigationController()) return;
  started_ = true;
  setManager(VDCheckoutWorkflowManager::initWithNavigationControllerCheckoutContext(
      navigationController(), VDCheckoutContext::initWithSource(queryParameter("source"))));
  requestOptions();
}

void VDCheckoutBaseOptionsLoadingViewController::requestOptions() {
  auto itemId = pathParameter("itemId");
  auto orderId = queryParameter("order_id");
  bool byItem = itemId.has_value();
  const auto& id = byItem ? *itemId : orderId.value_or("");
  if (!isLinkId(id, !byItem)) {
    showErrorViewAction(VDCheckoutCommonError::withError(platform::Error(
                            kVDCheckoutLinkErrorDomain, 1, "The checkout link names no valid item or order")),
                        nullptr);
    return;
  }
  auto path = VDCheckoutCommonServiceConstants::testPathForService(byItem ? itemOptionsPath() : orderOptionsPath());
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setHttpMethod(0);
  config->setBaseURLString(VDCheckoutCommonServiceConstants::baseServiceUrl());
  config->setPath(VDCheckoutCommonServiceConstants::pathWithSegment(path, id));
  if (auto quantity = queryParameter("quantity")) config->setQueryParams({{"quantity", *quantity}});
  if (service_) service_->invalidate();  // a retry supersedes the earlier request
  service_ = std::make_shared<VDCheckoutCommonBaseService>();
  service_->setConfig(config);
  service_->setAuthenticationMode(VDRestClientAuthenticationModeUser);
  service_->setParseRequestBlock([](const platform::json::Value* body) -> platform::Result<std::any> {
    auto options = VDCheckoutOptions::createInstanceWithJson(body);
    if (!options.ok()) return options.error();
    return std::any(options.value());
  });
  auto weak = weakSelf<VDCheckoutBaseOptionsLoadingViewController>();
  service_->setSuccessBlock([weak](const auto&, const std::any& result) {
    if (auto screen = weak.lock()) screen->optionsLoaded(result);
  });
  service_->setFailureBlock([weak](const auto&, const platform::Error& error) {
    auto screen = weak.lock();
    if (!screen) return;
    screen->showErrorViewAction(VDCheckoutCommonError::withError(error), [weak] {
      if (auto again = weak.lock()) again->requestOptions();
    });
  });
  service_->dispatch();
}

void VDCheckoutBaseOptionsLoadingViewController::optionsLoaded(const std::any& result) {
  const auto* options = std::any_cast<platform::Ref<VDCheckoutOptions>>(&result);
  auto manager = std::dynamic_pointer_cast<VDCheckoutWorkflowManager>(this->manager());
  if (!options || !manager) return;
  manager->updateCheckoutOptions(*options);
  startFirstStep();
}

void VDCheckoutBaseOptionsLoadingViewController::startFirstStep() {
  const auto& manager = this->manager();
  // Flows without a shipping step (reservations, contracts) start on the payment selection.
  auto first = manager->firstShippingViewController().value_or(
      VDCheckoutCommonPaymentOptionsSelectorViewController::staticClassName());
  (void)manager->startViewControllerWithStackModeAnimatedBuilder(first, VDCheckoutStackModeClean, true,
                                                                 manager->shippingBuilderForClass(first));
}

std::string VDCheckoutOptionsLoadingViewController::itemOptionsPath() const {
  return VDCheckoutCommonServiceConstants::VDCheckoutOptionsServicePathForItem();
}

std::string VDCheckoutOptionsLoadingViewController::orderOptionsPath() const {
  return VDCheckoutCommonServiceConstants::VDCheckoutOptionsServicePathForOrder();
}

std::string VDCheckoutPaymentOnlyOptionsLoadingViewController::itemOptionsPath() const {
  return VDCheckoutCommonServiceConstants::VDCheckoutPaymentOnlyOptionsServicePathForItem();
}

std::string VDCheckoutPaymentOnlyOptionsLoadingViewController::orderOptionsPath() const {
  return VDCheckoutCommonServiceConstants::VDCheckoutPaymentOnlyOptionsServicePathForOrder();
}
