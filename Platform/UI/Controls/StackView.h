#pragma once
// A stack of arranged views along an axis. Hidden arranged views take no room (neither their size nor
// the spacing around them).
//
// Size that fits: along the axis, the arranged views' fitted sizes plus the spacings plus the insets;
// across it, the largest fitted size plus the insets. Each view is fitted within the cross size left
// inside the insets.
//
// Layout along the axis, by distribution:
//   Fill               fitted sizes; the room left over (or missing) goes to the last visible view
//   FillEqually        equal sizes
//   FillProportionally sizes proportional to the fitted sizes, filling the room
//   EqualSpacing       fitted sizes, the room left over shared equally between them (at least the spacing)
//   EqualCentering     as EqualSpacing
// Across the axis: Fill stretches to the cross size; Leading/Top, Center and Trailing/Bottom place the
// fitted cross size.
//
// As on the platform, removeArrangedSubview() keeps the view as a subview; removeFromSuperview() on an
// arranged view removes it from both.

#include <map>
#include <vector>

#include "UI/Views/View.h"

namespace platform {

enum class LayoutAxis { Horizontal, Vertical };
enum class StackAlignment { Fill, Leading, Top = Leading, Center, Trailing, Bottom = Trailing };
enum class StackDistribution { Fill, FillEqually, FillProportionally, EqualSpacing, EqualCentering };

class StackView : public View {
  VD_OBJECT(StackView)

 public:
  StackView() = default;
  explicit StackView(LayoutAxis axis) : axis_(axis) {}

  LayoutAxis axis() const { return axis_; }
  void setAxis(LayoutAxis axis);
  double spacing() const { return spacing_; }
  void setSpacing(double spacing);
  StackAlignment alignment() const { return alignment_; }
  void setAlignment(StackAlignment alignment);
  StackDistribution distribution() const { return distribution_; }
  void setDistribution(StackDistribution distribution);
  const EdgeInsets& contentInsets() const { return insets_; }
  void setContentInsets(const EdgeInsets& insets);
  // Spacing after one arranged view instead of spacing().
  void setCustomSpacing(double spacing, const Ref<View>& afterView);
  double spacingAfter(const View* view) const;

  // The arranged views still in this stack (an arranged view removed from its superview leaves).
  std::vector<Ref<View>> arrangedSubviews() const;
  void addArrangedSubview(const Ref<View>& view);
  void insertArrangedSubview(const Ref<View>& view, size_t index);
  void removeArrangedSubview(const Ref<View>& view);

  Size sizeThatFits(const Size& fitting) const override;
  void layoutSubviews() override;

 private:
  std::vector<Ref<View>> visibleArranged() const;
  std::vector<Weak<View>> arranged_;
  std::map<const View*, double> customSpacing_;
  LayoutAxis axis_ = LayoutAxis::Horizontal;
  double spacing_ = 0;
  StackAlignment alignment_ = StackAlignment::Fill;
  StackDistribution distribution_ = StackDistribution::Fill;
  EdgeInsets insets_;
};

}  // namespace platform
