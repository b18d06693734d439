#include "VDCheckout/Common/Views/VDCheckoutCommonView.h"

#include "VDCheckout/Common/Utils/VDCheckoutLayouts.h"
#include "VDCheckout/Common/Utils/VDCheckoutViewLayout.h"

VD_REGISTER_CLASS(VDCheckoutCommonView, View);

void VDCheckoutCommonView::loadViewsFromNib() {
  auto content = VDCheckoutLayouts::firstTopLevelView<platform::View>(className(), self<platform::Object>());
  if (!content) return;
  contentView_ = content;
  addSubview(content);
  constraintsSizeEqualsAsSuperView(content);
  content->setFrame(bounds());
}
