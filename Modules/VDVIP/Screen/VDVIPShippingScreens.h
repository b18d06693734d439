#pragma once
// The shipping calculator's screens, until the shipping subsystem lands: the state and city picker and the
// shipping options screen. Each keeps its configuration, shows it and hands the choice back by its block.

#include <functional>
#include <optional>

#include "VDVIP/Model/VDVIPShippingModels.h"
#include "VDVIP/Screen/VDVIPOptionScreens.h"

class VDVIPShippingStateSelectorViewController : public VDVIPOptionScreen {
  VD_OBJECT(VDVIPShippingStateSelectorViewController)
 public:
  std::string summary() const override;
  // The user picks a state and a city: they are stored in the configuration, which the block receives.
  void chooseCity(const VDVIPStates& state, const VDVIPCity& city);

  platform::Ref<VDVIPShippingActionConfiguration> configuration;
  std::function<void(const platform::Ref<VDVIPShippingActionConfiguration>&)> didSelectCity;
};

class VDVIPShippingMethodsViewController : public VDVIPOptionScreen {
  VD_OBJECT(VDVIPShippingMethodsViewController)
 public:
  std::string summary() const override;
  void chooseShippingMethod(const platform::Ref<VDVIPShipping>& shipping, std::optional<platform::Decimal> quantity);

  platform::Ref<VDVIPShippingActionConfiguration> configuration;
  std::function<void(const platform::Ref<VDVIPShipping>&, std::optional<platform::Decimal>)> didSelectShippingMethod;
};
