#pragma once
// The older error views: an error picture, a multi-line description and a try-again button, laid out by
// overridable hooks, telling a weak delegate when they hide.
//
//   VDErrorView::errorViewForType(t)   0: VDSmallErrorViewFixed (320 × 416), 1: VDSmallErrorView (320 × 44),
//                                      anything else: VDBigErrorView (320 × 416)
//
// Views of this family are made through their create() operations (or make<T>()): the hooks are asked of
// the actual class while the subviews are built, so each subclass gets its own geometry.
//
// Accessibility ids: every description label "Error View Error Description"; the big view's try-again
// button "Try again button".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "KeltoSDK/LibraryComponents/VDErrorView/VDSDKButton.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Views/Font.h"
#include "UI/Views/View.h"

enum VDErrorViewType : int64_t {
  VDErrorViewTypeSmallFixed = 0,
  VDErrorViewTypeSmall = 1,
  VDErrorViewTypeBig = 2,
};

inline const std::string kVDErrorViewDescriptionAccessibilityId = "Error View Error Description";
inline const std::string kVDErrorViewTryAgainAccessibilityId = "Try again button";

// Told by an error view when it hides.
class VDErrorViewDelegate {
 public:
  virtual ~VDErrorViewDelegate() = default;
  // The view has finished hiding.
  virtual void errorViewDidHide() = 0;
  // A small banner starts hiding.
  virtual void errorViewWillHide() = 0;
};

// A target and its selector: calling it sends the selector to the target while the target is alive.
using VDTargetAction = std::function<void()>;
template <class T>
VDTargetAction vd_targetAction(const platform::Ref<T>& target, void (T::*selector)()) {
  platform::Weak<T> weak = target;
  return [weak, selector] {
    if (auto t = weak.lock()) ((*t).*selector)();
  };
}

class VDErrorView : public platform::View {
  VD_OBJECT(VDErrorView)

 public:
  VDErrorView() = default;
  template <class T>
  static platform::Ref<T> make(const platform::Rect& frame) {
    auto view = std::make_shared<T>();
    static_cast<VDErrorView&>(*view).initWithFrame(frame);
    return view;
  }
  // errorViewForType:
  static platform::Ref<VDErrorView> errorViewForType(int64_t type);

  VDErrorViewType type() const { return type_; }
  platform::Ref<VDErrorViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(platform::Weak<VDErrorViewDelegate> delegate) { delegate_ = std::move(delegate); }
  const platform::Ref<platform::ImageView>& errorImageView() const { return errorImageView_; }
  const platform::Ref<platform::Label>& errorDescription() const { return errorDescription_; }
  const platform::Ref<VDSDKButton>& tryAgainButton() const { return tryAgainButton_; }

  virtual void setErrorText(const std::string& text);
  virtual void setErrorImage(const std::optional<platform::Image>& image);
  // Keeps the button's origin, makes it 15 points wider and taller than the picture, and shows it as the icon.
  virtual void setTryAgainImage(const std::optional<platform::Image>& image);
  // Adds the action to the button's taps; a second call adds a second action.
  virtual void setTryAgainTargetSelector(VDTargetAction action);
  virtual void setTryAgainButtonHidden(bool hidden);
  virtual void showAnimated(bool animated) {}
  virtual void hideAnimated(bool animated) {}
  // Adds the action, then shows with animation.
  void showWithTryAgainTargetSelector(VDTargetAction action);

  // Layout hooks (the base answers a zero rectangle or nothing).
  virtual platform::Rect errorImageViewFrame() { return {}; }
  virtual std::optional<std::string> errorImagePath() { return std::nullopt; }
  virtual platform::Rect errorDescriptionFrame() { return {}; }
  virtual platform::Font errorDescriptionFont() { return platform::Font::system(17); }
  virtual platform::Rect tryAgainButtonFrame() { return {}; }
  virtual std::optional<std::string> tryAgainImagePath() { return std::nullopt; }

  std::string debugAttributes() const override;

 protected:
  // initWithFrame: builds the subviews from the hooks; subclasses add their own set-up after the base's.
  virtual void initWithFrame(const platform::Rect& frame);
  void setType(VDErrorViewType type) { type_ = type; }
  // The height the label's text needs within `width` in the label's font.
  double measuredTextHeight(double width) const;
  // A delegate call with the delegate alive at that moment.
  void tellDelegate(void (VDErrorViewDelegate::*call)());

 private:
  VDErrorViewType type_ = VDErrorViewTypeBig;
  platform::Weak<VDErrorViewDelegate> delegate_;
  platform::Ref<platform::ImageView> errorImageView_;
  platform::Ref<platform::Label> errorDescription_;
  platform::Ref<VDSDKButton> tryAgainButton_;
};
