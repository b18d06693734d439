#include "VDCheckout/Common/Views/VDCheckoutCommonPickerWithIdentifier.h"

VD_REGISTER_CLASS(VDCheckoutCommonPickerWithIdentifier, PickerView);
