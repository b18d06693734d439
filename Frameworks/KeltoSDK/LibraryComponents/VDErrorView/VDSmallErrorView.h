#pragma once
// The small error banner: slides up onto the bottom edge of its superview and down again. Its height
// follows the text (never less than minimumHeight + 6). With mustHideAutomatically it hides itself
// kVDSmallErrorViewAutoHideDelay seconds after it was shown; every show and hide cancels a pending self-hide,
// and so does freeing the view. Slides take kVDSmallErrorViewSlideDuration (the platform's default).

#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/VDErrorView/VDErrorView.h"

inline constexpr platform::TimeInterval kVDSmallErrorViewAutoHideDelay = 5;
inline constexpr platform::TimeInterval kVDSmallErrorViewSlideDuration = 0.2;

class VDSmallErrorView : public VDErrorView {
  VD_OBJECT(VDSmallErrorView)

 public:
  ~VDSmallErrorView() override;
  static platform::Ref<VDSmallErrorView> create(const platform::Rect& frame) { return make<VDSmallErrorView>(frame); }

  // Sets the text, then the view's height to errorHeightForText + 6.
  void setErrorText(const std::string& text) override;
  // The height the label's current text needs beside the picture and the button (the argument is not read).
  double errorHeightForText(const std::string& text);
  void setTryAgainImage(const std::optional<platform::Image>& image) override;
  void setErrorLabelFont(const platform::Font& font) { errorDescription()->setFont(font); }
  void setErrorLabelTextColor(const platform::Color& color) { errorDescription()->setTextColor(color); }
  void setErrorLabelAlignment(platform::TextAlignment alignment) { errorDescription()->setTextAlignment(alignment); }

  void showAnimated(bool animated) override;
  void hideAnimated(bool animated) override;
  void hide() { hideAnimated(true); }
  // Schedules hide() after kVDSmallErrorViewAutoHideDelay seconds.
  void makeHideCall();
  bool hasPendingHide() const;

  double minimumHeight() const { return minimumHeight_; }
  void setMinimumHeight(double height) { minimumHeight_ = height; }
  bool mustHideAutomatically() const { return mustHideAutomatically_; }
  void setMustHideAutomatically(bool must) { mustHideAutomatically_ = must; }

  platform::Rect errorImageViewFrame() override;
  std::optional<std::string> errorImagePath() override { return "indicator_input_error"; }
  platform::Rect errorDescriptionFrame() override;
  platform::Font errorDescriptionFont() override { return platform::Font::system(14); }
  platform::Rect tryAgainButtonFrame() override;
  std::optional<std::string> tryAgainImagePath() override { return "VDSDKRefresh"; }

  virtual void rearrangeFrames();

 protected:
  void initWithFrame(const platform::Rect& frame) override;
  // The slide in; `selfHiding` says whether the banner may schedule its own hide.
  void slideIn(bool animated, bool selfHiding);
  void cancelPendingHide();
  // Sets the view's height to the text's height within `width` (at least minimumHeight) + 6.
  void fitHeightToTextWithin(double width);

 private:
  double superviewHeight() const;

  double minimumHeight_ = 44;
  bool mustHideAutomatically_ = false;
  platform::TimerId hideTimer_ = 0;
};
