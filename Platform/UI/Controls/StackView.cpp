#include "UI/Controls/StackView.h"

#include <algorithm>
#include <numeric>

namespace platform {

VD_REGISTER_CLASS(StackView, View);

namespace {

// Sizes and points as (along, across) the axis.
double along(const Size& s, LayoutAxis axis) { return axis == LayoutAxis::Vertical ? s.height : s.width; }
double across(const Size& s, LayoutAxis axis) { return axis == LayoutAxis::Vertical ? s.width : s.height; }
Size makeSize(double alongValue, double acrossValue, LayoutAxis axis) {
  return axis == LayoutAxis::Vertical ? Size{acrossValue, alongValue} : Size{alongValue, acrossValue};
}

}  // namespace

void StackView::setAxis(LayoutAxis axis) {
  axis_ = axis;
  setNeedsLayout();
}

void StackView::setSpacing(double spacing) {
  spacing_ = spacing;
  setNeedsLayout();
}

void StackView::setAlignment(StackAlignment alignment) {
  alignment_ = alignment;
  setNeedsLayout();
}

void StackView::setDistribution(StackDistribution distribution) {
  distribution_ = distribution;
  setNeedsLayout();
}

void StackView::setContentInsets(const EdgeInsets& insets) {
  insets_ = insets;
  setNeedsLayout();
}

void StackView::setCustomSpacing(double spacing, const Ref<View>& afterView) {
  if (!afterView) return;
  customSpacing_[afterView.get()] = spacing;
  setNeedsLayout();
}

double StackView::spacingAfter(const View* view) const {
  auto it = customSpacing_.find(view);
  return it == customSpacing_.end() ? spacing_ : it->second;
}

std::vector<Ref<View>> StackView::arrangedSubviews() const {
  std::vector<Ref<View>> result;
  for (auto& weak : arranged_) {
    auto v = weak.lock();
    if (v && v->superview().get() == this) result.push_back(v);
  }
  return result;
}

void StackView::addArrangedSubview(const Ref<View>& view) { insertArrangedSubview(view, arranged_.size()); }

void StackView::insertArrangedSubview(const Ref<View>& view, size_t index) {
  if (!view || view.get() == this) return;
  // Drop stale entries and this view's old place.
  std::erase_if(arranged_, [&](const Weak<View>& w) {
    auto v = w.lock();
    return !v || v == view || v->superview().get() != this;
  });
  index = std::min(index, arranged_.size());
  arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(index), view);
  if (view->superview().get() != this) addSubview(view);
  setNeedsLayout();
}

void StackView::removeArrangedSubview(const Ref<View>& view) {
  std::erase_if(arranged_, [&](const Weak<View>& w) { return w.lock() == view; });
  customSpacing_.erase(view.get());
  setNeedsLayout();
}

std::vector<Ref<View>> StackView::visibleArranged() const {
  auto all = arrangedSubviews();
  std::erase_if(all, [](const Ref<View>& v) { return v->isHidden(); });
  return all;
}

Size StackView::sizeThatFits(const Size& fitting) const {
  if (fixedSize()) return *fixedSize();
  auto views = visibleArranged();
  double insetAlong = axis_ == LayoutAxis::Vertical ? insets_.vertical() : insets_.horizontal();
  double insetAcross = axis_ == LayoutAxis::Vertical ? insets_.horizontal() : insets_.vertical();
  double crossLimit = across(fitting, axis_) - insetAcross;
  if (!(crossLimit > 0)) crossLimit = kUnlimited;
  double total = 0, cross = 0;
  for (size_t i = 0; i < views.size(); ++i) {
    Size s = views[i]->sizeThatFits(makeSize(kUnlimited, crossLimit, axis_));
    total += along(s, axis_);
    cross = std::max(cross, across(s, axis_));
    if (i + 1 < views.size()) total += spacingAfter(views[i].get());
  }
  if (distribution_ == StackDistribution::FillEqually && !views.empty()) {
    double largest = 0;
    for (auto& v : views)
      largest = std::max(largest, along(v->sizeThatFits(makeSize(kUnlimited, crossLimit, axis_)), axis_));
    double spacings = 0;
    for (size_t i = 0; i + 1 < views.size(); ++i) spacings += spacingAfter(views[i].get());
    total = largest * static_cast<double>(views.size()) + spacings;
  }
  return makeSize(total + insetAlong, cross + insetAcross, axis_);
}

void StackView::layoutSubviews() {
  auto views = visibleArranged();
  if (views.empty()) return;
  Rect area = bounds().inset(insets_);
  double room = along(area.size, axis_);
  double cross = across(area.size, axis_);
  std::vector<Size> fitted;
  for (auto& v : views) fitted.push_back(v->sizeThatFits(makeSize(kUnlimited, cross, axis_)));
  std::vector<double> spacings;
  for (size_t i = 0; i + 1 < views.size(); ++i) spacings.push_back(spacingAfter(views[i].get()));
  double spacingTotal = std::accumulate(spacings.begin(), spacings.end(), 0.0);
  std::vector<double> sizes;
  for (auto& f : fitted) sizes.push_back(along(f, axis_));
  double fittedTotal = std::accumulate(sizes.begin(), sizes.end(), 0.0);
  double n = static_cast<double>(views.size());

  switch (distribution_) {
    case StackDistribution::Fill:
      sizes.back() = std::max(0.0, sizes.back() + room - fittedTotal - spacingTotal);
      break;
    case StackDistribution::FillEqually:
      std::fill(sizes.begin(), sizes.end(), std::max(0.0, (room - spacingTotal) / n));
      break;
    case StackDistribution::FillProportionally:
      if (fittedTotal > 0) {
        for (auto& s : sizes) s = std::max(0.0, s / fittedTotal * (room - spacingTotal));
      } else {
        std::fill(sizes.begin(), sizes.end(), std::max(0.0, (room - spacingTotal) / n));
      }
      break;
    case StackDistribution::EqualSpacing:
    case StackDistribution::EqualCentering:
      if (views.size() > 1) {
        double gap = (room - fittedTotal) / (n - 1);
        for (auto& s : spacings) s = std::max(s, gap);
      }
      break;
  }

  double cursor = axis_ == LayoutAxis::Vertical ? area.y() : area.x();
  double crossOrigin = axis_ == LayoutAxis::Vertical ? area.x() : area.y();
  for (size_t i = 0; i < views.size(); ++i) {
    double c = across(fitted[i], axis_);
    double crossSize = cross, crossPos = crossOrigin;
    switch (alignment_) {
      case StackAlignment::Fill:
        break;
      case StackAlignment::Leading:
        crossSize = std::min(c, cross);
        break;
      case StackAlignment::Center:
        crossSize = std::min(c, cross);
        crossPos = crossOrigin + (cross - crossSize) / 2;
        break;
      case StackAlignment::Trailing:
        crossSize = std::min(c, cross);
        crossPos = crossOrigin + cross - crossSize;
        break;
    }
    if (axis_ == LayoutAxis::Vertical) {
      views[i]->setFrame(Rect(crossPos, cursor, crossSize, sizes[i]));
    } else {
      views[i]->setFrame(Rect(cursor, crossPos, sizes[i], crossSize));
    }
    cursor += sizes[i] + (i < spacings.size() ? spacings[i] : 0);
  }
}

}  // namespace platform
