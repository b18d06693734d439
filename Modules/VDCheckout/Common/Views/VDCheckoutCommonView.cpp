#include "VDCheckout/Common/Views/VDCheckoutCommonView.h"

#include "VDCheckout/Common/Utils/VDCheckoutViewLayout.h"

VD_REGISTER_CLASS(VDCheckoutCommonView, View);

void VDCheckoutCommonView::loadViewsFromNib() {
  if (!platform::ViewBuilders::loadContent(className(), *this) || !contentView_) return;
  auto content = contentView_;
  addSubview(content);
  constraintsSizeEqualsAsSuperView(content);
  content->setFrame(bounds());
}
