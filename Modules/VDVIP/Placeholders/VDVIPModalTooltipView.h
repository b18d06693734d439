#pragma once
// The least of the item page's floating tooltip until the page chrome brings it: a view with the message
// (and the footer, when there is one) laid over the target's outermost superview. Removing it hides it.
// Main loop.

#include <optional>
#include <string>

#include "UI/Controls/Label.h"
#include "UI/Views/View.h"

class VDVIPModalTooltipView : public platform::View {
  VD_OBJECT(VDVIPModalTooltipView)
 public:
  // showTooltipForView:message:footer:
  static platform::Ref<VDVIPModalTooltipView> showTooltipForViewMessageFooter(
      const platform::Ref<platform::View>& target, const std::string& message,
      const std::optional<std::string>& footer);
  const platform::Ref<platform::Label>& messageLabel() const { return messageLabel_; }

 private:
  platform::Ref<platform::Label> messageLabel_;
};
