#pragma once
// Gestures on a view, as a user makes them: the matching recognizers of the view and of its ancestors
// (nearest first) compete for the gesture. The first that can begin recognizes it; each later one also
// does only when it may recognize simultaneously with that first one (either delegate says so). Each
// answers how many recognizers recognized the gesture (0: nothing happened).

#include <vector>

#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"
#include "UI/Views/Geometry.h"

namespace platform {

class View;

// Tap recognizers that require exactly `numberOfTaps`.
int simulateTap(const Ref<View>& view, int numberOfTaps = 1);
// Swipe recognizers that accept `direction` (one SwipeDirection value).
int simulateSwipe(const Ref<View>& view, unsigned direction);
int simulateLongPress(const Ref<View>& view, TimeInterval duration = 1);
int simulatePan(const Ref<View>& view, const std::vector<Point>& translations, TimeInterval stepDuration = 0.1);

}  // namespace platform
