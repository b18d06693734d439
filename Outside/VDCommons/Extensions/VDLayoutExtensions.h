#pragma once
// Collapsing layout constraints: a collapsed constraint takes no room (its effective constant is 0) until it
// is expanded again, when its own constant counts once more (see UI/Views/LayoutConstraint.h). Null entries
// are skipped. The form with a view also marks the view and its superview for layout, so that layout code
// reads the new constants.

#include <vector>

#include "UI/Views/LayoutConstraint.h"
#include "UI/Views/View.h"

void vd_collapseConstraintsCollapse(const std::vector<platform::Ref<platform::LayoutConstraint>>& constraints,
                                    bool collapse);
void vd_collapseConstraintsCollapse(const platform::Ref<platform::View>& view,
                                    const std::vector<platform::Ref<platform::LayoutConstraint>>& constraints,
                                    bool collapse);
