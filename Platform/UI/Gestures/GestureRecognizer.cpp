#include "UI/Gestures/GestureRecognizer.h"

#include "UI/Views/View.h"

namespace platform {

const char* toString(GestureRecognizerState state) {
  switch (state) {
    case GestureRecognizerState::Possible:
      return "possible";
    case GestureRecognizerState::Began:
      return "began";
    case GestureRecognizerState::Changed:
      return "changed";
    case GestureRecognizerState::Ended:
      return "ended";
    case GestureRecognizerState::Cancelled:
      return "cancelled";
    case GestureRecognizerState::Failed:
      return "failed";
  }
  return "unknown";
}

GestureRecognizer::GestureRecognizer(Action action) { addAction(std::move(action)); }

void GestureRecognizer::addAction(Action action) {
  if (action) actions_.push_back(std::move(action));
}

void GestureRecognizer::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!enabled) cancel();
}

void GestureRecognizer::attachTo(const Ref<View>& view) {
  if (!view) return;
  if (auto old = this->view(); old && old != view) old->removeGestureRecognizer(this);
  view_ = view;
  view->addGestureRecognizer(self<GestureRecognizer>());
}

void GestureRecognizer::detach() {
  if (auto v = view()) v->removeGestureRecognizer(this);
  view_.reset();
}

bool GestureRecognizer::canBegin() {
  if (!enabled_) return false;
  if (auto v = view(); v && !v->isInteractiveInHierarchy()) return false;
  if (auto d = delegate(); d && !d->gestureRecognizerShouldBegin(*this)) return false;
  return true;
}

void GestureRecognizer::cancel() {
  if (isInProgress()) setState(GestureRecognizerState::Cancelled);
}

bool GestureRecognizer::canRecognizeSimultaneouslyWith(GestureRecognizer& other) {
  if (auto d = delegate(); d && d->shouldRecognizeSimultaneously(*this, other)) return true;
  if (auto d = other.delegate(); d && d->shouldRecognizeSimultaneously(other, *this)) return true;
  return false;
}

bool GestureRecognizer::beginGesture(std::optional<Point> location) {
  state_ = GestureRecognizerState::Possible;
  if (location) {
    location_ = *location;
  } else if (auto v = view()) {
    location_ = Point{v->bounds().width() / 2, v->bounds().height() / 2};
  } else {
    location_ = Point{};
  }
  if (!canBegin()) {
    state_ = GestureRecognizerState::Failed;
    return false;
  }
  return true;
}

void GestureRecognizer::setState(GestureRecognizerState state) {
  state_ = state;
  if (state == GestureRecognizerState::Failed || state == GestureRecognizerState::Possible) return;
  auto keepAlive = self<GestureRecognizer>();
  auto actions = actions_;  // an action may add or remove actions
  for (auto& action : actions) action(*this);
}

VD_REGISTER_ABSTRACT_CLASS(GestureRecognizer, Object);

}  // namespace platform
