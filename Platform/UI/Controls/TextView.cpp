#include "UI/Controls/TextView.h"

#include "UI/Text/TextMeasurement.h"

namespace platform {

VD_REGISTER_CLASS(TextView, TextInputView);

TextView::TextView() { setAutocapitalizationType(AutocapitalizationType::Sentences); }

bool TextView::simulateReturn() {
  if (!isEditing()) return false;
  return insertText("\n");
}

Size TextView::sizeThatFits(const Size& fitting) const {
  if (fixedSize()) return *fixedSize();
  double width = fitting.width - textContainerInset_.horizontal();
  Size measured = measureText(text().empty() ? placeholder() : text(), font(), width > 0 ? width : kUnlimited, 0);
  if (measured.height == 0) measured.height = lineHeight(font());
  return Size{measured.width + textContainerInset_.horizontal(), measured.height + textContainerInset_.vertical()};
}

}  // namespace platform
