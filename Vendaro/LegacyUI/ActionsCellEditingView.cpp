#include "Vendaro/LegacyUI/ActionsCellEditingView.h"

ActionsCellEditingView::ActionsCellEditingView(const platform::Rect& frame) : View(frame) {
  setBackgroundColor(platform::Color::rgb255(255, 128, 0));
}

void ActionsCellEditingView::setActions(std::vector<platform::Ref<ActionsCellAction>> actions) {
  actions_ = std::move(actions);
  removeActionViews();
  createActionViews();
  reorderFrames();
}

void ActionsCellEditingView::setWidth(double width) {
  auto f = frame();
  setFrame(platform::Rect(f.x(), f.y(), width, f.height()));
}

void ActionsCellEditingView::createActionViews() {
  double h = frame().height();
  platform::Weak<ActionsCellEditingView> weak = platform::retained<ActionsCellEditingView>(this);
  for (size_t i = 0; i < actions_.size(); ++i) {
    const auto& action = actions_[i];
    auto button = std::make_shared<platform::Button>();
    button->setFrame(platform::Rect(static_cast<double>(i) * kActionWidth, 0, kActionWidth, h));
    if (action) {
      button->setBackgroundColor(action->color);
      button->setTitle(action->title);
      button->setTitleColor(action->fontColor);
    }
    button->setTag(static_cast<int>(i));
    button->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control& control) {
      auto self = weak.lock();
      auto* tapped = dynamic_cast<platform::Button*>(&control);
      if (self && tapped) self->actionViewTapped(*tapped);
    });
    addSubview(button);
    actionViews_.push_back(button);
  }
  setWidth(static_cast<double>(actions_.size()) * kActionWidth);
}

void ActionsCellEditingView::reorderFrames() {
  if (actionViews_.empty()) return;
  double h = frame().height();
  for (size_t i = 0; i < actionViews_.size(); ++i) {
    actionViews_[i]->setFrame(platform::Rect(static_cast<double>(i) * kActionWidth, 0, kActionWidth, h));
  }
  setWidth(static_cast<double>(actionViews_.size()) * kActionWidth);
}

void ActionsCellEditingView::removeActionViews() {
  for (auto& button : actionViews_) button->removeFromSuperview();
  actionViews_.clear();
}

void ActionsCellEditingView::actionViewTapped(platform::Button& button) {
  auto d = delegate();
  if (!d || button.tag() < 0 || static_cast<size_t>(button.tag()) >= actions_.size()) return;
  if (const auto& action = actions_[static_cast<size_t>(button.tag())])
    d->actionsCellEditingViewActionWasTapped(*this, *action);
}
