#include "KeltoSDK/LibraryComponents/VDErrorView/VDBigErrorView.h"

#include <algorithm>
#include <cmath>

#include "KeltoSDK/LibraryComponents/Testing/VDTestHelper.h"
#include "VDUI/Extensions/VDColorExtensions.h"

using platform::Rect;

VD_REGISTER_CLASS(VDBigErrorView, VDErrorView);

void VDBigErrorView::initWithFrame(const Rect& frame) {
  VDErrorView::initWithFrame(frame);
  setBackgroundColor(vd_bigErrorBackgroundDefaultColor());
  setType(VDErrorViewTypeBig);
  errorDescription()->setTextAlignment(platform::TextAlignment::Center);
  errorDescription()->setFont(platform::Font::system(14));
  errorDescription()->setTextColor(platform::Color::rgba(88 / 255.0, 88 / 255.0, 88 / 255.0, 1));
  for (const platform::Ref<platform::View>& v :
       {platform::Ref<platform::View>(errorImageView()), platform::Ref<platform::View>(errorDescription()),
        platform::Ref<platform::View>(tryAgainButton())}) {
    v->setAutoresizingMask(platform::Autoresizing::kFlexibleTopMargin);
  }
  VDTestHelper::setAccessibilityIdForView(kVDErrorViewTryAgainAccessibilityId, tryAgainButton());
}

Rect VDBigErrorView::errorImageViewFrame() {
  double x = (frame().width() - 74) / 2;
  double left = std::floor(x), top = 50;
  return Rect(left, top, std::ceil(x + 74) - left, 82);
}

Rect VDBigErrorView::errorDescriptionFrame() {
  return Rect(40, errorImageView()->frame().maxY() + 10, frame().width() - 80, 44);
}

Rect VDBigErrorView::tryAgainButtonFrame() {
  return Rect((frame().width() - 30) / 2, errorDescription()->frame().maxY() + 10, 30, 24);
}

void VDBigErrorView::setErrorText(const std::string& text) {
  VDErrorView::setErrorText(text);
  rearrangeFrames();
}

void VDBigErrorView::setErrorImage(const std::optional<platform::Image>& image) {
  VDErrorView::setErrorImage(image);
  auto origin = errorImageView()->frame().origin;
  errorImageView()->setFrame(Rect(origin, image ? image->size() : platform::Size{}));
  rearrangeFrames();
}

void VDBigErrorView::setTryAgainImage(const std::optional<platform::Image>& image) {
  VDErrorView::setTryAgainImage(image);
  rearrangeFrames();
}

void VDBigErrorView::rearrangeFrames() {
  double w = frame().width(), h = frame().height();
  auto label = errorDescription();
  double textHeight = std::max(measuredTextHeight(label->frame().width()), 44.0);
  tryAgainButton()->setCenter(platform::Point{w / 2, 6 * h / 7});
  double labelWidth = label->frame().width();
  label->setFrame(Rect((w - labelWidth) / 2, tryAgainButton()->frame().y() - textHeight - 40, labelWidth, textHeight));
  double imageHalf = std::trunc(errorImageView()->frame().height() / 2);
  errorImageView()->setCenter(platform::Point{std::trunc(w / 2), label->frame().y() - imageHalf - 30});
}

void VDBigErrorView::showAnimated(bool animated) {
  if (!animated) {
    setAlpha(1);
    return;
  }
  setAlpha(0);
  animate(kVDBigErrorViewFadeDuration, [this] { setAlpha(1); });
}

void VDBigErrorView::hideAnimated(bool animated) {
  if (!animated) {
    setAlpha(0);
    tellDelegate(&VDErrorViewDelegate::errorViewDidHide);
    return;
  }
  auto weak = weakSelf<VDBigErrorView>();
  animate(
      kVDBigErrorViewFadeDuration, [this] { setAlpha(0); },
      [weak](bool) {
        if (auto self = weak.lock()) self->tellDelegate(&VDErrorViewDelegate::errorViewDidHide);
      });
}
