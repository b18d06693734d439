#pragma once
// View extensions of the older and newer screens: fitting heights, a subview that fills its superview,
// and popping back to the nearest screen of a class.

#include <string>
#include <vector>

#include "UI/Screens/NavigationController.h"
#include "UI/Views/LayoutConstraint.h"
#include "UI/Views/View.h"

// The platform's compressed (smallest) and expanded (largest) fitting sizes.
inline const platform::Size kVDLayoutFittingCompressedSize{0, 0};
inline const platform::Size kVDLayoutFittingExpandedSize{platform::kUnlimited, platform::kUnlimited};

// A table cell: its content's fitting height plus 1 (the separator); any other view: its own.
double vd_heightForSystemSize(const platform::Ref<platform::View>& view, const platform::Size& target);
double vd_heightForCompressedSize(const platform::Ref<platform::View>& view);
double vd_heightForExpandedSize(const platform::Ref<platform::View>& view);

// Adds `subview` filling `view`: leading and trailing required, top and bottom at priority 750.
void vd_addSubviewWithConstraints(const platform::Ref<platform::View>& view,
                                  const platform::Ref<platform::View>& subview);

// Four constraints pinning `subview`'s edges to `view`'s with `inset`, top and bottom at `verticalPriority`.
std::vector<platform::Ref<platform::LayoutConstraint>> vd_constraintsPinningToEdges(
    const platform::Ref<platform::View>& view, const platform::Ref<platform::View>& subview, double inset,
    float verticalPriority);

// Pops to the screen nearest the top whose class is exactly `className` (a subclass does not match);
// nothing when there is none.
void vd_popToViewControllerOfClass(const platform::Ref<platform::NavigationController>& navigation,
                                   const std::string& className, bool animated);
