#include "VDCommons/Extensions/VDLayoutExtensions.h"

void vd_collapseConstraintsCollapse(const std::vector<platform::Ref<platform::LayoutConstraint>>& constraints,
                                    bool collapse) {
  for (const auto& constraint : constraints) {
    if (constraint) constraint->setCollapsed(collapse);
  }
}

void vd_collapseConstraintsCollapse(const platform::Ref<platform::View>& view,
                                    const std::vector<platform::Ref<platform::LayoutConstraint>>& constraints,
                                    bool collapse) {
  vd_collapseConstraintsCollapse(constraints, collapse);
  if (!view) return;
  view->setNeedsLayout();
  if (auto superview = view->superview()) superview->setNeedsLayout();
}
