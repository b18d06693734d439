#pragma once
// The checkout's text field for masked and picker-driven form fields: the edit menu can be switched off,
// the cursor held at the end of the text, and the caret hidden. A field nobody configures has no edit menu
// and keeps its cursor at the end, with the caret shown. Main loop only.

#include "UI/Controls/TextField.h"

class VDCheckoutCommonTextField : public platform::TextField {
  VD_OBJECT(VDCheckoutCommonTextField)

 public:
  bool canPerformActions() const { return canPerformActions_; }
  void setCanPerformActions(bool can) { canPerformActions_ = can; }
  bool canChangeCursorPosition() const { return canChangeCursorPosition_; }
  void setCanChangeCursorPosition(bool can) { canChangeCursorPosition_ = can; }
  bool hideCaret() const { return hideCaret_; }
  void setHideCaret(bool hide) { hideCaret_ = hide; }

  // The platform's answer with canPerformActions, else no action at all.
  bool canPerformAction(platform::EditAction action) const override;
  // The platform's answer with canChangeCursorPosition, else the end of the text wherever the point is.
  size_t closestPositionToPoint(platform::Point point) const override;
  // The zero rectangle with hideCaret, else the platform's.
  platform::Rect caretRectForPosition(size_t position) const override;

 private:
  bool canPerformActions_ = false;
  bool canChangeCursorPosition_ = false;
  bool hideCaret_ = false;
};
