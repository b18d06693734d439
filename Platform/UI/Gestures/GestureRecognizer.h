#pragma once
// Gesture recognizers: a tap, swipe, pan or long press on a view turns into calls of the recognizer's
// actions, with the recognizer's state telling where the gesture is. There are no touches: tests and the
// program fire gestures, either on one recognizer (recognizer->simulateTap()) or on a view as a user would
// (simulateTap(view) in GestureSimulation.h: every matching recognizer of the view and its ancestors
// competes, and only one recognizes unless a delegate allows them to recognize together).
//
// Discrete gestures (tap, swipe) go straight to Ended ("recognized"); continuous ones (pan, long press)
// go Began, Changed..., Ended. A gesture that cannot begin (disabled recognizer, view hidden or not
// interactive, the delegate's shouldBegin answers false, wrong number of taps or direction) ends Failed
// without calling the actions. The state stays as the last gesture left it until the next one starts.
//
// Attach with view->addGestureRecognizer(recognizer) and, so that the recognizer knows its view before
// any view-level gesture, recognizer->attachTo(view) (which does both).

#include <functional>
#include <optional>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"
#include "UI/Views/Geometry.h"

namespace platform {

class View;
class GestureRecognizer;

enum class GestureRecognizerState { Possible, Began, Changed, Ended, Cancelled, Failed };
// A discrete gesture that happened.
inline constexpr GestureRecognizerState kGestureRecognized = GestureRecognizerState::Ended;

const char* toString(GestureRecognizerState state);

// Held weakly. Both calls have defaults: begin, and do not share a gesture.
class GestureRecognizerDelegate {
 public:
  virtual ~GestureRecognizerDelegate() = default;
  virtual bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) { return true; }
  virtual bool shouldRecognizeSimultaneously(GestureRecognizer& recognizer, GestureRecognizer& other) { return false; }
};

class GestureRecognizer : public Object {
  VD_OBJECT(GestureRecognizer)

 public:
  using Action = std::function<void(GestureRecognizer&)>;

  GestureRecognizer() = default;
  explicit GestureRecognizer(Action action);

  // Actions run in the order they were added, at every state change except to Failed.
  void addAction(Action action);
  // Calls `method` on `target` while the target is alive (held weakly).
  template <class T>
  void addTarget(const Ref<T>& target, void (T::*method)(GestureRecognizer&)) {
    Weak<T> weak = target;
    addAction([weak, method](GestureRecognizer& recognizer) {
      if (auto t = weak.lock()) ((*t).*method)(recognizer);
    });
  }
  void removeAllActions() { actions_.clear(); }
  size_t actionCount() const { return actions_.size(); }

  GestureRecognizerState state() const { return state_; }
  bool isEnabled() const { return enabled_; }
  // Disabling a gesture in progress cancels it.
  void setEnabled(bool enabled);
  bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
  void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }

  void setDelegate(Weak<GestureRecognizerDelegate> delegate) { delegate_ = std::move(delegate); }
  Ref<GestureRecognizerDelegate> delegate() const { return delegate_.lock(); }

  // The view the recognizer is attached to (nothing until attachTo, or a view-level gesture found it).
  Ref<View> view() const { return view_.lock(); }
  // Adds the recognizer to `view` and remembers the view.
  void attachTo(const Ref<View>& view);
  // Remembers the view only (for View::addGestureRecognizer).
  void setView(Weak<View> view) { view_ = std::move(view); }
  // Removes the recognizer from its view.
  void detach();

  // Where the gesture is, in the view's coordinates (the middle of the view unless the gesture says).
  Point locationInView() const { return location_; }

  // True when a gesture may begin now: enabled, the view (when known) shown and interactive, and the
  // delegate agrees. Asks the delegate.
  bool canBegin();
  // Cancels a gesture in progress (Began or Changed): the actions run with Cancelled.
  void cancel();
  // Whether this recognizer and `other` may recognize the same gesture (either delegate says yes).
  bool canRecognizeSimultaneouslyWith(GestureRecognizer& other);

 protected:
  // Starts a gesture: back to Possible, at `location` (or the view's middle). False (and Failed) when it
  // cannot begin.
  bool beginGesture(std::optional<Point> location);
  // Moves to `state` and runs the actions (not for Failed).
  void setState(GestureRecognizerState state);
  bool isInProgress() const {
    return state_ == GestureRecognizerState::Began || state_ == GestureRecognizerState::Changed;
  }

 private:
  std::vector<Action> actions_;
  GestureRecognizerState state_ = GestureRecognizerState::Possible;
  bool enabled_ = true;
  bool cancelsTouchesInView_ = true;
  Weak<GestureRecognizerDelegate> delegate_;
  Weak<View> view_;
  Point location_;
};

}  // namespace platform
