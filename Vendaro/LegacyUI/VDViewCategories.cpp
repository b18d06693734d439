#include "Vendaro/LegacyUI/VDViewCategories.h"

#include "UI/Lists/TableViewCell.h"

using platform::LayoutAttribute;
using platform::LayoutConstraint;
using platform::LayoutRelation;

double vd_heightForSystemSize(const platform::Ref<platform::View>& view, const platform::Size& target) {
  if (!view) return 0;
  if (auto cell = std::dynamic_pointer_cast<platform::TableViewCell>(view)) {
    return cell->contentView()->sizeThatFits(target).height + 1;
  }
  return view->sizeThatFits(target).height;
}

double vd_heightForCompressedSize(const platform::Ref<platform::View>& view) {
  return vd_heightForSystemSize(view, kVDLayoutFittingCompressedSize);
}

double vd_heightForExpandedSize(const platform::Ref<platform::View>& view) {
  return vd_heightForSystemSize(view, kVDLayoutFittingExpandedSize);
}

std::vector<platform::Ref<LayoutConstraint>> vd_constraintsPinningToEdges(const platform::Ref<platform::View>& view,
                                                                          const platform::Ref<platform::View>& subview,
                                                                          double inset, float verticalPriority) {
  auto leading = LayoutConstraint::make(subview, LayoutAttribute::Leading, LayoutRelation::Equal, view,
                                        LayoutAttribute::Leading, 1, inset);
  auto trailing = LayoutConstraint::make(view, LayoutAttribute::Trailing, LayoutRelation::Equal, subview,
                                         LayoutAttribute::Trailing, 1, inset);
  auto top = LayoutConstraint::make(subview, LayoutAttribute::Top, LayoutRelation::Equal, view, LayoutAttribute::Top, 1,
                                    inset);
  auto bottom = LayoutConstraint::make(view, LayoutAttribute::Bottom, LayoutRelation::Equal, subview,
                                       LayoutAttribute::Bottom, 1, inset);
  top->setPriority(verticalPriority);
  bottom->setPriority(verticalPriority);
  return {leading, trailing, top, bottom};
}

void vd_addSubviewWithConstraints(const platform::Ref<platform::View>& view,
                                  const platform::Ref<platform::View>& subview) {
  if (!view || !subview) return;
  view->addSubview(subview);
  // No autoresizing translation: the constraints decide, and the subview fills the view now.
  subview->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  subview->setFrame(view->bounds());
  view->addConstraints(vd_constraintsPinningToEdges(view, subview, 0, platform::kLayoutPriorityDefaultHigh));
}

void vd_popToViewControllerOfClass(const platform::Ref<platform::NavigationController>& navigation,
                                   const std::string& className, bool animated) {
  if (!navigation) return;
  const auto& stack = navigation->viewControllers();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if ((*it)->className() == className) {
      if (*it != navigation->topViewController()) navigation->popToViewController(*it, animated);
      return;
    }
  }
}
