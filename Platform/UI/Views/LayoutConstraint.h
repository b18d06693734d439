#pragma once
// Layout constraints as records. There is no solver: a constraint keeps what the screen code set on it
// (items, attributes, relation, multiplier, constant, priority, active) so that layout code and tests can
// read it back. Views compute their frames in their own layout code from these constants.
//
// Collapsing: a constraint marked `collapsed` takes no room. Its effectiveConstant() is 0 while collapsed
// and its own constant again once it is expanded; constant() always reads back what was set. Layout code
// that turns a constant into a margin or a height reads effectiveConstant().

#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"

namespace platform {

class View;

enum class LayoutAttribute {
  NotAnAttribute,
  Left,
  Right,
  Top,
  Bottom,
  Leading,
  Trailing,
  Width,
  Height,
  CenterX,
  CenterY,
  Baseline,
};

enum class LayoutRelation { LessThanOrEqual, Equal, GreaterThanOrEqual };

inline constexpr float kLayoutPriorityRequired = 1000;
inline constexpr float kLayoutPriorityDefaultHigh = 750;
inline constexpr float kLayoutPriorityDefaultLow = 250;

class LayoutConstraint : public Object {
  VD_OBJECT(LayoutConstraint)

 public:
  LayoutConstraint() = default;
  // firstItem.firstAttribute <relation> secondItem.secondAttribute × multiplier + constant.
  // Views are held weakly, as a constraint never keeps its views alive.
  static Ref<LayoutConstraint> make(const Ref<View>& firstItem, LayoutAttribute firstAttribute, LayoutRelation relation,
                                    const Ref<View>& secondItem, LayoutAttribute secondAttribute, double multiplier = 1,
                                    double constant = 0);
  // A constant size: item.attribute == constant (Width or Height).
  static Ref<LayoutConstraint> makeConstant(const Ref<View>& item, LayoutAttribute attribute, double constant);

  Ref<View> firstItem() const { return firstItem_.lock(); }
  LayoutAttribute firstAttribute() const { return firstAttribute_; }
  LayoutRelation relation() const { return relation_; }
  Ref<View> secondItem() const { return secondItem_.lock(); }
  LayoutAttribute secondAttribute() const { return secondAttribute_; }
  double multiplier() const { return multiplier_; }

  double constant() const { return constant_; }
  void setConstant(double constant) { constant_ = constant; }
  // The room the constraint takes: 0 while collapsed, else constant().
  double effectiveConstant() const { return collapsed_ ? 0 : constant_; }

  float priority() const { return priority_; }
  void setPriority(float priority) { priority_ = priority; }
  bool isActive() const { return active_; }
  void setActive(bool active) { active_ = active; }
  bool isCollapsed() const { return collapsed_; }
  void setCollapsed(bool collapsed) { collapsed_ = collapsed; }
  const std::string& identifier() const { return identifier_; }
  void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

  std::string description() const override;

 private:
  Weak<View> firstItem_;
  LayoutAttribute firstAttribute_ = LayoutAttribute::NotAnAttribute;
  LayoutRelation relation_ = LayoutRelation::Equal;
  Weak<View> secondItem_;
  LayoutAttribute secondAttribute_ = LayoutAttribute::NotAnAttribute;
  double multiplier_ = 1;
  double constant_ = 0;
  float priority_ = kLayoutPriorityRequired;
  bool active_ = true;
  bool collapsed_ = false;
  std::string identifier_;
};

const char* toString(LayoutAttribute attribute);

}  // namespace platform
