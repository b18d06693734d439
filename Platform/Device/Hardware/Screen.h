#pragma once
// The phone's screen: its size in points and its scale, from DeviceSettings. The bounds follow the
// device orientation (landscape swaps width and height).

#include "Foundation/Objects/Object.h"
#include "UI/Views/Geometry.h"

namespace platform {

class Screen : public Object {
  VD_OBJECT(Screen)
 public:
  static Ref<Screen> main();

  Rect bounds() const;
  // The bounds in pixels.
  Rect nativeBounds() const;
  double scale() const;
  double nativeScale() const { return scale(); }
};

}  // namespace platform
