#include "VDCheckout/Common/Views/VDCheckoutCommonDisclaimerMessageView.h"

#include <limits>

#include "VDCheckout/Common/Utils/VDCheckoutBundle.h"
#include "VDCheckout/Common/Utils/VDCheckoutCommonColors.h"
#include "VDCheckout/Common/Utils/VDCheckoutFoundationHelpers.h"
#include "VDCheckout/Common/Utils/VDCheckoutLayouts.h"
#include "VDCheckout/Common/Utils/VDCheckoutViewLayout.h"
#include "VDUI/Extensions/VDFontExtensions.h"

using platform::LayoutConstraint;
using platform::Ref;
using platform::View;

VD_REGISTER_CLASS(VDCheckoutCommonDisclaimerMessageView, View);

double kAnimationTimeConstant = 0.6;

namespace {

constexpr double kMessageFontSize = 14;
constexpr const char* kWarningIcon = "cho_disclaimers_exclamation";

void changeConstant(const Ref<LayoutConstraint>& constraint, double by) {
  if (constraint) constraint->setConstant(constraint->constant() + by);
}

// The superview's superview lays out (where the container's height takes effect).
void layOutAround(const Ref<View>& view) {
  auto container = view ? view->superview() : nullptr;
  auto outer = container ? container->superview() : nullptr;
  if (outer) outer->layoutIfNeeded();
}

}  // namespace

Ref<VDCheckoutCommonDisclaimerMessageView>
VDCheckoutCommonDisclaimerMessageView::newDisclaimerMessageViewWithMessageType(const std::string& message,
                                                                               int64_t type) {
  auto band = VDCheckoutLayouts::firstTopLevelView<VDCheckoutCommonDisclaimerMessageView>(staticClassName());
  if (!band) return nullptr;
  band->viewStyleWithType(type);
  band->vd_disclaimerMessageUpdateMessageContentHeight(message, nullptr);
  return band;
}

void VDCheckoutCommonDisclaimerMessageView::viewStyleWithType(int64_t type) {
  switch (type) {
    case VDCheckoutCommonDisclaimerMessageTypeInfo:
      return viewStyleSetInfoConfiguration();
    case VDCheckoutCommonDisclaimerMessageTypeError:
      return viewStyleSetErrorConfiguration();
    default:
      return viewStyleSetWarningConfiguration();
  }
}

void VDCheckoutCommonDisclaimerMessageView::viewStyleSetWarningConfiguration() {
  if (auto label = disclaimerMessage.lock()) {
    label->setFont(vd_regularSystemFontOfSize(kMessageFontSize));
    label->setTextColor(vd_checkoutLightGray());
  }
  setBackgroundColor(vd_checkoutDisclaimerWarningColor());
  if (auto image = disclaimerImage.lock()) image->setImage(VDCheckoutBundle::imageNamed(kWarningIcon));
}

double VDCheckoutCommonDisclaimerMessageView::fittingHeight() const {
  auto label = disclaimerMessage.lock();
  auto image = disclaimerImage.lock();
  double iconWidth = image ? image->frame().width() : 0;
  double textWidth = frame().width() - kHorizontalRoom - iconWidth;
  double textHeight =
      label ? vd_stringGetHeightWithFont(label->text(), label->font(), {textWidth, std::numeric_limits<double>::max()})
            : 0;
  return kVerticalRoom + textHeight;
}

void VDCheckoutCommonDisclaimerMessageView::addDisclaimerViewToContentView(const Ref<View>& contentView) {
  if (!contentView) return;
  contentView->addSubview(self<View>());
  constraintsSizeHeight(self<View>(), frame().height());
  constraintsSpacingBottomToSuperView(self<View>(), 0);
  constraintsSpacingLeftToSuperView(self<View>(), 0);
  constraintsSpacingRightToSuperView(self<View>(), 0);
}

void VDCheckoutCommonDisclaimerMessageView::vd_disclaimerMessageAddViewIntoContentView(const Ref<View>& contentView) {
  addDisclaimerViewToContentView(contentView);
}

void VDCheckoutCommonDisclaimerMessageView::vd_disclaimerMessageAddViewIntoContentViewContentHeight(
    const Ref<View>& contentView, const Ref<LayoutConstraint>& height) {
  addDisclaimerViewToContentView(contentView);
  changeConstant(height, frame().height());
}

void VDCheckoutCommonDisclaimerMessageView::vd_disclaimerMessageAddViewAnimatedIntoContentViewContentHeight(
    const Ref<View>& contentView, const Ref<LayoutConstraint>& height) {
  setAlpha(0);
  addDisclaimerViewToContentView(contentView);
  layOutAround(self<View>());
  auto weak = weakSelf<VDCheckoutCommonDisclaimerMessageView>();
  animate(kAnimationTimeConstant, [weak, height] {
    auto band = weak.lock();
    if (!band) return;
    band->setAlpha(1);
    changeConstant(height, band->frame().height());
    layOutAround(band);
  });
}

void VDCheckoutCommonDisclaimerMessageView::vd_disclaimerMessageRemoveMessageUpdatingContentHeight(
    const Ref<LayoutConstraint>& height) {
  removeFromSuperview();
  changeConstant(height, -frame().height());
}

void VDCheckoutCommonDisclaimerMessageView::vd_disclaimerMessageRemoveMessageAnimatedUpdatingContentHeight(
    const Ref<LayoutConstraint>& height) {
  layOutAround(self<View>());
  auto weak = weakSelf<VDCheckoutCommonDisclaimerMessageView>();
  animate(
      kAnimationTimeConstant,
      [weak, height] {
        auto band = weak.lock();
        if (!band) return;
        band->setAlpha(0);
        changeConstant(height, -band->frame().height());
        layOutAround(band);
      },
      [weak](bool) {
        if (auto band = weak.lock()) band->removeFromSuperview();
      });
}

void VDCheckoutCommonDisclaimerMessageView::vd_disclaimerMessageUpdateMessageContentHeight(
    const std::string& message, const Ref<LayoutConstraint>& height) {
  if (auto label = disclaimerMessage.lock()) label->setText(message);
  double newHeight = fittingHeight();
  double difference = newHeight - frame().height();
  auto bounds = frame();
  bounds.size.height = newHeight;
  setFrame(bounds);
  if (auto container = superview()) {
    removeFromSuperview();
    addDisclaimerViewToContentView(container);
  }
  changeConstant(height, difference);
}

void VDCheckoutCommonDisclaimerMessageView::vd_disclaimerMessageUpdateMessageAnimatedContentHeight(
    const std::string& message, const Ref<LayoutConstraint>& height) {
  auto weak = weakSelf<VDCheckoutCommonDisclaimerMessageView>();
  auto fade = [weak](double alpha) {
    auto band = weak.lock();
    if (!band) return;
    if (auto label = band->disclaimerMessage.lock()) label->setAlpha(alpha);
    if (auto image = band->disclaimerImage.lock()) image->setAlpha(alpha);
  };
  animate(
      kAnimationTimeConstant / 2, [fade] { fade(0); },
      [weak, fade, message, height](bool) {
        auto band = weak.lock();
        if (!band) return;
        layOutAround(band);
        band->animate(kAnimationTimeConstant / 2, [weak, fade, message, height] {
          fade(1);
          auto inner = weak.lock();
          if (!inner) return;
          inner->vd_disclaimerMessageUpdateMessageContentHeight(message, height);
          layOutAround(inner);
        });
      });
}
