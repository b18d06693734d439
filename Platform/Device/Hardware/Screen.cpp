#include "Device/Hardware/Screen.h"

#include "Device/Hardware/Device.h"
#include "Foundation/Testing/Reset.h"

namespace platform {

Ref<Screen> Screen::main() {
  static SharedInstance<Screen> instance("Screen");
  return instance.get();
}

Rect Screen::bounds() const {
  auto settings = DeviceSettings::shared();
  double width = settings->screenWidth;
  double height = settings->screenHeight;
  if (Device::isLandscape(settings->orientation)) std::swap(width, height);
  return Rect(0, 0, width, height);
}

Rect Screen::nativeBounds() const {
  // Pixels are given in the portrait frame, whatever the orientation.
  auto settings = DeviceSettings::shared();
  return Rect(0, 0, settings->screenWidth * settings->screenScale, settings->screenHeight * settings->screenScale);
}

double Screen::scale() const { return DeviceSettings::shared()->screenScale; }

VD_REGISTER_ABSTRACT_CLASS(Screen, Object);

}  // namespace platform
