#include "VDVIP/Classifieds/VDVIPActionListView.h"

#include <algorithm>

#include "UI/Views/LayoutAnchor.h"
#include "UI/Views/VisualFormat.h"
#include "VDVIP/Utils/VDVIPViewHelpers.h"

VD_REGISTER_CLASS(VDVIPActionListView, View);

platform::Ref<VDVIPActionListView> VDVIPActionListView::initWithActionsPadding(
    std::vector<platform::Ref<VDVIPActionViewModel>> actions, platform::EdgeInsets padding) {
  auto view = std::make_shared<VDVIPActionListView>();
  view->actions_ = std::move(actions);
  view->padding_ = padding;
  view->loadViews();
  return view;
}

void VDVIPActionListView::loadViews() {
  std::vector<platform::Ref<platform::View>> views;
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (!actions_[i]) continue;
    auto button = viewForModelTag(*actions_[i], static_cast<int>(i));
    buttons_.push_back(button);
    views.push_back(button);
  }
  vdvip_addSubviewsStackedHorizontally(self<VDVIPActionListView>(), views, padding_, kButtonSpacing, true);
}

platform::Ref<VDButton> VDVIPActionListView::viewForModelTag(const VDVIPActionViewModel& model, int tag) {
  auto button = std::make_shared<VDButton>(static_cast<int>(model.style));
  button->setButtonTitle(model.title.value_or(""));
  button->setEnabled(model.enabled);
  button->setTag(tag);
  button->setAccessibilityIdentifier("vip.action." + std::to_string(tag));
  platform::activateConstraints(
      {platform::heightAnchor(button).constraintGreaterThanOrEqualToConstant(kButtonMinHeight)});
  platform::Weak<VDVIPActionListView> weak = weakSelf<VDVIPActionListView>();
  button->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control& control) {
    auto list = weak.lock();
    if (auto* tapped = dynamic_cast<platform::Button*>(&control); list && tapped) list->tapAction(*tapped);
  });
  return button;
}

void VDVIPActionListView::tapAction(const platform::Button& button) {
  int tag = button.tag();
  if (tag < 0 || static_cast<size_t>(tag) >= actions_.size() || !actions_[static_cast<size_t>(tag)]) return;
  const auto& block = actions_[static_cast<size_t>(tag)]->block;
  if (block) block();
}

platform::Size VDVIPActionListView::sizeThatFits(const platform::Size& fitting) const {
  if (buttons_.empty()) return {fitting.width, 0};
  double height = kButtonMinHeight;
  for (const auto& button : buttons_) height = std::max(height, button->sizeThatFits(fitting).height);
  return {fitting.width, padding_.top + height + padding_.bottom};
}

void VDVIPActionListView::layoutSubviews() {
  platform::View::layoutSubviews();
  if (buttons_.empty()) return;
  double count = static_cast<double>(buttons_.size());
  double room = bounds().width() - padding_.left - padding_.right - kButtonSpacing * (count - 1);
  double width = std::max(0.0, room / count);
  double height = std::max(kButtonMinHeight, bounds().height() - padding_.top - padding_.bottom);
  double x = padding_.left;
  for (const auto& button : buttons_) {
    button->setFrame(platform::Rect(x, padding_.top, width, height));
    x += width + kButtonSpacing;
  }
}
