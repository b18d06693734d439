#pragma once
// A row of contact buttons: one kit button (VDButton of the action's style) per view model, in order, tagged
// with its position, side by side inside the padding, 16 points apart, of equal widths and at least 50
// points tall. A tap runs the view model's block (none: nothing); a disabled button shows but sends nothing.
// Built once, at creation. Main loop.

#include <vector>

#include "UI/Views/View.h"
#include "VDUI/Buttons/VDButton.h"
#include "VDVIP/Classifieds/VDVIPActionModels.h"

class VDVIPActionListView : public platform::View {
  VD_OBJECT(VDVIPActionListView)

 public:
  static constexpr double kButtonMinHeight = 50;
  static constexpr double kButtonSpacing = 16;

  // initWithActions:padding: the view with its buttons.
  static platform::Ref<VDVIPActionListView> initWithActionsPadding(
      std::vector<platform::Ref<VDVIPActionViewModel>> actions, platform::EdgeInsets padding = {});
  VDVIPActionListView() = default;

  const std::vector<platform::Ref<VDVIPActionViewModel>>& actions() const { return actions_; }
  const platform::EdgeInsets& padding() const { return padding_; }
  const std::vector<platform::Ref<VDButton>>& buttons() const { return buttons_; }

  void tapAction(const platform::Button& button);
  platform::Size sizeThatFits(const platform::Size& fitting) const override;
  void layoutSubviews() override;

 private:
  void loadViews();
  platform::Ref<VDButton> viewForModelTag(const VDVIPActionViewModel& model, int tag);

  std::vector<platform::Ref<VDVIPActionViewModel>> actions_;
  platform::EdgeInsets padding_;
  std::vector<platform::Ref<VDButton>> buttons_;
};
