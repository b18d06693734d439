#pragma once
// An alert or action sheet: a title, a message, ordered actions and (alerts only) text fields. It is a
// screen presented like any other (over the presenter, which stays on screen). Its view shows the title,
// the message, the text fields and one button per action, so dumps and the UI driver see them.
//
// Picking an action (pickAction, or a tap on its button) dismisses the alert and then, once the dismissal
// has finished on the main loop, runs the action's handler, as on the platform; an action that does not
// dismiss the alert (AlertAction::setDismissesAlert(false)) runs its handler at once and the alert stays,
// ready for another pick. A disabled action, an alert that is not presented (or already being dismissed)
// and an unknown title or index are ignored (false). Adding a second Cancel action, or a text field to an
// action sheet, is a failed assertion and is ignored, where the platform raises an exception.

#include <optional>
#include <string>
#include <vector>

#include "UI/Alerts/AlertAction.h"
#include "UI/Controls/TextField.h"
#include "UI/Screens/ViewController.h"

namespace platform {

class StackView;

enum class AlertStyle { Alert, ActionSheet };

class AlertController : public ViewController {
  VD_OBJECT(AlertController)

 public:
  AlertController();
  static Ref<AlertController> make(std::optional<std::string> title, std::optional<std::string> message,
                                   AlertStyle style = AlertStyle::Alert);

  const std::optional<std::string>& message() const { return message_; }
  void setMessage(std::optional<std::string> message);
  AlertStyle preferredStyle() const { return style_; }
  void setPreferredStyle(AlertStyle style) { style_ = style; }

  void addAction(const Ref<AlertAction>& action);
  const std::vector<Ref<AlertAction>>& actions() const { return actions_; }
  std::vector<std::string> actionTitles() const;
  const Ref<AlertAction>& preferredAction() const { return preferredAction_; }
  void setPreferredAction(Ref<AlertAction> action) { preferredAction_ = std::move(action); }

  void addTextField(const std::function<void(TextField&)>& configure = {});
  const std::vector<Ref<TextField>>& textFields() const { return textFields_; }

  bool pickAction(size_t index);
  bool pickAction(const std::string& title);

  // Dismisses the alert as a picked action would, without running a handler. False (and nothing happens,
  // the completion is not called) when the alert is not presented or is already being dismissed.
  bool dismissAlert(bool animated, std::function<void()> completion = {});

  // Rebuilds the view's content (after actions or fields change while it is loaded).
  void contentDidChange();

 protected:
  void loadView() override;
  void viewWillLayoutSubviews() override;

 private:
  bool pick(Ref<AlertAction> action);
  void rebuild();

  std::optional<std::string> message_;
  AlertStyle style_ = AlertStyle::Alert;
  std::vector<Ref<AlertAction>> actions_;
  Ref<AlertAction> preferredAction_;
  std::vector<Ref<TextField>> textFields_;
  Ref<View> box_;
  Ref<StackView> stack_;
  bool picked_ = false;
};

}  // namespace platform
