#include "UI/Alerts/AlertController.h"

#include <algorithm>

#include "Foundation/Errors/Log.h"
#include "UI/Controls/Button.h"
#include "UI/Controls/Label.h"
#include "UI/Controls/StackView.h"
#include "UI/Views/Retained.h"

namespace platform {

VD_REGISTER_CLASS(AlertAction, Object);
VD_REGISTER_CLASS(AlertController, ViewController);

Ref<AlertAction> AlertAction::make(std::string title, AlertActionStyle style, Handler handler) {
  auto action = std::make_shared<AlertAction>();
  action->title_ = std::move(title);
  action->style_ = style;
  action->handler_ = std::move(handler);
  return action;
}

void AlertAction::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (auto alert = alert_.lock()) alert->contentDidChange();
}

AlertController::AlertController() { setModalPresentationStyle(ModalPresentationStyle::OverFullScreen); }

Ref<AlertController> AlertController::make(std::optional<std::string> title, std::optional<std::string> message,
                                           AlertStyle style) {
  auto alert = std::make_shared<AlertController>();
  if (title) alert->setTitle(*title);
  alert->message_ = std::move(message);
  alert->style_ = style;
  return alert;
}

void AlertController::setMessage(std::optional<std::string> message) {
  message_ = std::move(message);
  contentDidChange();
}

void AlertController::addAction(const Ref<AlertAction>& action) {
  if (!action) return;
  if (action->style() == AlertActionStyle::Cancel &&
      std::any_of(actions_.begin(), actions_.end(),
                  [](const Ref<AlertAction>& a) { return a->style() == AlertActionStyle::Cancel; })) {
    assertionFailure("AlertController: an alert can only have one action with the Cancel style");
    return;
  }
  action->alert_ = retainedWeak<AlertController>(this);
  actions_.push_back(action);
  contentDidChange();
}

std::vector<std::string> AlertController::actionTitles() const {
  std::vector<std::string> titles;
  for (auto& a : actions_) titles.push_back(a->title());
  return titles;
}

void AlertController::addTextField(const std::function<void(TextField&)>& configure) {
  if (style_ != AlertStyle::Alert) {
    assertionFailure("AlertController: text fields can only be added to an alert, not an action sheet");
    return;
  }
  auto field = std::make_shared<TextField>();
  field->setBorderStyle(TextBorderStyle::Line);
  if (configure) configure(*field);
  textFields_.push_back(field);
  contentDidChange();
}

bool AlertController::pickAction(size_t index) {
  if (index >= actions_.size()) return false;
  return pick(actions_[index]);
}

bool AlertController::pickAction(const std::string& title) {
  for (auto& a : actions_) {
    if (a->title() == title) return pick(a);
  }
  return false;
}

bool AlertController::pick(Ref<AlertAction> action) {  // a copy: a handler may add actions
  if (!action->isEnabled() || picked_ || !presentingViewController()) return false;
  auto keep = retained<AlertController>(this);
  if (!action->dismissesAlert()) {
    if (action->handler()) action->handler()(*action);
    return true;
  }
  return dismissAlert(true, [action] {
    if (action->handler()) action->handler()(*action);
  });
}

bool AlertController::dismissAlert(bool animated, std::function<void()> completion) {
  if (picked_ || !presentingViewController()) return false;
  picked_ = true;
  auto keep = retained<AlertController>(this);
  dismissViewController(animated, std::move(completion));
  return true;
}

void AlertController::loadView() {
  auto root = std::make_shared<View>(kDefaultScreenBounds);
  root->setBackgroundColor(Color::black().withAlpha(0.4));
  box_ = std::make_shared<View>();
  box_->setBackgroundColor(Color::white());
  box_->setCornerRadius(style_ == AlertStyle::Alert ? 14 : 10);
  stack_ = std::make_shared<StackView>(LayoutAxis::Vertical);
  stack_->setSpacing(8);
  stack_->setContentInsets(EdgeInsets{16, 16, 8, 16});
  box_->addSubview(stack_);
  root->addSubview(box_);
  setView(root);
  rebuild();
}

void AlertController::contentDidChange() {
  if (isViewLoaded()) rebuild();
}

void AlertController::rebuild() {
  if (!stack_) return;
  for (auto& v : stack_->arrangedSubviews()) v->removeFromSuperview();
  if (!title().empty()) {
    auto label = std::make_shared<Label>(title());
    label->setFont(Font::system(17, FontWeight::Semibold));
    label->setNumberOfLines(0);
    label->setTextAlignment(TextAlignment::Center);
    stack_->addArrangedSubview(label);
  }
  if (message_) {
    auto label = std::make_shared<Label>(*message_);
    label->setFont(Font::system(13));
    label->setNumberOfLines(0);
    label->setTextAlignment(TextAlignment::Center);
    stack_->addArrangedSubview(label);
  }
  for (auto& field : textFields_) stack_->addArrangedSubview(field);
  Weak<AlertController> weak = retainedWeak<AlertController>(this);
  for (auto& action : actions_) {
    auto button = std::make_shared<Button>(action->title());
    button->setEnabled(action->isEnabled());
    if (action->style() == AlertActionStyle::Destructive) button->setTitleColor(Color{1, 0.23, 0.19, 1});
    if (action->style() == AlertActionStyle::Cancel || action == preferredAction_) {
      button->setTitleFont(Font::system(17, FontWeight::Semibold));
    }
    button->setContentEdgeInsets(EdgeInsets{11, 0, 11, 0});
    Weak<AlertAction> weakAction = action;
    button->addAction(ControlEvent::TouchUpInside, [weak, weakAction](Control&) {
      auto alert = weak.lock();
      auto a = weakAction.lock();
      if (alert && a) alert->pick(a);
    });
    stack_->addArrangedSubview(button);
  }
  view()->setNeedsLayout();
}

void AlertController::viewWillLayoutSubviews() {
  if (!box_ || !stack_) return;
  const Rect& bounds = view()->bounds();
  double width = style_ == AlertStyle::Alert ? 270 : std::max(0.0, bounds.width() - 16);
  Size size = stack_->sizeThatFits(Size{width, kUnlimited});
  double height = std::min(size.height, bounds.height());
  double y = style_ == AlertStyle::Alert ? (bounds.height() - height) / 2 : bounds.height() - height - 8;
  box_->setFrame(Rect((bounds.width() - width) / 2, std::max(0.0, y), width, height));
  stack_->setFrame(box_->bounds());
}

}  // namespace platform
