#include "VDCheckout/Common/Views/VDCheckoutCommonParallaxedView.h"

#include <algorithm>

#include "UI/Views/LayoutConstraint.h"

using platform::LayoutAttribute;
using platform::LayoutConstraint;
using platform::LayoutRelation;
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
  parallax->addConstraint(LayoutConstraint::makeConstant(container, LayoutAttribute::Height, frame.height()));
  parallax->addConstraint(LayoutConstraint::make(container, LayoutAttribute::Leading, LayoutRelation::Equal, parallax,
                                                 LayoutAttribute::Leading, 1, 0));
  parallax->addConstraint(LayoutConstraint::make(parallax, LayoutAttribute::Trailing, LayoutRelation::Equal, container,
                                                 LayoutAttribute::Trailing, 1, 0));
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
