#pragma once
// The big error view: fills an area with the picture, the text and a small try-again button stacked in the
// lower part, on the kit's big-error background. It fades in and out over kVDBigErrorViewFadeDuration.

#include "Foundation/Time/Clock.h"
#include "KeltoSDK/LibraryComponents/VDErrorView/VDErrorView.h"

inline constexpr platform::TimeInterval kVDBigErrorViewFadeDuration = 0.7;

class VDBigErrorView : public VDErrorView {
  VD_OBJECT(VDBigErrorView)

 public:
  static platform::Ref<VDBigErrorView> create(const platform::Rect& frame) { return make<VDBigErrorView>(frame); }

  void setErrorText(const std::string& text) override;
  // Sizes the picture to the image, keeping its origin, then lays out again.
  void setErrorImage(const std::optional<platform::Image>& image) override;
  void setTryAgainImage(const std::optional<platform::Image>& image) override;
  void showAnimated(bool animated) override;
  // Tells the delegate errorViewDidHide when the fade ends (at once without animation).
  void hideAnimated(bool animated) override;

  platform::Rect errorImageViewFrame() override;
  std::optional<std::string> errorImagePath() override { return "VDSDKErrorPageLogo"; }
  platform::Rect errorDescriptionFrame() override;
  platform::Font errorDescriptionFont() override { return platform::Font::system(22); }
  platform::Rect tryAgainButtonFrame() override;
  std::optional<std::string> tryAgainImagePath() override { return "VDSDKRefresh"; }

  virtual void rearrangeFrames();

 protected:
  void initWithFrame(const platform::Rect& frame) override;
};
