#pragma once
// A one-line text field. The return key asks the delegate's shouldReturn; when it answers true the field
// sends editingDidEndOnExit (the field stays first responder unless an action resigns it). The clear
// button asks shouldClear, then empties the text as an edit (didChange, editingChanged, notification).

#include <vector>

#include "UI/Controls/TextInput.h"

namespace platform {

inline const std::string kTextFieldTextDidBeginEditingNotification = "UITextFieldTextDidBeginEditingNotification";
inline const std::string kTextFieldTextDidEndEditingNotification = "UITextFieldTextDidEndEditingNotification";
inline const std::string kTextFieldTextDidChangeNotification = "UITextFieldTextDidChangeNotification";

enum class TextBorderStyle { None, Line, Bezel, RoundedRect };
enum class TextFieldViewMode { Never, WhileEditing, UnlessEditing, Always };
// The commands of the edit menu that a long press shows.
enum class EditAction { Cut, Copy, Paste, Select, SelectAll, Delete };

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

  // --- Cursor and edit menu (subclasses may override; see TextFieldEditing.cpp) ----------------------------
  // Whether the edit menu offers `action` now: cut and copy with a selection, paste with a text on the
  // pasteboard, select and select all with some text, delete with a selection; only while editing.
  virtual bool canPerformAction(EditAction action) const;
  // The UTF-16 position of the text nearest to `point` (in the field's coordinates, one line of text after
  // the left padding).
  virtual size_t closestPositionToPoint(Point point) const;
  // Where the caret is drawn for the UTF-16 `position`: 2 points wide, one line high.
  virtual Rect caretRectForPosition(size_t position) const;
  // A user's tap at `point` while editing: the cursor goes to closestPositionToPoint. False when not editing.
  bool simulateTapAt(Point point);
  // A user's long press: the edit menu's commands that canPerformAction allows (empty: no menu).
  std::vector<EditAction> simulateLongPressMenu() const;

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
