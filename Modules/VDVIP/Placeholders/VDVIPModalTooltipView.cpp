#include "VDVIP/Placeholders/VDVIPModalTooltipView.h"

VD_REGISTER_CLASS(VDVIPModalTooltipView, View);

platform::Ref<VDVIPModalTooltipView> VDVIPModalTooltipView::showTooltipForViewMessageFooter(
    const platform::Ref<platform::View>& target, const std::string& message,
    const std::optional<std::string>& footer) {
  auto tooltip = std::make_shared<VDVIPModalTooltipView>();
  tooltip->setAccessibilityIdentifier("VDVIPModalTooltipView");
  tooltip->messageLabel_ = std::make_shared<platform::Label>(footer ? message + "\n" + *footer : message);
  tooltip->messageLabel_->setNumberOfLines(0);
  tooltip->addSubview(tooltip->messageLabel_);
  auto host = target;
  while (host && host->superview()) host = host->superview();
  if (host) host->addSubview(tooltip);
  return tooltip;
}
