#include "KeltoSDK/LibraryComponents/VDErrorView/VDSmallErrorView.h"

#include <algorithm>

#include "KeltoSDK/LibraryComponents/VDErrorView/VDSmallErrorViewFixed.h"

using platform::Rect;

VD_REGISTER_CLASS(VDSmallErrorView, VDErrorView);
VD_REGISTER_CLASS(VDSmallErrorViewFixed, VDSmallErrorView);

VDSmallErrorView::~VDSmallErrorView() { cancelPendingHide(); }

void VDSmallErrorView::initWithFrame(const Rect& frame) {
  VDErrorView::initWithFrame(frame);
  setBackgroundColor(platform::Color::rgba(246 / 255.0, 246 / 255.0, 246 / 255.0, 1));
  setUserInteractionEnabled(true);
  errorImageView()->removeFromSuperview();  // kept for the width computations
  minimumHeight_ = 44;
  mustHideAutomatically_ = false;
  setType(VDErrorViewTypeSmall);
  errorDescription()->setAutoresizingMask(platform::Autoresizing::kFlexibleHeight);
  errorDescription()->setTextAlignment(platform::TextAlignment::Left);
  errorDescription()->setTextColor(platform::Color::rgba(88 / 255.0, 88 / 255.0, 88 / 255.0, 1));
  tryAgainButton()->setAutoresizingMask(platform::Autoresizing::kFlexibleTopMargin |
                                        platform::Autoresizing::kFlexibleBottomMargin);
}

void VDSmallErrorViewFixed::initWithFrame(const Rect& frame) {
  VDSmallErrorView::initWithFrame(frame);
  setMustHideAutomatically(false);
  setType(VDErrorViewTypeSmallFixed);
}

Rect VDSmallErrorView::errorImageViewFrame() { return Rect(20, (frame().height() - 20) / 2, 20, 20); }

Rect VDSmallErrorView::errorDescriptionFrame() {
  double left = errorImageView()->frame().maxX() + 6;
  return Rect(left, 3, frame().width() - 2 * left - 10, frame().height() - 6);
}

Rect VDSmallErrorView::tryAgainButtonFrame() { return Rect(frame().width() - 50, (frame().height() - 30) / 2, 30, 30); }

void VDSmallErrorView::fitHeightToTextWithin(double width) {
  double height = std::max(measuredTextHeight(width), minimumHeight_) + 6;
  setFrame(Rect(frame().origin, platform::Size{frame().width(), height}));
}

double VDSmallErrorView::errorHeightForText(const std::string&) {
  double right = tryAgainButton()->isHidden() ? frame().width() : tryAgainButton()->frame().x();
  double available = right - errorImageView()->frame().maxX() - 10;
  return std::max(measuredTextHeight(available), minimumHeight_);
}

void VDSmallErrorView::setErrorText(const std::string& text) {
  VDErrorView::setErrorText(text);
  double height = errorHeightForText(text) + 6;
  setFrame(Rect(frame().origin, platform::Size{frame().width(), height}));
}

void VDSmallErrorView::setTryAgainImage(const std::optional<platform::Image>& image) {
  VDErrorView::setTryAgainImage(image);
  rearrangeFrames();
}

void VDSmallErrorView::rearrangeFrames() {
  auto button = tryAgainButton();
  auto size = button->frame().size;
  button->setFrame(
      Rect(frame().width() - size.width - 4, (frame().height() - size.height) / 2, size.width, size.height));
  auto label = errorDescription();
  double width = button->frame().x() - 15;
  label->setFrame(Rect(15, label->frame().y(), width, label->frame().height()));
  fitHeightToTextWithin(width);
}

double VDSmallErrorView::superviewHeight() const {
  auto parent = superview();
  return parent ? parent->frame().height() : 0;
}

void VDSmallErrorView::showAnimated(bool animated) { slideIn(animated, mustHideAutomatically_); }

void VDSmallErrorView::slideIn(bool animated, bool selfHiding) {
  cancelPendingHide();
  double w = frame().width(), h = frame().height(), sh = superviewHeight();
  if (!animated) {
    setCenter(platform::Point{center().x, sh - h / 2});
    if (selfHiding) makeHideCall();
    return;
  }
  setCenter(platform::Point{w / 2, sh + h / 2});
  auto weak = weakSelf<VDSmallErrorView>();
  animate(
      kVDSmallErrorViewSlideDuration,
      [this, sh, h] {
        setCenter(platform::Point{center().x, sh - h / 2});
      },
      [weak, selfHiding](bool) {
        if (auto self = weak.lock(); self && selfHiding) self->makeHideCall();
      });
}

void VDSmallErrorView::hideAnimated(bool animated) {
  cancelPendingHide();
  double h = frame().height(), sh = superviewHeight();
  tellDelegate(&VDErrorViewDelegate::errorViewWillHide);
  if (!animated) {
    setCenter(platform::Point{center().x, sh + h / 2});
    tellDelegate(&VDErrorViewDelegate::errorViewDidHide);
    return;
  }
  auto weak = weakSelf<VDSmallErrorView>();
  animate(
      kVDSmallErrorViewSlideDuration,
      [this, sh, h] {
        setCenter(platform::Point{center().x, sh + h / 2});
      },
      [weak](bool) {
        if (auto self = weak.lock()) self->tellDelegate(&VDErrorViewDelegate::errorViewDidHide);
      });
}

void VDSmallErrorView::makeHideCall() {
  cancelPendingHide();
  auto weak = weakSelf<VDSmallErrorView>();
  hideTimer_ = platform::MainLoop::main().postAfter(kVDSmallErrorViewAutoHideDelay, [weak] {
    if (auto self = weak.lock()) {
      self->hideTimer_ = 0;
      self->hide();
    }
  });
}

bool VDSmallErrorView::hasPendingHide() const {
  return hideTimer_ != 0 && platform::MainLoop::main().isTimerScheduled(hideTimer_);
}

void VDSmallErrorView::cancelPendingHide() {
  if (hideTimer_ == 0) return;
  platform::MainLoop::main().cancelTimer(hideTimer_);
  hideTimer_ = 0;
}
