#include "UI/Gestures/GestureSimulation.h"

#include "UI/Gestures/LongPressGestureRecognizer.h"
#include "UI/Gestures/PanGestureRecognizer.h"
#include "UI/Gestures/SwipeGestureRecognizer.h"
#include "UI/Gestures/TapGestureRecognizer.h"
#include "UI/Views/View.h"

namespace platform {
namespace {

// The recognizers of type R on `view` and its ancestors that `match`, nearest first; each learns its view.
template <class R, class Match>
std::vector<Ref<R>> candidates(const Ref<View>& view, Match match) {
  std::vector<Ref<R>> found;
  for (auto v = view; v; v = v->superview()) {
    auto recognizers = v->gestureRecognizers();
    for (auto& g : recognizers) {
      auto r = std::dynamic_pointer_cast<R>(g);
      if (!r || !match(*r)) continue;
      if (!r->view()) r->setView(v);
      found.push_back(std::move(r));
    }
  }
  return found;
}

template <class R, class Fire>
int compete(const std::vector<Ref<R>>& recognizers, Fire fire) {
  Ref<R> winner;
  int count = 0;
  for (auto& r : recognizers) {
    if (winner && !winner->canRecognizeSimultaneouslyWith(*r)) continue;
    if (!fire(*r)) continue;
    if (!winner) winner = r;
    ++count;
  }
  return count;
}

}  // namespace

int simulateTap(const Ref<View>& view, int numberOfTaps) {
  auto found = candidates<TapGestureRecognizer>(
      view, [&](TapGestureRecognizer& r) { return r.numberOfTapsRequired() == numberOfTaps; });
  return compete(found, [](TapGestureRecognizer& r) { return r.simulateTap(); });
}

int simulateSwipe(const Ref<View>& view, unsigned direction) {
  auto found = candidates<SwipeGestureRecognizer>(
      view, [&](SwipeGestureRecognizer& r) { return (r.direction() & direction) != 0; });
  return compete(found, [&](SwipeGestureRecognizer& r) { return r.simulateSwipe(direction); });
}

int simulateLongPress(const Ref<View>& view, TimeInterval duration) {
  auto found = candidates<LongPressGestureRecognizer>(view, [](LongPressGestureRecognizer&) { return true; });
  return compete(found, [&](LongPressGestureRecognizer& r) { return r.simulateLongPress(duration); });
}

int simulatePan(const Ref<View>& view, const std::vector<Point>& translations, TimeInterval stepDuration) {
  auto found = candidates<PanGestureRecognizer>(view, [](PanGestureRecognizer&) { return true; });
  return compete(found, [&](PanGestureRecognizer& r) { return r.simulatePan(translations, stepDuration); });
}

}  // namespace platform
