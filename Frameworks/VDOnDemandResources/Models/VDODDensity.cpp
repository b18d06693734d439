#include "VDOnDemandResources/Models/VDODDensity.h"

#include "Device/Hardware/Screen.h"

VD_REGISTER_CLASS(VDODDefaultDensityProvider, Object);

std::optional<std::string> VDODDensity::identifier() const {
  switch (type_) {
    case kType1x:
      return "1x";
    case kType2x:
      return "2x";
    case kType3x:
      return "3x";
    default:
      return std::nullopt;
  }
}

platform::Ref<VDODDefaultDensityProvider> VDODDefaultDensityProvider::provider() {
  return std::make_shared<VDODDefaultDensityProvider>();
}

VDODDensity VDODDefaultDensityProvider::currentDensity() const {
  double scale = platform::Screen::main()->scale();
  if (scale == 1.0) return VDODDensity(VDODDensity::kType1x);
  if (scale == 2.0) return VDODDensity(VDODDensity::kType2x);
  if (scale == 3.0) return VDODDensity(VDODDensity::kType3x);
  return VDODDensity(VDODDensity::kTypeUnknown);
}
