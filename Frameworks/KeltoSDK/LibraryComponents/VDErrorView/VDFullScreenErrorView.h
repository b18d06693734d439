#pragma once
// The container that shows one error view of the family over a screen: dimmed (black at 0.7 behind a big or
// fixed view, or a small one without a tap target) or as a banner (a small view with an armed tap target:
// the screen stays visible and a 4-point shadow strip lies just above the banner).

#include <optional>
#include <string>

#include "KeltoSDK/LibraryComponents/VDErrorView/VDErrorView.h"
#include "UI/Controls/Button.h"

inline constexpr platform::TimeInterval kVDFullScreenErrorViewAnimationDuration = 0.2;
inline const std::string kVDBannerShadowImageName = "VDSDKBannerShadow";

class VDFullScreenErrorView : public platform::View {
  VD_OBJECT(VDFullScreenErrorView)

 public:
  VDFullScreenErrorView() : VDFullScreenErrorView(platform::Rect()) {}
  explicit VDFullScreenErrorView(const platform::Rect& frame);

  const platform::Ref<VDErrorView>& errorView() const { return errorView_; }
  const platform::Ref<platform::Button>& invisibleButton() const { return invisibleButton_; }
  const platform::Ref<platform::ImageView>& gradientView() const { return gradientView_; }

  // Hosts a new view of `type` unless one of that type is hosted already.
  void setErrorViewType(int64_t type);
  void setErrorViewDelegate(platform::Weak<VDErrorViewDelegate> delegate);
  // The hosted view's try-again action.
  void setTargetSelector(VDTargetAction action);
  // Arms the tap target over the hosted view (below its try-again button); a second call adds an action.
  void setInvisibleButtonTargetSelector(VDTargetAction action);
  void setErrorImage(const std::optional<platform::Image>& image);
  void setTryAgainImage(const std::optional<platform::Image>& image);
  void setTryAgainButtonHidden(bool hidden);
  // A small view with an armed tap target.
  bool canInteract() const;

  void showWithMessage(const std::string& message, bool animated);
  void showWithMessageTargetSelector(const std::string& message, VDTargetAction action);
  // Moves the shadow strip below the bottom edge at once.
  void hideGradient();
  void hideAnimated(bool animated);
  void invisibleButtonTouched() { hideAnimated(true); }

 private:
  void placeGradientBelowBottom();

  platform::Ref<VDErrorView> errorView_;
  platform::Ref<platform::Button> invisibleButton_;
  platform::Ref<platform::ImageView> gradientView_;
};
