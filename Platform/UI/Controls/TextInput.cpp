#include "UI/Controls/TextInput.h"

#include "Foundation/Notifications/NotificationCenter.h"
#include "UI/Text/Utf8.h"

namespace platform {

VD_REGISTER_ABSTRACT_CLASS(TextInputView, Control);

void TextInputView::setText(std::string text) {
  text_ = std::move(text);
  selection_ = TextRange{utf16Length(text_), 0};
  if (auto s = superview()) s->setNeedsLayout();
}

void TextInputView::setSelectedRange(TextRange range) {
  if (range.end() > utf16Length(text_)) return;
  if (!utf8OffsetForUtf16(text_, range.location) || !utf8OffsetForUtf16(text_, range.end())) return;
  selection_ = range;
}

bool TextInputView::canBecomeFirstResponder() const {
  return isEnabled() && isEditable() && isVisibleInHierarchy() && window() != nullptr;
}

bool TextInputView::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  if (!canBecomeFirstResponder()) return false;
  auto keep = weak_from_this().lock();
  if (auto d = delegate(); d && !d->shouldBeginEditing(*this)) return false;
  if (!View::becomeFirstResponder()) return false;
  editing_ = true;
  if (auto d = delegate()) d->didBeginEditing(*this);
  sendActions(ControlEvent::EditingDidBegin);
  postNotification(didBeginEditingNotificationName());
  return true;
}

bool TextInputView::resignFirstResponder() {
  if (!isFirstResponder()) return true;
  auto keep = weak_from_this().lock();
  if (auto d = delegate(); d && !d->shouldEndEditing(*this)) return false;
  View::resignFirstResponder();
  endEditing();
  return true;
}

void TextInputView::firstResponderEndedByRemoval() { endEditing(); }

void TextInputView::endEditing() {
  if (!editing_) return;
  editing_ = false;
  if (auto d = delegate()) d->didEndEditing(*this);
  sendActions(ControlEvent::EditingDidEnd);
  postNotification(didEndEditingNotificationName());
}

bool TextInputView::replaceCharacters(TextRange range, const std::string& replacement) {
  if (!editing_) return false;
  auto keep = weak_from_this().lock();
  auto replaced = replacingUtf16Range(text_, range, replacement);
  if (!replaced) return false;
  if (auto d = delegate(); d && !d->shouldChangeCharactersInRange(*this, range, replacement)) return false;
  // The delegate may have changed the text itself; apply the edit to what is there now.
  replaced = replacingUtf16Range(text_, range, replacement);
  if (!replaced) return false;
  text_ = std::move(*replaced);
  selection_ = TextRange{range.location + utf16Length(replacement), 0};
  if (auto d = delegate()) d->didChange(*this);
  sendActions(ControlEvent::EditingChanged);
  postNotification(didChangeNotificationName());
  return true;
}

bool TextInputView::insertText(const std::string& text) { return replaceCharacters(selection_, text); }

bool TextInputView::deleteBackward() {
  if (selection_.length > 0) return replaceCharacters(selection_, "");
  if (selection_.location == 0) return false;
  // The code point before the caret: one UTF-16 unit, or two for a surrogate pair.
  TextRange range{selection_.location - 1, 1};
  if (!utf8OffsetForUtf16(text_, range.location) && selection_.location >= 2) range = {selection_.location - 2, 2};
  return replaceCharacters(range, "");
}

bool TextInputView::simulateReturn() {
  if (!editing_) return false;
  auto d = delegate();
  return !d || d->shouldReturn(*this);
}

std::string TextInputView::displayedText() const {
  if (!text_.empty()) {
    if (!secure_) return text_;
    std::string bullets;
    for (size_t i = 0, n = decodeUtf8(text_).size(); i < n; ++i) bullets += "•";
    return bullets;
  }
  return {};
}

std::string TextInputView::debugAttributes() const {
  std::string s;
  if (!text_.empty()) {
    s = quotedForDump(displayedText());
  } else if (!placeholder_.empty()) {
    s = "placeholder=" + quotedForDump(placeholder_);
  }
  if (secure_) s += (s.empty() ? "" : " ") + std::string("secure");
  if (editing_) s += (s.empty() ? "" : " ") + std::string("editing");
  return s;
}

void TextInputView::postNotification(const std::string& name) {
  NotificationCenter::defaultCenter()->postNotificationName(name, weak_from_this().lock());
}

}  // namespace platform
