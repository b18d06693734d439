#include "KeltoSDK/LibraryComponents/VDErrorView/VDFullScreenErrorView.h"

#include "KeltoSDK/LibraryComponents/VDErrorView/VDSDKImages.h"

using platform::Point;
using platform::Rect;

VD_REGISTER_CLASS(VDFullScreenErrorView, View);

VDFullScreenErrorView::VDFullScreenErrorView(const Rect& frame) : View(frame) { setUserInteractionEnabled(true); }

void VDFullScreenErrorView::setErrorViewType(int64_t type) {
  if (errorView_ && errorView_->type() == type) return;
  if (errorView_) errorView_->removeFromSuperview();
  errorView_ = VDErrorView::errorViewForType(type);
  errorView_->setFrame(bounds());
  errorView_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  addSubview(errorView_);
}

void VDFullScreenErrorView::setErrorViewDelegate(platform::Weak<VDErrorViewDelegate> delegate) {
  if (errorView_) errorView_->setDelegate(std::move(delegate));
}

void VDFullScreenErrorView::setTargetSelector(VDTargetAction action) {
  if (errorView_) errorView_->setTryAgainTargetSelector(std::move(action));
}

void VDFullScreenErrorView::setInvisibleButtonTargetSelector(VDTargetAction action) {
  if (!errorView_) return;
  if (!invisibleButton_) {
    invisibleButton_ = std::make_shared<platform::Button>();
    invisibleButton_->setFrame(bounds());
    invisibleButton_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
    invisibleButton_->setUserInteractionEnabled(false);
    invisibleButton_->setAccessibilityIdentifier("Error View Invisible Button");
    errorView_->addSubview(invisibleButton_);
    errorView_->bringSubviewToFront(errorView_->tryAgainButton());
  }
  if (action) {
    invisibleButton_->addAction(platform::ControlEvent::TouchUpInside,
                                [action = std::move(action)](platform::Control&) { action(); });
  }
}

void VDFullScreenErrorView::setErrorImage(const std::optional<platform::Image>& image) {
  if (errorView_) errorView_->setErrorImage(image);
}

void VDFullScreenErrorView::setTryAgainImage(const std::optional<platform::Image>& image) {
  if (errorView_) errorView_->setTryAgainImage(image);
}

void VDFullScreenErrorView::setTryAgainButtonHidden(bool hidden) {
  if (errorView_) errorView_->setTryAgainButtonHidden(hidden);
}

bool VDFullScreenErrorView::canInteract() const {
  return errorView_ && errorView_->type() == VDErrorViewTypeSmall && invisibleButton_;
}

void VDFullScreenErrorView::showWithMessage(const std::string& message, bool animated) {
  if (!errorView_) return;
  errorView_->setErrorText(message);
  double w = frame().width(), h = frame().height();
  if (canInteract()) {
    invisibleButton_->setUserInteractionEnabled(true);
    setBackgroundColor(platform::Color::clear());
    if (!gradientView_) {
      gradientView_ = std::make_shared<platform::ImageView>();
      gradientView_->setFrame(Rect(0, 0, w, 4));
      gradientView_->setContentMode(platform::ContentMode::ScaleToFill);
      gradientView_->setImage(vd_sdkImageNamed(kVDBannerShadowImageName));
      addSubview(gradientView_);
    }
    gradientView_->setCenter(Point{w / 2, h - errorView_->frame().height() - gradientView_->frame().height() / 2});
  } else {
    setBackgroundColor(platform::Color::black().withAlpha(0.7));
  }
  errorView_->showAnimated(animated);
}

void VDFullScreenErrorView::showWithMessageTargetSelector(const std::string& message, VDTargetAction action) {
  setTargetSelector(std::move(action));
  showWithMessage(message, true);
}

void VDFullScreenErrorView::placeGradientBelowBottom() {
  if (!gradientView_) return;
  gradientView_->setCenter(Point{frame().width() / 2, frame().height() + gradientView_->frame().height() / 2});
}

void VDFullScreenErrorView::hideGradient() { placeGradientBelowBottom(); }

void VDFullScreenErrorView::hideAnimated(bool animated) {
  if (animated && gradientView_) {
    gradientView_->animate(kVDFullScreenErrorViewAnimationDuration, [this] { placeGradientBelowBottom(); });
  } else {
    placeGradientBelowBottom();
  }
  if (errorView_) errorView_->hideAnimated(animated);
  if (invisibleButton_) invisibleButton_->setUserInteractionEnabled(false);
}
