// Switch, Slider, SegmentedControl, PageControl and ActivityIndicator: small enough to share a file.
#include <algorithm>

#include "UI/Controls/ActivityIndicator.h"
#include "UI/Controls/Label.h"
#include "UI/Controls/PageControl.h"
#include "UI/Controls/SegmentedControl.h"
#include "UI/Controls/Slider.h"
#include "UI/Controls/Switch.h"

namespace platform {

VD_REGISTER_CLASS(Switch, Control);
VD_REGISTER_CLASS(Slider, Control);
VD_REGISTER_CLASS(SegmentedControl, Control);
VD_REGISTER_CLASS(PageControl, Control);
VD_REGISTER_CLASS(ActivityIndicator, View);

// --- Switch ------------------------------------------------------------------------------------------------

bool Switch::simulateTap() {
  if (!acceptsUserInput()) return false;
  auto keep = weak_from_this().lock();
  sendActions(ControlEvent::TouchDown);
  on_ = !on_;
  sendActions(ControlEvent::TouchUpInside);
  sendActions(ControlEvent::ValueChanged);
  return true;
}

Size Switch::sizeThatFits(const Size&) const { return fixedSize() ? *fixedSize() : Size{kWidth, kHeight}; }

// --- Slider ------------------------------------------------------------------------------------------------

void Slider::setValue(double value, bool) { value_ = std::clamp(value, minimum_, maximum_); }

void Slider::setMinimumValue(double minimum) {
  minimum_ = minimum;
  maximum_ = std::max(maximum_, minimum_);
  value_ = std::clamp(value_, minimum_, maximum_);
}

void Slider::setMaximumValue(double maximum) {
  maximum_ = maximum;
  minimum_ = std::min(minimum_, maximum_);
  value_ = std::clamp(value_, minimum_, maximum_);
}

bool Slider::simulateSlide(double to) {
  if (!acceptsUserInput()) return false;
  auto keep = weak_from_this().lock();
  double old = value_;
  setValue(to);
  if (value_ != old) sendActions(ControlEvent::ValueChanged);
  return true;
}

std::string Slider::debugAttributes() const {
  return "value=" + formatPoints(value_) + " [" + formatPoints(minimum_) + "..." + formatPoints(maximum_) + "]";
}

// --- SegmentedControl ------------------------------------------------------------------------------------------

void SegmentedControl::insertSegment(std::string title, int index) {
  index = std::clamp(index, 0, numberOfSegments());
  titles_.insert(titles_.begin() + index, std::move(title));
  for (auto& d : disabled_) {
    if (d >= index) ++d;
  }
  if (selected_ >= index) ++selected_;
}

void SegmentedControl::removeSegment(int index) {
  if (index < 0 || index >= numberOfSegments()) return;
  titles_.erase(titles_.begin() + index);
  std::erase(disabled_, index);
  for (auto& d : disabled_) {
    if (d > index) --d;
  }
  if (selected_ == index) {
    selected_ = kNoSegment;
  } else if (selected_ > index) {
    --selected_;
  }
}

void SegmentedControl::removeAllSegments() {
  titles_.clear();
  disabled_.clear();
  selected_ = kNoSegment;
}

void SegmentedControl::setTitle(std::string title, int index) {
  if (index >= 0 && index < numberOfSegments()) titles_[static_cast<size_t>(index)] = std::move(title);
}

std::string SegmentedControl::titleForSegment(int index) const {
  if (index < 0 || index >= numberOfSegments()) return {};
  return titles_[static_cast<size_t>(index)];
}

void SegmentedControl::setSegmentEnabled(bool enabled, int index) {
  if (index < 0 || index >= numberOfSegments()) return;
  std::erase(disabled_, index);
  if (!enabled) disabled_.push_back(index);
}

bool SegmentedControl::isSegmentEnabled(int index) const {
  return index >= 0 && index < numberOfSegments() &&
         std::find(disabled_.begin(), disabled_.end(), index) == disabled_.end();
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
  selected_ = (index >= 0 && index < numberOfSegments()) ? index : kNoSegment;
}

bool SegmentedControl::simulateSelectSegment(int index) {
  if (!acceptsUserInput() || !isSegmentEnabled(index)) return false;
  auto keep = weak_from_this().lock();
  bool changed = selected_ != index;
  selected_ = index;
  if (changed) sendActions(ControlEvent::ValueChanged);
  return true;
}

int SegmentedControl::indexOfSegment(const std::string& title) const {
  auto it = std::find(titles_.begin(), titles_.end(), title);
  return it == titles_.end() ? kNoSegment : static_cast<int>(it - titles_.begin());
}

std::string SegmentedControl::debugAttributes() const {
  std::string s = "[";
  for (int i = 0; i < numberOfSegments(); ++i) {
    if (i > 0) s += " | ";
    if (i == selected_) s += "*";
    s += quotedForDump(titles_[static_cast<size_t>(i)]);
    if (!isSegmentEnabled(i)) s += " (disabled)";
  }
  return s + "]";
}

// --- PageControl -------------------------------------------------------------------------------------------

void PageControl::setNumberOfPages(int pages) {
  pages_ = std::max(0, pages);
  current_ = std::clamp(current_, 0, std::max(0, pages_ - 1));
}

void PageControl::setCurrentPage(int page) { current_ = std::clamp(page, 0, std::max(0, pages_ - 1)); }

bool PageControl::simulateSelectPage(int page) {
  if (!acceptsUserInput() || page < 0 || page >= pages_) return false;
  auto keep = weak_from_this().lock();
  bool changed = current_ != page;
  current_ = page;
  if (changed) sendActions(ControlEvent::ValueChanged);
  return true;
}

std::string PageControl::debugAttributes() const {
  return "page " + std::to_string(pages_ == 0 ? 0 : current_ + 1) + "/" + std::to_string(pages_);
}

// --- ActivityIndicator ----------------------------------------------------------------------------------------

ActivityIndicator::ActivityIndicator() { setHidden(true); }

void ActivityIndicator::startAnimating() {
  animating_ = true;
  if (hidesWhenStopped_) setHidden(false);
}

void ActivityIndicator::stopAnimating() {
  animating_ = false;
  if (hidesWhenStopped_) setHidden(true);
}

void ActivityIndicator::setHidesWhenStopped(bool hides) {
  hidesWhenStopped_ = hides;
  if (hides && !animating_) setHidden(true);
}

Size ActivityIndicator::sizeThatFits(const Size&) const {
  if (fixedSize()) return *fixedSize();
  double side = style_ == ActivityIndicatorStyle::Large ? 37 : 20;
  return Size{side, side};
}

}  // namespace platform
