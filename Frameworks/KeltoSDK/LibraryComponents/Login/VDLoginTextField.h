#pragma once
// The login's text field. With the show/hide button on, the field is masked and a small button on its right
// ("TextfieldShowButton" / "TextfieldHideButton") flips between masked and plain text; the typed text stays.

#include "UI/Controls/Button.h"
#include "UI/Controls/TextField.h"

inline constexpr double kVDLoginShowHideButtonWidth = 62;

class VDLoginTextField : public platform::TextField {
  VD_OBJECT(VDLoginTextField)

 public:
  VDLoginTextField();

  bool showHideButtonWithSecureInput() const { return showHideButtonWithSecureInput_; }
  // On: showHideButton; off: removeHideButton.
  void setShowHideButtonWithSecureInput(bool on);
  // The button, once made (it is kept when the feature is switched off).
  const platform::Ref<platform::Button>& showHidePasswordButton() const { return showHidePasswordButton_; }
  // When the right view shows: always while the button is on, never once it was taken away.
  platform::TextFieldViewMode rightViewMode() const { return rightViewMode_; }

  void showHideButton();
  void removeHideButton();
  void onShowHidePasswordButtonTouch();

 private:
  bool showHideButtonWithSecureInput_ = false;
  platform::Ref<platform::Button> showHidePasswordButton_;
  platform::TextFieldViewMode rightViewMode_ = platform::TextFieldViewMode::Never;
};
