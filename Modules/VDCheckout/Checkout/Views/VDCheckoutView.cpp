#include "VDCheckout/Checkout/Views/VDCheckoutView.h"

VD_REGISTER_CLASS(VDCheckoutView, VDCheckoutCommonView);
