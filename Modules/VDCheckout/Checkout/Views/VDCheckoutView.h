#pragma once
// The direct flow's base view: the same layout loading as VDCheckoutCommonView (the layout registered under the
// concrete class's name).

#include "VDCheckout/Common/Views/VDCheckoutCommonView.h"

class VDCheckoutView : public VDCheckoutCommonView {
  VD_OBJECT(VDCheckoutView)
};
