#pragma once
// The small banner that never hides itself.

#include "KeltoSDK/LibraryComponents/VDErrorView/VDSmallErrorView.h"

class VDSmallErrorViewFixed : public VDSmallErrorView {
  VD_OBJECT(VDSmallErrorViewFixed)

 public:
  static platform::Ref<VDSmallErrorViewFixed> create(const platform::Rect& frame) {
    return make<VDSmallErrorViewFixed>(frame);
  }
  void showAnimated(bool animated) override { slideIn(animated, false); }

  // Kept for callers; the view does not read it.
  const platform::Rect& errorFrame() const { return errorFrame_; }
  void setErrorFrame(const platform::Rect& frame) { errorFrame_ = frame; }

 protected:
  void initWithFrame(const platform::Rect& frame) override;

 private:
  platform::Rect errorFrame_;
};
