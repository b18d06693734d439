#pragma once
// One button of an alert or action sheet.

#include <functional>
#include <string>

#include "Foundation/Objects/Object.h"

namespace platform {

class AlertController;

enum class AlertActionStyle { Default, Cancel, Destructive };

class AlertAction : public Object {
  VD_OBJECT(AlertAction)

 public:
  using Handler = std::function<void(AlertAction&)>;

  AlertAction() = default;
  static Ref<AlertAction> make(std::string title, AlertActionStyle style = AlertActionStyle::Default,
                               Handler handler = {});

  const std::string& title() const { return title_; }
  AlertActionStyle style() const { return style_; }
  bool isEnabled() const { return enabled_; }
  // Also updates the alert's button when the alert is showing.
  void setEnabled(bool enabled);
  const Handler& handler() const { return handler_; }
  // True (the default): picking the action dismisses the alert, then runs the handler. False: the handler
  // runs at once and the alert stays on screen (its owner dismisses it when it sees fit).
  bool dismissesAlert() const { return dismissesAlert_; }
  void setDismissesAlert(bool dismisses) { dismissesAlert_ = dismisses; }

 private:
  friend class AlertController;
  std::string title_;
  AlertActionStyle style_ = AlertActionStyle::Default;
  bool enabled_ = true;
  bool dismissesAlert_ = true;
  Handler handler_;
  Weak<AlertController> alert_;
};

}  // namespace platform
