#include "Vendaro/Navigation/VDProxyViewControllers.h"

#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "Vendaro/Routing/VDCheckoutDeepLinkBuilder.h"
#include "Vendaro/Routing/VDMyOrdersDeeplinkHelper.h"

VD_REGISTER_CLASS(VDCheckoutProxyViewController, VDLegacyViewController);
VD_REGISTER_CLASS(VDMyOrdersProxyViewController, VDViewController);

namespace {

// Takes `proxy` off the top of its stack and pushes `target` (when there is one) in its place, both unanimated.
void replaceOnStack(platform::ViewController& proxy, const platform::Ref<platform::ViewController>& target) {
  auto stack = proxy.navigationController();
  if (!stack || stack->topViewController().get() != &proxy) return;
  stack->popViewController(false);
  if (target) stack->pushViewController(target, false);
}

platform::Ref<platform::ViewController> screenFor(const std::optional<platform::Url>& url) {
  return url ? VDRouter::router()->viewControllerForURLIsPublic(url, false) : nullptr;
}

}  // namespace

void VDCheckoutProxyViewController::initWithDictionary(const platform::json::Object& parameters) {
  VDLegacyViewController::initWithDictionary(parameters);
  dictionaryParams_ = parameters;
}

void VDCheckoutProxyViewController::viewWillAppear(bool animated) {
  VDLegacyViewController::viewWillAppear(animated);
  routeToNewCho();
}

void VDCheckoutProxyViewController::routeToNewCho() {
  auto url =
      VDCheckoutDeepLinkBuilder().buildURLbyDictionaryAndHostType(dictionaryParams_, VDCheckoutDeeplinkHostTypeNew);
  replaceOnStack(*this, screenFor(url));
}

void VDCheckoutProxyViewController::didShowViewController(platform::NavigationController& navigation,
                                                          platform::ViewController&, bool) {
  navigation.setDelegate({});
  routeToNewCho();
}

void VDMyOrdersProxyViewController::initWithDictionary(const platform::json::Object& parameters) {
  VDViewController::initWithDictionary(parameters);
  paramsDictionary_ = parameters;
}

void VDMyOrdersProxyViewController::viewWillAppear(bool animated) {
  VDViewController::viewWillAppear(animated);
  routeToRightModule();
}

void VDMyOrdersProxyViewController::routeToRightModule() {
  auto* entry = paramsDictionary_.if_contains("url");
  const std::string link = entry && entry->is_string() ? std::string(entry->get_string()) : "";
  const VDMyOrdersDeeplinkHelper& helper =
      VDMyPurchasesDeeplinkHelper::helper().matchesURL(link)
          ? static_cast<const VDMyOrdersDeeplinkHelper&>(VDMyPurchasesDeeplinkHelper::helper())
          : VDMySalesDeeplinkHelper::helper();
  pushViewControllerForURL(helper.tranformDeeplinkURL(link));
}

void VDMyOrdersProxyViewController::pushViewControllerForURL(const std::optional<platform::Url>& url) {
  replaceOnStack(*this, screenFor(url));
}
