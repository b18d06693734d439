#include "VDCheckout/Common/Utils/VDCheckoutViewLayout.h"

#include "UI/Animation/Transaction.h"
#include "UI/Application/Application.h"
#include "UI/Views/LayoutConstraint.h"
#include "UI/Views/Window.h"

using platform::LayoutAttribute;
using platform::LayoutConstraint;
using platform::LayoutRelation;
using platform::Ref;
using platform::View;

namespace {

// view.attribute == superview.attribute + constant (or superview.attribute == view.attribute + constant
// for the trailing edges, as the visual formats write them).
void pin(const Ref<View>& view, LayoutAttribute attribute, double constant, bool superviewFirst = false,
         float priority = platform::kLayoutPriorityRequired) {
  auto superview = view->superview();
  auto constraint =
      superviewFirst
          ? LayoutConstraint::make(superview, attribute, LayoutRelation::Equal, view, attribute, 1, constant)
          : LayoutConstraint::make(view, attribute, LayoutRelation::Equal, superview, attribute, 1, constant);
  constraint->setPriority(priority);
  superview->addConstraint(constraint);
}

bool prepare(const Ref<View>& view) {
  if (!view || !view->superview()) return false;
  return true;
}

void size(const Ref<View>& view, LayoutAttribute attribute, double value) {
  if (!prepare(view)) return;
  view->superview()->addConstraint(LayoutConstraint::makeConstant(view, attribute, static_cast<float>(value)));
}

}  // namespace

void constraintsSizeHeight(const Ref<View>& view, double height) { size(view, LayoutAttribute::Height, height); }
void constraintsSizeWidth(const Ref<View>& view, double width) { size(view, LayoutAttribute::Width, width); }

void constraintsSizeEqualsAsSuperView(const Ref<View>& view) {
  if (!prepare(view)) return;
  pin(view, LayoutAttribute::Leading, 0);
  pin(view, LayoutAttribute::Trailing, 0, true);
  pin(view, LayoutAttribute::Top, 0);
  pin(view, LayoutAttribute::Bottom, 0, true);
}

void constraintsSpacingLeftToSuperView(const Ref<View>& view, double space) {
  if (prepare(view)) pin(view, LayoutAttribute::Leading, static_cast<float>(space));
}
void constraintsSpacingTopToSuperView(const Ref<View>& view, double space) {
  if (prepare(view)) pin(view, LayoutAttribute::Top, static_cast<float>(space));
}
void constraintsSpacingRightToSuperView(const Ref<View>& view, double space) {
  if (prepare(view)) pin(view, LayoutAttribute::Trailing, static_cast<float>(space), true);
}
void constraintsSpacingBottomToSuperView(const Ref<View>& view, double space) {
  if (prepare(view)) pin(view, LayoutAttribute::Bottom, static_cast<float>(space), true);
}

void constraintsSpacingToSuperViewLeftTopRightBottom(const Ref<View>& view, double left, double top, double right,
                                                     double bottom) {
  constraintsSpacingLeftToSuperView(view, left);
  constraintsSpacingTopToSuperView(view, top);
  constraintsSpacingRightToSuperView(view, right);
  constraintsSpacingBottomToSuperView(view, bottom);
}

void constraintsSpacingTopToViewWithSpace(const Ref<View>& view, const Ref<View>& other, double space) {
  if (!prepare(view)) return;
  view->superview()->addConstraint(LayoutConstraint::make(view, LayoutAttribute::Top, LayoutRelation::Equal, other,
                                                          LayoutAttribute::Bottom, 1, space));
}

void constraintsCenterVerticallyInSuperView(const Ref<View>& view) {
  if (prepare(view)) pin(view, LayoutAttribute::CenterY, 0);
}
void constraintsCenterHorizontallyInSuperView(const Ref<View>& view) {
  if (prepare(view)) pin(view, LayoutAttribute::CenterX, 0);
}

double frameX(const View& view) { return view.frame().origin.x; }
double frameY(const View& view) { return view.frame().origin.y; }
double frameWidth(const View& view) { return view.frame().size.width; }
double frameHeight(const View& view) { return view.frame().size.height; }
double frameMaxX(const View& view) { return frameX(view) + frameWidth(view); }
double frameMaxY(const View& view) { return frameY(view) + frameHeight(view); }
platform::Point frameOrigin(const View& view) { return view.frame().origin; }
platform::Size frameSize(const View& view) { return view.frame().size; }

void setFrameX(View& view, double x) { view.setFrame({x, frameY(view), frameWidth(view), frameHeight(view)}); }
void setFrameY(View& view, double y) { view.setFrame({frameX(view), y, frameWidth(view), frameHeight(view)}); }
void setFrameWidth(View& view, double width) { view.setFrame({frameX(view), frameY(view), width, frameHeight(view)}); }
void setFrameHeight(View& view, double height) {
  view.setFrame({frameX(view), frameY(view), frameWidth(view), height});
}
void setFrameSize(View& view, const platform::Size& size) { view.setFrame({view.frame().origin, size}); }
void setFrameOrigin(View& view, const platform::Point& origin) { view.setFrame({origin, view.frame().size}); }

void vd_addSubviewWithConstraints(const Ref<View>& receiver, const Ref<View>& subview) {
  if (!receiver || !subview) return;
  receiver->addSubview(subview);
  pin(subview, LayoutAttribute::Leading, 0);
  pin(subview, LayoutAttribute::Trailing, 0, true);
  pin(subview, LayoutAttribute::Top, 0, false, platform::kLayoutPriorityDefaultHigh);
  pin(subview, LayoutAttribute::Bottom, 0, true, platform::kLayoutPriorityDefaultHigh);
}

void layoutAllViewsIfNeeded() {
  if (auto window = platform::Application::shared()->keyWindow()) window->layoutIfNeeded();
}

void vd_pushViewControllerAnimatedCompletion(const Ref<platform::NavigationController>& navigation,
                                             const Ref<platform::ViewController>& screen, bool animated,
                                             std::function<void()> completion) {
  platform::Transaction::begin();
  platform::Transaction::setCompletionBlock(std::move(completion));
  if (navigation) navigation->pushViewController(screen, animated);
  platform::Transaction::commit();
}

void vd_setViewControllersAnimatedCompletion(const Ref<platform::NavigationController>& navigation,
                                             std::vector<Ref<platform::ViewController>> screens, bool animated,
                                             std::function<void()> completion) {
  platform::Transaction::begin();
  platform::Transaction::setCompletionBlock(std::move(completion));
  if (navigation) navigation->setViewControllers(std::move(screens), animated);
  platform::Transaction::commit();
}
