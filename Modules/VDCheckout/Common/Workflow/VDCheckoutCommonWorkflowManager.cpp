#include "VDCheckout/Common/Workflow/VDCheckoutCommonWorkflowManager.h"

#include "VDCheckout/Common/Utils/VDCheckoutFoundationHelpers.h"

VD_REGISTER_CLASS(VDCheckoutCommonWorkflowManager, Object);
VD_REGISTER_CLASS(VDCheckoutCommonKeltodataStatus, Object);

std::string VDCheckoutCommonWorkflowManager::workflowName() {
  vd_ThrowExceptionNotImplementedMethod("workflowName");
  return {};
}
