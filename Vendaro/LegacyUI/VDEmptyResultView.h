#pragma once
// A dark grey, centred, two-line message a little above the middle of the view; centred again after
// every frame change.

#include "UI/Controls/Label.h"

class VDEmptyResultView : public platform::View {
  VD_OBJECT(VDEmptyResultView)

 public:
  // initWithFrame:
  explicit VDEmptyResultView(const platform::Rect& frame);
  void setNoResultMessage(const std::string& message) { noResultMessageLabel_->setText(message); }
  // The platform's frame setter, then the message is centred again.
  void setFrame(const platform::Rect& frame);
  const platform::Ref<platform::Label>& noResultMessageLabel() const { return noResultMessageLabel_; }

 private:
  void centreMessage();
  platform::Ref<platform::Label> noResultMessageLabel_;
};
