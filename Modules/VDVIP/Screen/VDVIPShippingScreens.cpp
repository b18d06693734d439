#include "VDVIP/Screen/VDVIPShippingScreens.h"

VD_REGISTER_CLASS(VDVIPShippingStateSelectorViewController, VDVIPOptionScreen);
VD_REGISTER_CLASS(VDVIPShippingMethodsViewController, VDVIPOptionScreen);

namespace {

std::string describe(const platform::Ref<VDVIPShippingActionConfiguration>& c) {
  if (!c) return "";
  return " item=" + c->itemId.value_or("") + " zip=" + c->zipCode.value_or("") +
         " city=" + (c->city ? c->city->identifier.value_or("") : "");
}

}  // namespace

std::string VDVIPShippingStateSelectorViewController::summary() const { return className() + describe(configuration); }

void VDVIPShippingStateSelectorViewController::chooseCity(const VDVIPStates& state, const VDVIPCity& city) {
  if (!configuration) return;
  configuration->state = state;
  configuration->city = city;
  if (didSelectCity) didSelectCity(configuration);
}

std::string VDVIPShippingMethodsViewController::summary() const { return className() + describe(configuration); }

void VDVIPShippingMethodsViewController::chooseShippingMethod(const platform::Ref<VDVIPShipping>& shipping,
                                                              std::optional<platform::Decimal> quantity) {
  if (didSelectShippingMethod) didSelectShippingMethod(shipping, quantity);
}
