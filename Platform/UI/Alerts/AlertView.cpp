#include "UI/Alerts/AlertView.h"

#include "Foundation/Errors/Log.h"
#include "UI/Application/Application.h"
#include "UI/Views/Retained.h"

namespace platform {

VD_REGISTER_CLASS(AlertView, AlertController);

void AlertView::setUp(std::optional<std::string> title, std::optional<std::string> message,
                      Weak<AlertViewDelegate> delegate, std::optional<std::string> cancelButtonTitle,
                      const std::vector<std::string>& otherButtonTitles) {
  if (title) setTitle(*title);
  setMessage(std::move(message));
  delegate_ = std::move(delegate);
  if (cancelButtonTitle) {
    cancelButtonIndex_ = numberOfButtons();
    addButton(*cancelButtonTitle, AlertActionStyle::Cancel);
  }
  for (auto& other : otherButtonTitles) addButton(other, AlertActionStyle::Default);
}

long AlertView::addButtonWithTitle(const std::string& title) {
  long index = numberOfButtons();
  addButton(title, AlertActionStyle::Default);
  return index;
}

void AlertView::addButton(const std::string& title, AlertActionStyle style) {
  long index = numberOfButtons();
  Weak<AlertView> weak = retainedWeak<AlertView>(this);
  auto action = AlertAction::make(title, style, [weak, index](AlertAction&) {
    if (auto self = weak.lock()) self->buttonClicked(index);
  });
  // The dismissal is this class's decision (dismissWithClickedButtonIndexAnimated), not the action's.
  action->setDismissesAlert(false);
  addAction(action);
}

std::optional<std::string> AlertView::buttonTitleAtIndex(long index) const {
  if (index < 0 || index >= numberOfButtons()) return std::nullopt;
  return actions()[static_cast<size_t>(index)]->title();
}

bool AlertView::show() {
  auto top = Application::shared()->topViewController();
  if (!top) {
    log::warning("AlertView", "No screen to show the alert on");
    return false;
  }
  top->presentViewController(retained<AlertView>(this), true);
  return isVisible();
}

void AlertView::buttonClicked(long index) {
  auto keep = retained<AlertView>(this);
  if (auto delegate = delegate_.lock()) delegate->alertViewClickedButtonAtIndex(*this, index);
  dismissWithClickedButtonIndexAnimated(index, true);
}

void AlertView::dismissWithClickedButtonIndexAnimated(long index, bool animated) {
  auto self = retained<AlertView>(this);
  dismissAlert(animated, [self, index] {
    if (auto delegate = self->delegate_.lock()) delegate->alertViewDidDismissWithButtonIndex(*self, index);
  });
}

}  // namespace platform
