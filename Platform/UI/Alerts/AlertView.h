#pragma once
// The older alert API: button titles addressed by index, a cancel button index and a delegate, over an
// AlertController (so dumps and the UI driver see it like any alert).
//
// A tap on a button (pickAction with its index or title, or its view's button) tells the delegate
// alertViewClickedButtonAtIndex, then calls dismissWithClickedButtonIndexAnimated with that index. The
// default dismissal closes the alert whatever the index and, once it has gone, tells the delegate
// alertViewDidDismissWithButtonIndex. A subclass may override the dismissal to keep the alert open.

#include <optional>
#include <string>
#include <vector>

#include "UI/Alerts/AlertController.h"

namespace platform {

class AlertView;

class AlertViewDelegate {
 public:
  virtual ~AlertViewDelegate() = default;
  virtual void alertViewClickedButtonAtIndex(AlertView& /*alert*/, long /*index*/) {}
  virtual void alertViewDidDismissWithButtonIndex(AlertView& /*alert*/, long /*index*/) {}
};

class AlertView : public AlertController {
  VD_OBJECT(AlertView)

 public:
  AlertView() = default;
  // The cancel button (when given) is button 0, the other buttons follow in order.
  template <class T = AlertView>
  static Ref<T> make(std::optional<std::string> title, std::optional<std::string> message,
                     Weak<AlertViewDelegate> delegate, std::optional<std::string> cancelButtonTitle,
                     const std::vector<std::string>& otherButtonTitles = {}) {
    auto alert = std::make_shared<T>();
    static_cast<AlertView&>(*alert).setUp(std::move(title), std::move(message), std::move(delegate),
                                          std::move(cancelButtonTitle), otherButtonTitles);
    return alert;
  }

  Ref<AlertViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(Weak<AlertViewDelegate> delegate) { delegate_ = std::move(delegate); }

  // Adds a button; its index.
  long addButtonWithTitle(const std::string& title);
  long numberOfButtons() const { return static_cast<long>(actions().size()); }
  // The title of the button at `index`, or nothing outside the buttons.
  std::optional<std::string> buttonTitleAtIndex(long index) const;
  // -1 when the alert has no cancel button.
  long cancelButtonIndex() const { return cancelButtonIndex_; }
  void setCancelButtonIndex(long index) { cancelButtonIndex_ = index; }

  // Presents the alert over the application's top screen; false (logged) when there is none.
  bool show();
  bool isVisible() const { return presentingViewController() != nullptr; }

  virtual void dismissWithClickedButtonIndexAnimated(long index, bool animated);

 private:
  void setUp(std::optional<std::string> title, std::optional<std::string> message, Weak<AlertViewDelegate> delegate,
             std::optional<std::string> cancelButtonTitle, const std::vector<std::string>& otherButtonTitles);
  void addButton(const std::string& title, AlertActionStyle style);
  void buttonClicked(long index);

  Weak<AlertViewDelegate> delegate_;
  long cancelButtonIndex_ = -1;
};

}  // namespace platform
