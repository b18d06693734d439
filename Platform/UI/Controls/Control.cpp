#include "UI/Controls/Control.h"

#include <algorithm>

namespace platform {

VD_REGISTER_CLASS(Control, View);

ControlState Control::state() const {
  if (!enabled_) return ControlState::Disabled;
  if (highlighted_) return ControlState::Highlighted;
  if (selected_) return ControlState::Selected;
  return ControlState::Normal;
}

ActionId Control::addAction(ControlEvent event, Action action) { return addEntry(event, nullptr, std::move(action)); }

ActionId Control::addEntry(ControlEvent event, const void* target, Action action) {
  if (!action) return 0;
  ActionId id = nextId_++;
  actions_.push_back(Entry{id, event, target, std::move(action)});
  return id;
}

void Control::removeAction(ActionId id) {
  std::erase_if(actions_, [&](const Entry& e) { return e.id == id; });
}

void Control::removeTarget(const void* target, std::optional<ControlEvent> event) {
  std::erase_if(actions_, [&](const Entry& e) { return e.target == target && (!event || e.event == *event); });
}

size_t Control::actionCount(ControlEvent event) const {
  return static_cast<size_t>(
      std::count_if(actions_.begin(), actions_.end(), [&](const Entry& e) { return e.event == event; }));
}

void Control::sendActions(ControlEvent event) {
  auto keep = weak_from_this().lock();
  // A copy: an action may add or remove actions.
  std::vector<Action> toRun;
  for (auto& e : actions_) {
    if (e.event == event) toRun.push_back(e.action);
  }
  for (auto& action : toRun) action(*this);
}

bool Control::acceptsUserInput() const { return enabled_ && isInteractiveInHierarchy(); }

bool Control::simulateTap() {
  if (!acceptsUserInput()) return false;
  auto keep = weak_from_this().lock();
  setHighlighted(true);
  sendActions(ControlEvent::TouchDown);
  setHighlighted(false);
  sendActions(ControlEvent::TouchUpInside);
  sendActions(ControlEvent::PrimaryActionTriggered);
  return true;
}

bool Control::simulateTapOutside() {
  if (!acceptsUserInput()) return false;
  auto keep = weak_from_this().lock();
  setHighlighted(true);
  sendActions(ControlEvent::TouchDown);
  setHighlighted(false);
  sendActions(ControlEvent::TouchUpOutside);
  return true;
}

const char* toString(ControlEvent event) {
  switch (event) {
    case ControlEvent::TouchDown:
      return "touchDown";
    case ControlEvent::TouchUpInside:
      return "touchUpInside";
    case ControlEvent::TouchUpOutside:
      return "touchUpOutside";
    case ControlEvent::TouchCancel:
      return "touchCancel";
    case ControlEvent::ValueChanged:
      return "valueChanged";
    case ControlEvent::PrimaryActionTriggered:
      return "primaryActionTriggered";
    case ControlEvent::EditingDidBegin:
      return "editingDidBegin";
    case ControlEvent::EditingChanged:
      return "editingChanged";
    case ControlEvent::EditingDidEnd:
      return "editingDidEnd";
    case ControlEvent::EditingDidEndOnExit:
      return "editingDidEndOnExit";
  }
  return "unknown";
}

}  // namespace platform
