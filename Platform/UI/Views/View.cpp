#include "UI/Views/View.h"

#include <algorithm>

#include "Foundation/Errors/Log.h"
#include "UI/Animation/ViewAnimation.h"
#include "UI/Layers/Layer.h"
#include "UI/Screens/ViewController.h"
#include "UI/Views/LayoutConstraint.h"
#include "UI/Views/Retained.h"
#include "UI/Views/Window.h"

namespace platform {

VD_REGISTER_CLASS(View, Object);

View::View() = default;

View::View(const Rect& frame) : frame_(frame), bounds_(Point{}, frame.size) {}

const Ref<Layer>& View::layer() {
  if (!layer_) {
    layer_ = std::make_shared<Layer>();
    layer_->setFrame(frame_);
  }
  return layer_;
}

View::~View() {
  for (auto& v : subviews_)
    if (v->superview_ == this) v->superview_ = nullptr;
}

void View::setFrame(const Rect& frame) {
  Size oldSize = bounds_.size;
  frame_ = frame;
  bounds_.size = frame.size;
  if (!(oldSize == frame.size)) {
    needsLayout_ = true;
    boundsSizeDidChange(oldSize);
    autoresizeSubviews(oldSize);
  }
}

void View::setBounds(const Rect& bounds) {
  Size oldSize = bounds_.size;
  bounds_ = bounds;
  frame_.size = bounds.size;
  if (!(oldSize == bounds.size)) {
    needsLayout_ = true;
    boundsSizeDidChange(oldSize);
    autoresizeSubviews(oldSize);
  }
}

void View::setCenter(Point center) {
  setFrame(Rect(center.x - frame_.width() / 2, center.y - frame_.height() / 2, frame_.width(), frame_.height()));
}

void View::setLayoutMargins(const EdgeInsets& margins) {
  layoutMargins_ = margins;
  needsLayout_ = true;
}

void View::autoresizeSubviews(const Size& oldSize) {
  double dw = bounds_.width() - oldSize.width;
  double dh = bounds_.height() - oldSize.height;
  auto children = subviews_;
  for (auto& child : children) {
    unsigned mask = child->autoresizingMask_;
    if (mask == Autoresizing::kNone) continue;
    Rect f = child->frame_;
    int horizontal = ((mask & Autoresizing::kFlexibleLeftMargin) ? 1 : 0) +
                     ((mask & Autoresizing::kFlexibleWidth) ? 1 : 0) +
                     ((mask & Autoresizing::kFlexibleRightMargin) ? 1 : 0);
    if (horizontal > 0 && dw != 0) {
      double share = dw / horizontal;
      if (mask & Autoresizing::kFlexibleLeftMargin) f.origin.x += share;
      if (mask & Autoresizing::kFlexibleWidth) f.size.width = std::max(0.0, f.size.width + share);
    }
    int vertical = ((mask & Autoresizing::kFlexibleTopMargin) ? 1 : 0) +
                   ((mask & Autoresizing::kFlexibleHeight) ? 1 : 0) +
                   ((mask & Autoresizing::kFlexibleBottomMargin) ? 1 : 0);
    if (vertical > 0 && dh != 0) {
      double share = dh / vertical;
      if (mask & Autoresizing::kFlexibleTopMargin) f.origin.y += share;
      if (mask & Autoresizing::kFlexibleHeight) f.size.height = std::max(0.0, f.size.height + share);
    }
    child->setFrame(f);
  }
}

void View::setHidden(bool hidden) {
  if (hidden_ == hidden) return;
  hidden_ = hidden;
  if (auto parent = superview()) parent->setNeedsLayout();
}

void View::setAlpha(double alpha) { alpha_ = std::clamp(alpha, 0.0, 1.0); }

bool View::isVisibleInHierarchy() const {
  for (const View* v = this; v; v = v->superview_) {
    if (v->hidden_ || v->alpha_ <= 0.01) return false;
  }
  return true;
}

bool View::isInteractiveInHierarchy() const {
  for (const View* v = this; v; v = v->superview_) {
    if (v->hidden_ || v->alpha_ <= 0.01 || !v->userInteractionEnabled_) return false;
  }
  return true;
}

Ref<Window> View::window() const {
  if (auto w = window_.lock()) return w;
  return selfAsWindow();
}

bool View::isDescendantOf(const View& ancestor) const {
  for (const View* v = this; v; v = v->superview_) {
    if (v == &ancestor) return true;
  }
  return false;
}

void View::detachFromSuperview() {
  View* parent = superview_;
  if (!parent) return;
  auto& list = parent->subviews_;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<View>& v) { return v.get() == this; }), list.end());
  superview_ = nullptr;
  parent->needsLayout_ = true;
}

void View::attach(const Ref<View>& view, size_t index) {
  if (!view || view.get() == this) return;
  if (isDescendantOf(*view)) {
    assertionFailure("View: cannot add " + view->className() + " inside its own subtree");
    return;
  }
  Ref<View> keep = view;  // may be held only by its old superview
  Ref<Window> oldWindow = view->window_.lock();
  view->detachFromSuperview();
  index = std::min(index, subviews_.size());
  subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
  view->superview_ = this;  // a plain back pointer: also right while this view is being constructed
  needsLayout_ = true;
  view->didMoveToSuperview();
  Ref<Window> newWindow = window();
  if (oldWindow != newWindow) view->setWindowRecursively(newWindow);
}

void View::addSubview(const Ref<View>& view) { attach(view, subviews_.size()); }

void View::insertSubview(const Ref<View>& view, size_t index) {
  if (view && view->superview_ == this) {
    // Index counts the subviews without the moved one.
    Ref<View> keep = view;
    view->detachFromSuperview();
  }
  attach(view, index);
}

void View::insertSubviewAbove(const Ref<View>& view, const Ref<View>& sibling) {
  if (view && view->superview_ == this) view->detachFromSuperview();
  auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
  attach(view, it == subviews_.end() ? subviews_.size() : static_cast<size_t>(it - subviews_.begin()) + 1);
}

void View::insertSubviewBelow(const Ref<View>& view, const Ref<View>& sibling) {
  if (view && view->superview_ == this) view->detachFromSuperview();
  auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
  attach(view, it == subviews_.end() ? 0 : static_cast<size_t>(it - subviews_.begin()));
}

void View::removeFromSuperview() {
  if (!superview_) return;
  Ref<View> keep = std::static_pointer_cast<View>(weak_from_this().lock());
  bool hadWindow = !window_.expired();
  detachFromSuperview();
  didMoveToSuperview();
  if (hadWindow) setWindowRecursively({});
}

void View::bringSubviewToFront(const Ref<View>& view) {
  auto it = std::find(subviews_.begin(), subviews_.end(), view);
  if (it == subviews_.end()) return;
  Ref<View> keep = *it;
  subviews_.erase(it);
  subviews_.push_back(keep);
}

void View::sendSubviewToBack(const Ref<View>& view) {
  auto it = std::find(subviews_.begin(), subviews_.end(), view);
  if (it == subviews_.end()) return;
  Ref<View> keep = *it;
  subviews_.erase(it);
  subviews_.insert(subviews_.begin(), keep);
}

void View::setWindowRecursively(const Weak<Window>& window) {
  std::vector<Ref<View>> moved;
  std::vector<Ref<View>> endedResponders;
  forEachInTree([&](View& v) {
    auto old = v.window_.lock();
    if (old && old->firstResponder_.lock().get() == &v) {
      old->firstResponder_.reset();
      endedResponders.push_back(retained<View>(&v));
    }
    v.window_ = window;
    moved.push_back(retained<View>(&v));
    return true;
  });
  for (auto& v : endedResponders) {
    if (v) v->firstResponderEndedByRemoval();
  }
  for (auto& v : moved) {
    if (v) v->didMoveToWindow();
  }
}

bool View::isFirstResponder() const {
  auto w = window();
  return w && w->firstResponder_.lock().get() == this;
}

bool View::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  if (!canBecomeFirstResponder()) return false;
  auto w = window();
  if (!w) return false;
  if (auto current = w->firstResponder_.lock()) {
    if (!current->resignFirstResponder()) return false;
  }
  w->firstResponder_ = std::static_pointer_cast<View>(weak_from_this().lock());
  return true;
}

bool View::resignFirstResponder() {
  auto w = window();
  if (w && w->firstResponder_.lock().get() == this) w->firstResponder_.reset();
  return true;
}

void View::forEachInTree(const std::function<bool(View&)>& visit) {
  if (!visit(*this)) return;
  auto children = subviews_;
  for (auto& child : children) child->forEachInTree(visit);
}

Ref<View> View::viewWithTag(int tag) {
  Ref<View> found;
  forEachInTree([&](View& v) {
    if (!found && v.tag_ == tag) found = retained<View>(&v);
    return !found;
  });
  return found;
}

Ref<View> View::findByAccessibilityIdentifier(const std::string& identifier) {
  if (identifier.empty()) return nullptr;
  Ref<View> found;
  forEachInTree([&](View& v) {
    if (!found && v.accessibilityIdentifier_ == identifier) found = retained<View>(&v);
    return !found;
  });
  return found;
}

void View::layoutIfNeeded() {
  if (needsLayout_) {
    needsLayout_ = false;
    auto owner = owner_.lock();
    if (owner) owner->viewWillLayoutSubviews();
    layoutSubviews();
    if (owner) owner->viewDidLayoutSubviews();
  }
  auto children = subviews_;
  for (auto& child : children) child->layoutIfNeeded();
}

Size View::sizeThatFits(const Size&) const { return fixedSize_ ? *fixedSize_ : bounds_.size; }

void View::sizeToFit() { setFrame(Rect(frame_.origin, sizeThatFits(Size{kUnlimited, kUnlimited}))); }

void View::setFixedSize(std::optional<Size> size) {
  fixedSize_ = size;
  if (auto parent = superview()) parent->setNeedsLayout();
}

void View::addConstraint(const Ref<LayoutConstraint>& constraint) {
  if (!constraint) return;
  if (std::find(constraints_.begin(), constraints_.end(), constraint) != constraints_.end()) return;
  constraints_.push_back(constraint);
  needsLayout_ = true;
}

void View::addConstraints(const std::vector<Ref<LayoutConstraint>>& constraints) {
  for (auto& c : constraints) addConstraint(c);
}

void View::removeConstraint(const LayoutConstraint* constraint) {
  std::erase_if(constraints_, [&](const Ref<LayoutConstraint>& c) { return c.get() == constraint; });
  needsLayout_ = true;
}

Ref<LayoutConstraint> View::constraintWithIdentifier(const std::string& identifier) const {
  for (auto& c : constraints_) {
    if (c->identifier() == identifier) return c;
  }
  return nullptr;
}

void View::addGestureRecognizer(const Ref<GestureRecognizer>& recognizer) {
  if (!recognizer) return;
  if (std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), recognizer) != gestureRecognizers_.end())
    return;
  gestureRecognizers_.push_back(recognizer);
}

void View::removeGestureRecognizer(const GestureRecognizer* recognizer) {
  std::erase_if(gestureRecognizers_, [&](const Ref<GestureRecognizer>& r) { return r.get() == recognizer; });
}

}  // namespace platform
