#pragma once
// What text fields and text views share: text, placeholder, keyboard settings, the delegate, editing as
// first responder, and user edits.
//
// Setting text by code (setText) asks no one and sends nothing. A user's edit (replaceCharacters,
// insertText, deleteBackward) asks the delegate's shouldChangeCharactersInRange with the UTF-16 range and
// the replacement; when it answers false the text is unchanged. Otherwise the text changes, the caret
// moves after the replacement, the delegate's didChange runs, the control sends editingChanged and the
// text-did-change notification is posted. Edits are refused while the control is not editing.
//
// Editing begins with becomeFirstResponder (delegate shouldBeginEditing, then didBeginEditing, the
// editingDidBegin action and the did-begin notification) and ends with resignFirstResponder (delegate
// shouldEndEditing, then didEndEditing, editingDidEnd and the did-end notification). Leaving the window
// ends editing without asking. One view per window is the first responder.
//
// Notifications are posted on the default NotificationCenter with the input as the object; the names
// depend on the kind (text field or text view), see TextField.h and TextView.h.

#include <string>

#include "UI/Controls/Control.h"
#include "UI/Controls/Label.h"
#include "UI/Text/Utf8.h"

namespace platform {

class TextInputView;

enum class KeyboardType {
  Default,
  ASCIICapable,
  NumbersAndPunctuation,
  URL,
  NumberPad,
  PhonePad,
  NamePhonePad,
  EmailAddress,
  DecimalPad,
  WebSearch,
};
enum class ReturnKeyType { Default, Go, Next, Search, Send, Done, Continue, Join, Route };
enum class AutocapitalizationType { None, Words, Sentences, AllCharacters };
enum class AutocorrectionType { Default, No, Yes };

// Asked and told about editing (held weakly). All calls have defaults that allow everything.
class TextInputDelegate {
 public:
  virtual ~TextInputDelegate() = default;
  virtual bool shouldBeginEditing(TextInputView& input) { return true; }
  virtual void didBeginEditing(TextInputView& input) {}
  virtual bool shouldEndEditing(TextInputView& input) { return true; }
  virtual void didEndEditing(TextInputView& input) {}
  // `range` counts UTF-16 code units of the current text.
  virtual bool shouldChangeCharactersInRange(TextInputView& input, TextRange range, const std::string& replacement) {
    return true;
  }
  virtual void didChange(TextInputView& input) {}
  virtual bool shouldReturn(TextInputView& input) { return true; }
  virtual bool shouldClear(TextInputView& input) { return true; }
};

class TextInputView : public Control {
  VD_OBJECT(TextInputView)

 public:
  const std::string& text() const { return text_; }
  // By code: no delegate calls, no actions, no notification. The caret moves to the end.
  void setText(std::string text);
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
  const Font& font() const { return font_; }
  void setFont(Font font) { font_ = std::move(font); }
  const Color& textColor() const { return textColor_; }
  void setTextColor(Color color) { textColor_ = color; }
  TextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(TextAlignment alignment) { alignment_ = alignment; }

  bool isSecureTextEntry() const { return secure_; }
  void setSecureTextEntry(bool secure) { secure_ = secure; }
  KeyboardType keyboardType() const { return keyboardType_; }
  void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
  ReturnKeyType returnKeyType() const { return returnKeyType_; }
  void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }
  AutocapitalizationType autocapitalizationType() const { return autocapitalization_; }
  void setAutocapitalizationType(AutocapitalizationType type) { autocapitalization_ = type; }
  AutocorrectionType autocorrectionType() const { return autocorrection_; }
  void setAutocorrectionType(AutocorrectionType type) { autocorrection_ = type; }
  // A view shown instead of the system keyboard while editing (a picker), if any.
  const Ref<View>& inputView() const { return inputView_; }
  void setInputView(Ref<View> view) { inputView_ = std::move(view); }
  const Ref<View>& inputAccessoryView() const { return inputAccessoryView_; }
  void setInputAccessoryView(Ref<View> view) { inputAccessoryView_ = std::move(view); }

  void setDelegate(Weak<TextInputDelegate> delegate) { delegate_ = std::move(delegate); }
  Ref<TextInputDelegate> delegate() const { return delegate_.lock(); }

  bool isEditing() const { return editing_; }
  // The selection in UTF-16 units (a caret when empty).
  TextRange selectedRange() const { return selection_; }
  // Ignored when out of range.
  void setSelectedRange(TextRange range);

  bool canBecomeFirstResponder() const override;
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;

  // A user's edit (see the top of this file). False when refused or the range is invalid.
  bool replaceCharacters(TextRange range, const std::string& replacement);
  // Types `text` over the selection.
  bool insertText(const std::string& text);
  // Deletes the selection, or the code point before the caret.
  bool deleteBackward();
  // The return key; answers the delegate's shouldReturn (see the subclasses for what follows).
  virtual bool simulateReturn();

  // The text as the dump shows it: bullets for secure entry, else the text, else the placeholder.
  std::string displayedText() const;
  std::string debugAttributes() const override;

 protected:
  TextInputView() = default;
  virtual const std::string& didBeginEditingNotificationName() const = 0;
  virtual const std::string& didEndEditingNotificationName() const = 0;
  virtual const std::string& didChangeNotificationName() const = 0;
  void firstResponderEndedByRemoval() override;
  void postNotification(const std::string& name);
  virtual bool isEditable() const { return true; }

 private:
  void endEditing();

  std::string text_;
  std::string placeholder_;
  Font font_ = Font::system(17);
  Color textColor_ = Color::black();
  TextAlignment alignment_ = TextAlignment::Natural;
  bool secure_ = false;
  KeyboardType keyboardType_ = KeyboardType::Default;
  ReturnKeyType returnKeyType_ = ReturnKeyType::Default;
  AutocapitalizationType autocapitalization_ = AutocapitalizationType::Sentences;
  AutocorrectionType autocorrection_ = AutocorrectionType::Default;
  Ref<View> inputView_;
  Ref<View> inputAccessoryView_;
  Weak<TextInputDelegate> delegate_;
  bool editing_ = false;
  TextRange selection_;
};

}  // namespace platform
