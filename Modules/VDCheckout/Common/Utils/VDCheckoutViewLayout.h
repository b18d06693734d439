#pragma once
// One-line layout helpers of checkout views (UIView(VDCheckoutCommonConstraints), (VDCheckoutCommonFrame),
// (VDViewAppender), (VDCheckoutCommonUtils) and UINavigationController(VDCompletionHandler)).
//
// Constraint helpers: each first checks that the view has a superview and does nothing at all without one;
// otherwise it adds the constraints of its visual format (the view named "self", the number as a single-precision
// metric) to the superview.
// The constraints are neither returned nor kept: calling a helper twice adds a second set. Spaces are in
// points; right and bottom spaces are distances inward from the superview's edges. Main loop only.

#include <functional>
#include <vector>

#include "UI/Screens/NavigationController.h"
#include "UI/Views/View.h"
#include "UI/Views/VisualFormat.h"

// --- Constraints ---------------------------------------------------------------------------------------------
// The constraints of a visual format (UI/Views/VisualFormat.h) added to `owner`; a format that does not parse is
// a failed assertion and adds nothing.
void vd_addConstraintsWithVisualFormat(const platform::Ref<platform::View>& owner, const std::string& format,
                                       const platform::LayoutMetrics& metrics, const platform::LayoutViews& views);
void constraintsSizeHeight(const platform::Ref<platform::View>& view, double height);  // "V:[self(height)]"
void constraintsSizeWidth(const platform::Ref<platform::View>& view, double width);    // "H:[self(width)]"
void constraintsSizeEqualsAsSuperView(const platform::Ref<platform::View>& view);
void constraintsSpacingLeftToSuperView(const platform::Ref<platform::View>& view, double space);
void constraintsSpacingTopToSuperView(const platform::Ref<platform::View>& view, double space);
void constraintsSpacingRightToSuperView(const platform::Ref<platform::View>& view, double space);
void constraintsSpacingBottomToSuperView(const platform::Ref<platform::View>& view, double space);
void constraintsSpacingToSuperViewLeftTopRightBottom(const platform::Ref<platform::View>& view, double left, double top,
                                                     double right, double bottom);
// The view's top equals `other`'s bottom plus `space`.
void constraintsSpacingTopToViewWithSpace(const platform::Ref<platform::View>& view,
                                          const platform::Ref<platform::View>& other, double space);
void constraintsCenterVerticallyInSuperView(const platform::Ref<platform::View>& view);
void constraintsCenterHorizontallyInSuperView(const platform::Ref<platform::View>& view);

// --- Frame --------------------------------------------------------------------------------------------------
double frameX(const platform::View& view);
double frameY(const platform::View& view);
double frameWidth(const platform::View& view);
double frameHeight(const platform::View& view);
double frameMaxX(const platform::View& view);
double frameMaxY(const platform::View& view);
platform::Point frameOrigin(const platform::View& view);
platform::Size frameSize(const platform::View& view);
void setFrameX(platform::View& view, double x);
void setFrameY(platform::View& view, double y);
void setFrameWidth(platform::View& view, double width);
void setFrameHeight(platform::View& view, double height);
void setFrameSize(platform::View& view, const platform::Size& size);
void setFrameOrigin(platform::View& view, const platform::Point& origin);

// --- Appending -------------------------------------------------------------------------------------------------
// Adds `subview` filling the receiver: "H:|-0-[subview]-0-|" required, "V:|-(0@750)-[subview]-(0@750)-|"
// (top and bottom at priority 750, so a subview with a firm height of its own wins).
void vd_addSubviewWithConstraints(const platform::Ref<platform::View>& receiver,
                                  const platform::Ref<platform::View>& subview);

// --- Whole window -----------------------------------------------------------------------------------------------
// The application's key window lays out at once.
void layoutAllViewsIfNeeded();

// --- Navigation with a completion ------------------------------------------------------------------------------
// The push (or the stack replacement) inside one transaction (UI/Animation/Transaction.h): the completion runs
// once, on the main loop, after the change and every animation started with it have ended.
void vd_pushViewControllerAnimatedCompletion(const platform::Ref<platform::NavigationController>& navigation,
                                             const platform::Ref<platform::ViewController>& screen, bool animated,
                                             std::function<void()> completion);
void vd_setViewControllersAnimatedCompletion(const platform::Ref<platform::NavigationController>& navigation,
                                             std::vector<platform::Ref<platform::ViewController>> screens,
                                             bool animated, std::function<void()> completion);
