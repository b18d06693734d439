#pragma once
// Anchors: the other way to make constraint records (see LayoutConstraint.h).
//
//   platform::activateConstraints({
//       platform::leadingAnchor(label).constraintEqualToAnchor(platform::leadingAnchor(card), 16),
//       platform::heightAnchor(button).constraintEqualToConstant(44),
//   });
//
// An anchor is a view (held weakly) and an attribute. Relating anchors of different axes (an x anchor to a
// y anchor, a position to a dimension) is a failed assertion; the constraint is still made as written so
// that the caller can see it.

#include "UI/Views/LayoutConstraint.h"

namespace platform {

class LayoutAnchor {
 public:
  LayoutAnchor(const Ref<View>& view, LayoutAttribute attribute) : view_(view), attribute_(attribute) {}

  Ref<View> view() const { return view_.lock(); }
  LayoutAttribute attribute() const { return attribute_; }

  // this == other + constant (and the inequalities).
  Ref<LayoutConstraint> constraintEqualToAnchor(const LayoutAnchor& other, double constant = 0) const;
  Ref<LayoutConstraint> constraintGreaterThanOrEqualToAnchor(const LayoutAnchor& other, double constant = 0) const;
  Ref<LayoutConstraint> constraintLessThanOrEqualToAnchor(const LayoutAnchor& other, double constant = 0) const;
  // Dimensions only: this == other × multiplier + constant, and this == constant.
  Ref<LayoutConstraint> constraintEqualToAnchorMultiplier(const LayoutAnchor& other, double multiplier,
                                                          double constant = 0) const;
  Ref<LayoutConstraint> constraintEqualToConstant(double constant) const;
  Ref<LayoutConstraint> constraintGreaterThanOrEqualToConstant(double constant) const;
  Ref<LayoutConstraint> constraintLessThanOrEqualToConstant(double constant) const;

 private:
  Ref<LayoutConstraint> relate(const LayoutAnchor& other, LayoutRelation relation, double multiplier,
                               double constant) const;
  Ref<LayoutConstraint> constant(LayoutRelation relation, double constant) const;

  Weak<View> view_;
  LayoutAttribute attribute_;
};

LayoutAnchor leadingAnchor(const Ref<View>& view);
LayoutAnchor trailingAnchor(const Ref<View>& view);
LayoutAnchor leftAnchor(const Ref<View>& view);
LayoutAnchor rightAnchor(const Ref<View>& view);
LayoutAnchor topAnchor(const Ref<View>& view);
LayoutAnchor bottomAnchor(const Ref<View>& view);
LayoutAnchor widthAnchor(const Ref<View>& view);
LayoutAnchor heightAnchor(const Ref<View>& view);
LayoutAnchor centerXAnchor(const Ref<View>& view);
LayoutAnchor centerYAnchor(const Ref<View>& view);
LayoutAnchor firstBaselineAnchor(const Ref<View>& view);

}  // namespace platform
