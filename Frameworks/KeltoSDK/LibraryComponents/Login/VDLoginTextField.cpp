#include "KeltoSDK/LibraryComponents/Login/VDLoginTextField.h"

#include "KeltoSDK/LibraryComponents/Login/VDLoginLocalizable.h"

VD_REGISTER_CLASS(VDLoginTextField, TextField);

VDLoginTextField::VDLoginTextField() { setShowHideButtonWithSecureInput(false); }

void VDLoginTextField::setShowHideButtonWithSecureInput(bool on) {
  showHideButtonWithSecureInput_ = on;
  if (on) {
    showHideButton();
  } else {
    removeHideButton();
  }
}

void VDLoginTextField::showHideButton() {
  setSecureTextEntry(true);
  if (!showHidePasswordButton_) {
    auto button = std::make_shared<platform::Button>();
    button->setTitleFont(platform::Font::system(12));
    button->setTitle(VDLoginLocalizedString("TextfieldShowButton"));
    button->setTitleColor(platform::Color::gray());
    button->setTitleColor(platform::Color::black(), platform::ControlState::Highlighted);
    button->setFrame(platform::Rect(0, 0, kVDLoginShowHideButtonWidth, frame().height()));
    // The field owns the button: the action must not keep the field alive.
    VDLoginTextField* field = this;
    button->addAction(platform::ControlEvent::TouchUpInside, [field](platform::Control& sender) {
      // The button lives in the field's tree while it can be tapped, so the field is alive here.
      if (sender.superview().get() == field) field->onShowHidePasswordButtonTouch();
    });
    showHidePasswordButton_ = button;
  }
  setRightView(showHidePasswordButton_);
  rightViewMode_ = platform::TextFieldViewMode::Always;
}

void VDLoginTextField::removeHideButton() {
  if (showHidePasswordButton_ && rightView() == showHidePasswordButton_) {
    setRightView(nullptr);
    rightViewMode_ = platform::TextFieldViewMode::Never;
  }
}

void VDLoginTextField::onShowHidePasswordButtonTouch() {
  setSecureTextEntry(!isSecureTextEntry());
  if (showHidePasswordButton_) {
    showHidePasswordButton_->setTitle(
        VDLoginLocalizedString(isSecureTextEntry() ? "TextfieldShowButton" : "TextfieldHideButton"));
  }
  // Setting the text again redraws it and the caret in the new mode.
  std::string typed = text();
  setText("");
  setText(typed);
}
