#pragma once
// The legacy buying flow's text field: it can show a show/hide button for secure input as its right view.

#include "UI/Controls/Button.h"
#include "UI/Controls/TextField.h"

class VDCHOTextField : public platform::TextField {
  VD_OBJECT(VDCHOTextField)

 public:
  VDCHOTextField() = default;

  // True: the show/hide button ("TextfieldHideButton", system font 12, 62 points wide, the field's height,
  // grey title, black while highlighted) becomes the right view, always visible; a tap on it switches the
  // secure entry. False: the button goes when it is the right view (right view cleared, mode never).
  void setShowHideButtonWithSecureInput(bool show);
  bool showHideButtonWithSecureInput() const { return showHideButtonWithSecureInput_; }
  // When the right view shows (the text field keeps no mode of its own).
  platform::TextFieldViewMode rightViewMode() const { return rightViewMode_; }
  void setRightViewMode(platform::TextFieldViewMode mode) { rightViewMode_ = mode; }

 private:
  bool showHideButtonWithSecureInput_ = false;
  platform::TextFieldViewMode rightViewMode_ = platform::TextFieldViewMode::Never;
  platform::Ref<platform::Button> showHideButton_;
};
