#pragma once
// The checkout bundle's layouts: each layout is a view tree built in code and registered under the name of the
// class it is for, with the outlets and constraints its Part names connected to the owner (a screen, or a
// VDCheckoutCommonView that loads its own content) or to the top-level view itself.
//
//   auto footer = VDCheckoutLayouts::firstTopLevelView<VDCheckoutCommonPriceFooterView>(
//       "VDCheckoutCommonPriceFooterView", screen);
//
// A missing layout (or a first top-level view of another class) gives nothing; callers then stay empty. Main
// loop only.

#include <string>

#include "Foundation/Objects/Object.h"
#include "UI/Views/View.h"

class VDCheckoutLayouts {
 public:
  // The first top-level view of the layout `name` built with `owner`, or nothing.
  static platform::Ref<platform::View> load(const std::string& name, const platform::Ref<platform::Object>& owner);
  static bool hasLayout(const std::string& name);

  template <class T>
  static platform::Ref<T> firstTopLevelView(const std::string& name, const platform::Ref<platform::Object>& owner) {
    return std::dynamic_pointer_cast<T>(load(name, owner));
  }
};
