#include "VDCheckout/Common/Views/VDCheckoutCommonParallaxedView.h"

#include <algorithm>

#include "VDCheckout/Common/Utils/VDCheckoutViewLayout.h"

using platform::Ref;
using platform::View;

VD_REGISTER_CLASS(VDCheckoutCommonParallaxedView, View);

namespace {

constexpr double kParallaxFactor = 0.5;

}  // namespace

Ref<VDCheckoutCommonParallaxedView> VDCheckoutCommonParallaxedView::initWithFrame(const platform::Rect& frame) {
  auto parallax = std::make_shared<VDCheckoutCommonParallaxedView>();
  parallax->setFrame(frame);
  parallax->setClipsToBounds(true);
  auto container = std::make_shared<View>(platform::Rect{0, 0, frame.width(), frame.height()});
  parallax->subviewsContainer_ = container;
  parallax->addSubview(container);
  const platform::LayoutViews views = {{"subviewsContainer", container}};
  vd_addConstraintsWithVisualFormat(parallax, "V:[subviewsContainer(height)]", {{"height", frame.height()}}, views);
  vd_addConstraintsWithVisualFormat(parallax, "H:|-0-[subviewsContainer]-0-|", {}, views);
  return parallax;
}

void VDCheckoutCommonParallaxedView::addParallaxedSubview(const Ref<View>& view) {
  subviewsContainer_->addSubview(view);
}

void VDCheckoutCommonParallaxedView::updateForPosition(double position) {
  double offset = std::clamp((position - startPosition_) * kParallaxFactor, 0.0, subviewsContainer_->frame().height());
  auto frame = subviewsContainer_->frame();
  frame.origin.y = offset;
  subviewsContainer_->setFrame(frame);
}
