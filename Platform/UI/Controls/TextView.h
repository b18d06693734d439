#pragma once
// A multi-line text view. The return key types a newline (an edit like any other).

#include "UI/Controls/TextInput.h"

namespace platform {

inline const std::string kTextViewTextDidBeginEditingNotification = "UITextViewTextDidBeginEditingNotification";
inline const std::string kTextViewTextDidEndEditingNotification = "UITextViewTextDidEndEditingNotification";
inline const std::string kTextViewTextDidChangeNotification = "UITextViewTextDidChangeNotification";

class TextView : public TextInputView {
  VD_OBJECT(TextView)

 public:
  TextView();

  bool isEditable() const override { return editable_; }
  void setEditable(bool editable) { editable_ = editable; }
  bool isSelectable() const { return selectable_; }
  void setSelectable(bool selectable) { selectable_ = selectable; }
  bool isScrollEnabled() const { return scrollEnabled_; }
  void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
  const EdgeInsets& textContainerInset() const { return textContainerInset_; }
  void setTextContainerInset(const EdgeInsets& insets) { textContainerInset_ = insets; }

  bool simulateReturn() override;
  // The wrapped text (or placeholder) within the width asked, plus the container insets.
  Size sizeThatFits(const Size& fitting) const override;

 protected:
  const std::string& didBeginEditingNotificationName() const override {
    return kTextViewTextDidBeginEditingNotification;
  }
  const std::string& didEndEditingNotificationName() const override { return kTextViewTextDidEndEditingNotification; }
  const std::string& didChangeNotificationName() const override { return kTextViewTextDidChangeNotification; }

 private:
  bool editable_ = true;
  bool selectable_ = true;
  bool scrollEnabled_ = true;
  EdgeInsets textContainerInset_{8, 0, 8, 0};
};

}  // namespace platform
