#include "VDCheckout/Common/Utils/VDCheckoutViewLayout.h"

#include "Foundation/Errors/Log.h"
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

// The view's superview, or nothing (and the helpers do nothing).
Ref<View> superviewOf(const Ref<View>& view) { return view ? view->superview() : nullptr; }

// A format over the view named "self", with one metric, added to the view's superview.
void addSelfFormat(const Ref<View>& view, const std::string& format, const std::string& metric = {}, double value = 0) {
  auto superview = superviewOf(view);
  if (!superview) return;
  platform::LayoutMetrics metrics;
  if (!metric.empty()) metrics[metric] = static_cast<float>(value);
  vd_addConstraintsWithVisualFormat(superview, format, metrics, {{"self", view}});
}

// An attribute of the view tied to the same attribute of its superview (× 1 + 0).
void tieToSuperview(const Ref<View>& view, LayoutAttribute attribute) {
  auto superview = superviewOf(view);
  if (!superview) return;
  superview->addConstraint(LayoutConstraint::make(view, attribute, LayoutRelation::Equal, superview, attribute, 1, 0));
}

}  // namespace

void vd_addConstraintsWithVisualFormat(const Ref<View>& owner, const std::string& format,
                                       const platform::LayoutMetrics& metrics, const platform::LayoutViews& views) {
  auto made = platform::constraintsWithVisualFormat(format, 0, metrics, views);
  if (!made) {
    platform::assertionFailure("Checkout layout: " + made.error().localizedDescription());
    return;
  }
  owner->addConstraints(*made);
}

void constraintsSizeHeight(const Ref<View>& view, double height) {
  addSelfFormat(view, "V:[self(height)]", "height", height);
}
void constraintsSizeWidth(const Ref<View>& view, double width) {
  addSelfFormat(view, "H:[self(width)]", "width", width);
}

void constraintsSizeEqualsAsSuperView(const Ref<View>& view) {
  addSelfFormat(view, "H:|-0-[self]-0-|");
  addSelfFormat(view, "V:|-0-[self]-0-|");
}

void constraintsSpacingLeftToSuperView(const Ref<View>& view, double space) {
  addSelfFormat(view, "H:|-space-[self]", "space", space);
}
void constraintsSpacingTopToSuperView(const Ref<View>& view, double space) {
  addSelfFormat(view, "V:|-space-[self]", "space", space);
}
void constraintsSpacingRightToSuperView(const Ref<View>& view, double space) {
  addSelfFormat(view, "H:[self]-space-|", "space", space);
}
void constraintsSpacingBottomToSuperView(const Ref<View>& view, double space) {
  addSelfFormat(view, "V:[self]-space-|", "space", space);
}

void constraintsSpacingToSuperViewLeftTopRightBottom(const Ref<View>& view, double left, double top, double right,
                                                     double bottom) {
  constraintsSpacingLeftToSuperView(view, left);
  constraintsSpacingTopToSuperView(view, top);
  constraintsSpacingRightToSuperView(view, right);
  constraintsSpacingBottomToSuperView(view, bottom);
}

void constraintsSpacingTopToViewWithSpace(const Ref<View>& view, const Ref<View>& other, double space) {
  auto superview = superviewOf(view);
  if (!superview) return;
  superview->addConstraint(LayoutConstraint::make(view, LayoutAttribute::Top, LayoutRelation::Equal, other,
                                                  LayoutAttribute::Bottom, 1, space));
}

void constraintsCenterVerticallyInSuperView(const Ref<View>& view) { tieToSuperview(view, LayoutAttribute::CenterY); }
void constraintsCenterHorizontallyInSuperView(const Ref<View>& view) { tieToSuperview(view, LayoutAttribute::CenterX); }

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
  vd_addConstraintsWithVisualFormat(receiver, "H:|-0-[subview]-0-|", {}, {{"subview", subview}});
  vd_addConstraintsWithVisualFormat(receiver, "V:|-(0@750)-[subview]-(0@750)-|", {}, {{"subview", subview}});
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
