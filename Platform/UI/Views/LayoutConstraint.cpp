#include "UI/Views/LayoutConstraint.h"

#include "UI/Views/Geometry.h"
#include "UI/Views/View.h"

namespace platform {

VD_REGISTER_CLASS(LayoutConstraint, Object);

Ref<LayoutConstraint> LayoutConstraint::make(const Ref<View>& firstItem, LayoutAttribute firstAttribute,
                                             LayoutRelation relation, const Ref<View>& secondItem,
                                             LayoutAttribute secondAttribute, double multiplier, double constant) {
  auto c = std::make_shared<LayoutConstraint>();
  c->firstItem_ = firstItem;
  c->firstAttribute_ = firstAttribute;
  c->relation_ = relation;
  c->secondItem_ = secondItem;
  c->secondAttribute_ = secondAttribute;
  c->multiplier_ = multiplier;
  c->constant_ = constant;
  return c;
}

Ref<LayoutConstraint> LayoutConstraint::makeConstant(const Ref<View>& item, LayoutAttribute attribute,
                                                     double constant) {
  return make(item, attribute, LayoutRelation::Equal, nullptr, LayoutAttribute::NotAnAttribute, 1, constant);
}

const char* toString(LayoutAttribute attribute) {
  switch (attribute) {
    case LayoutAttribute::NotAnAttribute:
      return "none";
    case LayoutAttribute::Left:
      return "left";
    case LayoutAttribute::Right:
      return "right";
    case LayoutAttribute::Top:
      return "top";
    case LayoutAttribute::Bottom:
      return "bottom";
    case LayoutAttribute::Leading:
      return "leading";
    case LayoutAttribute::Trailing:
      return "trailing";
    case LayoutAttribute::Width:
      return "width";
    case LayoutAttribute::Height:
      return "height";
    case LayoutAttribute::CenterX:
      return "centerX";
    case LayoutAttribute::CenterY:
      return "centerY";
    case LayoutAttribute::Baseline:
      return "baseline";
  }
  return "none";
}

std::string LayoutConstraint::description() const {
  auto name = [](const Ref<View>& v) { return v ? v->className() : std::string("nil"); };
  const char* rel = relation_ == LayoutRelation::Equal             ? "=="
                    : relation_ == LayoutRelation::LessThanOrEqual ? "<="
                                                                   : ">=";
  std::string s = name(firstItem()) + "." + toString(firstAttribute_) + " " + rel + " ";
  if (secondAttribute_ != LayoutAttribute::NotAnAttribute) {
    s += name(secondItem()) + "." + toString(secondAttribute_) + " * " + formatPoints(multiplier_) + " + ";
  }
  s += formatPoints(effectiveConstant());
  if (collapsed_) s += " (collapsed)";
  if (!active_) s += " (inactive)";
  return s;
}

}  // namespace platform
