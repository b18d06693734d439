#include "VDCheckout/Common/Model/Payment/VDCheckoutCommonPaymentOptionStandIns.h"

VD_REGISTER_CLASS(VDCheckoutCommonPaymentOption, Object);
VD_REGISTER_CLASS(VDCheckoutCommonBinHelper, Object);
VD_REGISTER_CLASS(VDCheckoutCommonPaymentOptionModel, Object);
