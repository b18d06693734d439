#include "FlowTestSupport.h"

VD_REGISTER_CLASS(FlowLoadingScreen, VDCheckoutCommonViewController);
VD_REGISTER_CLASS(FlowShippingScreen, VDCheckoutCommonViewController);
VD_REGISTER_CLASS(FlowReviewScreen, VDCheckoutCommonViewController);
VD_REGISTER_CLASS(FlowSpecialReviewScreen, FlowReviewScreen);
