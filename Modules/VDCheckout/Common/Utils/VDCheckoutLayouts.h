#pragma once
// The checkout bundle's layouts: each is a view tree built in code and registered with the platform's view
// builders under the name of the class it is for (VDCheckoutLayouts.cpp), with the outlets and constraints its
// Part names connected to the top-level view itself, or, for a view that loads its own content
// (VDCheckoutCommonView), to that view.
//
//   auto footer = VDCheckoutLayouts::firstTopLevelView<VDCheckoutCommonPriceFooterView>(
//       "VDCheckoutCommonPriceFooterView");
//
// A missing layout (or a top-level view of another class) gives nothing; callers then stay empty. Main loop only.

#include <string>

#include "UI/Views/View.h"
#include "UI/Views/ViewBuilders.h"

class VDCheckoutLayouts {
 public:
  template <class T>
  static platform::Ref<T> firstTopLevelView(const std::string& name) {
    return std::dynamic_pointer_cast<T>(platform::ViewBuilders::build(name));
  }
};
