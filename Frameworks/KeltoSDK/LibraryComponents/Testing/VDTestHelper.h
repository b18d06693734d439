#pragma once
// One accessibility id for UI automation: the same string as a view's accessibility label and identifier.

#include <string>

#include "Foundation/Objects/Object.h"

class VDTestHelper {
 public:
  // setAccessibilityId:forView: sets both on a view; an object that is not a view, or none, is left alone.
  static void setAccessibilityIdForView(const std::string& accessibilityId,
                                        const platform::Ref<platform::Object>& view);
};
