// The text field's cursor placement, caret and edit menu, in one line of its text after the 7-point padding.
#include "UI/Application/Pasteboard.h"
#include "UI/Controls/TextField.h"
#include "UI/Text/TextMeasurement.h"
#include "UI/Text/Utf8.h"

namespace platform {

namespace {

constexpr double kTextPadding = 7;
constexpr double kCaretWidth = 2;

}  // namespace

bool TextField::canPerformAction(EditAction action) const {
  if (!isEditing()) return false;
  bool hasSelection = selectedRange().length > 0;
  bool hasText = !text().empty();
  switch (action) {
    case EditAction::Cut:
    case EditAction::Copy:
    case EditAction::Delete:
      return hasSelection && !isSecureTextEntry();
    case EditAction::Paste:
      return Pasteboard::general().string().has_value();
    case EditAction::Select:
    case EditAction::SelectAll:
      return hasText;
  }
  return false;
}

size_t TextField::closestPositionToPoint(Point point) const {
  std::u16string units = text::toUtf16(text());
  double x = kTextPadding;
  size_t position = 0;
  while (position < units.size()) {
    // Advance by whole code points (a surrogate pair is one character).
    size_t length = (units[position] >= 0xD800 && units[position] <= 0xDBFF && position + 1 < units.size()) ? 2 : 1;
    std::u32string character = text::decodeUtf8(text::toUtf8(units.substr(position, length)));
    double advance = character.empty() ? 0 : characterAdvance(character[0], font());
    if (point.x < x + advance / 2) break;
    x += advance;
    position += length;
  }
  return position;
}

Rect TextField::caretRectForPosition(size_t position) const {
  std::u16string units = text::toUtf16(text());
  std::string before = text::toUtf8(units.substr(0, std::min(position, units.size())));
  double x = kTextPadding + measureText(before, font()).width;
  return Rect{x, 0, kCaretWidth, lineHeight(font())};
}

bool TextField::simulateTapAt(Point point) {
  if (!isEditing()) return false;
  setSelectedRange(TextRange{closestPositionToPoint(point), 0});
  return true;
}

std::vector<EditAction> TextField::simulateLongPressMenu() const {
  std::vector<EditAction> menu;
  for (EditAction action : {EditAction::Cut, EditAction::Copy, EditAction::Paste, EditAction::Select,
                            EditAction::SelectAll, EditAction::Delete}) {
    if (canPerformAction(action)) menu.push_back(action);
  }
  return menu;
}

}  // namespace platform
