#pragma once
// The base of controls: enabled, selected and highlighted state, and actions per event.
//
// Actions are callbacks per event, run in the order they were added. A target action holds its target
// weakly and is skipped once the target is gone. sendActions() runs them whatever the state; the
// simulate… calls are a user's touches and do nothing on a control that is disabled, hidden (itself or an
// ancestor), transparent or not taking touches.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "UI/Views/View.h"

namespace platform {

enum class ControlEvent {
  TouchDown,
  TouchUpInside,
  TouchUpOutside,
  TouchCancel,
  ValueChanged,
  PrimaryActionTriggered,
  EditingDidBegin,
  EditingChanged,
  EditingDidEnd,
  EditingDidEndOnExit,
};

enum class ControlState { Normal, Highlighted, Disabled, Selected };

using ActionId = uint64_t;

class Control : public View {
  VD_OBJECT(Control)

 public:
  using Action = std::function<void(Control&)>;

  Control() = default;
  explicit Control(const Rect& frame) : View(frame) {}

  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected) { selected_ = selected; }
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
  // Disabled, else highlighted, else selected, else normal.
  ControlState state() const;

  ActionId addAction(ControlEvent event, Action action);
  // Calls `method` on `target` (held weakly) with the control as a `Sender` (skipped when it is not one).
  template <class T, class Sender = Control>
  ActionId addTarget(const Ref<T>& target, ControlEvent event, void (T::*method)(Sender&)) {
    Weak<T> weak = target;
    return addEntry(event, target.get(), [weak, method](Control& control) {
      auto t = weak.lock();
      auto* sender = dynamic_cast<Sender*>(&control);
      if (t && sender) ((*t).*method)(*sender);
    });
  }
  void removeAction(ActionId id);
  // Removes the target's actions for `event` (for every event when `event` is empty).
  void removeTarget(const void* target, std::optional<ControlEvent> event = std::nullopt);
  size_t actionCount(ControlEvent event) const;
  // Runs the actions of `event` in order.
  void sendActions(ControlEvent event);

  // True when a user could touch the control now (enabled and interactive in its hierarchy).
  bool acceptsUserInput() const;
  // A user's tap: touch down (highlighted while down), then touch up inside. False when ignored.
  virtual bool simulateTap();
  // A touch that starts on the control and ends outside it: touch down, then touch up outside.
  bool simulateTapOutside();

 protected:
  ActionId addEntry(ControlEvent event, const void* target, Action action);

 private:
  struct Entry {
    ActionId id;
    ControlEvent event;
    const void* target;
    Action action;
  };
  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
  std::vector<Entry> actions_;
  ActionId nextId_ = 1;
};

const char* toString(ControlEvent event);

}  // namespace platform
