#pragma once
// A one-line text field. The return key asks the delegate's shouldReturn; when it answers true the field
// sends editingDidEndOnExit (the field stays first responder unless an action resigns it). The clear
// button asks shouldClear, then empties the text as an edit (didChange, editingChanged, notification).

#include "UI/Controls/TextInput.h"

namespace platform {

inline const std::string kTextFieldTextDidBeginEditingNotification = "UITextFieldTextDidBeginEditingNotification";
inline const std::string kTextFieldTextDidEndEditingNotification = "UITextFieldTextDidEndEditingNotification";
inline const std::string kTextFieldTextDidChangeNotification = "UITextFieldTextDidChangeNotification";

enum class TextBorderStyle { None, Line, Bezel, RoundedRect };
enum class TextFieldViewMode { Never, WhileEditing, UnlessEditing, Always };

class TextField : public TextInputView {
  VD_OBJECT(TextField)

 public:
  TextField() = default;

  TextBorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(TextBorderStyle style) { borderStyle_ = style; }
  TextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
  void setClearButtonMode(TextFieldViewMode mode) { clearButtonMode_ = mode; }
  const Ref<View>& leftView() const { return leftView_; }
  void setLeftView(Ref<View> view);
  const Ref<View>& rightView() const { return rightView_; }
  void setRightView(Ref<View> view);

  bool simulateReturn() override;
  // The clear button. False when not editing or the delegate refused.
  bool simulateClear();

  // One line of the text (or the placeholder) plus 7 points of padding on each side; a fixed size wins.
  Size sizeThatFits(const Size& fitting) const override;

 protected:
  const std::string& didBeginEditingNotificationName() const override {
    return kTextFieldTextDidBeginEditingNotification;
  }
  const std::string& didEndEditingNotificationName() const override { return kTextFieldTextDidEndEditingNotification; }
  const std::string& didChangeNotificationName() const override { return kTextFieldTextDidChangeNotification; }

 private:
  TextBorderStyle borderStyle_ = TextBorderStyle::None;
  TextFieldViewMode clearButtonMode_ = TextFieldViewMode::Never;
  Ref<View> leftView_;
  Ref<View> rightView_;
};

}  // namespace platform
