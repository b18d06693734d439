#include "UI/Views/LayoutAnchor.h"

#include "Foundation/Errors/Log.h"

namespace platform {
namespace {

enum class Axis { X, Y, Dimension, None };

Axis axisOf(LayoutAttribute attribute) {
  switch (attribute) {
    case LayoutAttribute::Left:
    case LayoutAttribute::Right:
    case LayoutAttribute::Leading:
    case LayoutAttribute::Trailing:
    case LayoutAttribute::CenterX:
      return Axis::X;
    case LayoutAttribute::Top:
    case LayoutAttribute::Bottom:
    case LayoutAttribute::CenterY:
    case LayoutAttribute::Baseline:
      return Axis::Y;
    case LayoutAttribute::Width:
    case LayoutAttribute::Height:
      return Axis::Dimension;
    case LayoutAttribute::NotAnAttribute:
      break;
  }
  return Axis::None;
}

}  // namespace

Ref<LayoutConstraint> LayoutAnchor::relate(const LayoutAnchor& other, LayoutRelation relation, double multiplier,
                                           double constant) const {
  if (axisOf(attribute_) != axisOf(other.attribute_)) {
    assertionFailure(std::string("A constraint cannot be made between the anchors ") + toString(attribute_) + " and " +
                     toString(other.attribute_) + ": they lie on different axes");
  }
  return LayoutConstraint::make(view(), attribute_, relation, other.view(), other.attribute_, multiplier, constant);
}

Ref<LayoutConstraint> LayoutAnchor::constant(LayoutRelation relation, double constant) const {
  if (axisOf(attribute_) != Axis::Dimension) {
    assertionFailure(std::string("A constant constraint needs a width or height anchor, not ") + toString(attribute_));
  }
  return LayoutConstraint::make(view(), attribute_, relation, nullptr, LayoutAttribute::NotAnAttribute, 1, constant);
}

Ref<LayoutConstraint> LayoutAnchor::constraintEqualToAnchor(const LayoutAnchor& other, double c) const {
  return relate(other, LayoutRelation::Equal, 1, c);
}
Ref<LayoutConstraint> LayoutAnchor::constraintGreaterThanOrEqualToAnchor(const LayoutAnchor& other, double c) const {
  return relate(other, LayoutRelation::GreaterThanOrEqual, 1, c);
}
Ref<LayoutConstraint> LayoutAnchor::constraintLessThanOrEqualToAnchor(const LayoutAnchor& other, double c) const {
  return relate(other, LayoutRelation::LessThanOrEqual, 1, c);
}
Ref<LayoutConstraint> LayoutAnchor::constraintEqualToAnchorMultiplier(const LayoutAnchor& other, double multiplier,
                                                                      double c) const {
  if (axisOf(attribute_) != Axis::Dimension) {
    assertionFailure(std::string("A multiplier needs a width or height anchor, not ") + toString(attribute_));
  }
  return relate(other, LayoutRelation::Equal, multiplier, c);
}
Ref<LayoutConstraint> LayoutAnchor::constraintEqualToConstant(double c) const {
  return constant(LayoutRelation::Equal, c);
}
Ref<LayoutConstraint> LayoutAnchor::constraintGreaterThanOrEqualToConstant(double c) const {
  return constant(LayoutRelation::GreaterThanOrEqual, c);
}
Ref<LayoutConstraint> LayoutAnchor::constraintLessThanOrEqualToConstant(double c) const {
  return constant(LayoutRelation::LessThanOrEqual, c);
}

LayoutAnchor leadingAnchor(const Ref<View>& view) { return {view, LayoutAttribute::Leading}; }
LayoutAnchor trailingAnchor(const Ref<View>& view) { return {view, LayoutAttribute::Trailing}; }
LayoutAnchor leftAnchor(const Ref<View>& view) { return {view, LayoutAttribute::Left}; }
LayoutAnchor rightAnchor(const Ref<View>& view) { return {view, LayoutAttribute::Right}; }
LayoutAnchor topAnchor(const Ref<View>& view) { return {view, LayoutAttribute::Top}; }
LayoutAnchor bottomAnchor(const Ref<View>& view) { return {view, LayoutAttribute::Bottom}; }
LayoutAnchor widthAnchor(const Ref<View>& view) { return {view, LayoutAttribute::Width}; }
LayoutAnchor heightAnchor(const Ref<View>& view) { return {view, LayoutAttribute::Height}; }
LayoutAnchor centerXAnchor(const Ref<View>& view) { return {view, LayoutAttribute::CenterX}; }
LayoutAnchor centerYAnchor(const Ref<View>& view) { return {view, LayoutAttribute::CenterY}; }
LayoutAnchor firstBaselineAnchor(const Ref<View>& view) { return {view, LayoutAttribute::Baseline}; }

}  // namespace platform
