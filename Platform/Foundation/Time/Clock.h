#pragma once
// One clock for "now", timers and delays. Real by default; tests switch it to a virtual clock that moves
// only when they advance it (MainLoop::advanceBy), so nothing in a test ever sleeps.

#include <chrono>

namespace platform {

using Date = std::chrono::system_clock::time_point;
// A span of time in seconds.
using TimeInterval = double;

Date dateFromTimeIntervalSince1970(TimeInterval seconds);
TimeInterval timeIntervalSince1970(Date date);
// Seconds from `from` to `to` (negative when `to` is earlier).
TimeInterval timeIntervalBetween(Date from, Date to);
Date dateByAdding(Date date, TimeInterval seconds);

class Clock {
 public:
  static Date now();
  static bool isVirtual();
  // Switches to a virtual clock that reads `start` until it is moved.
  static void useVirtual(Date start);
  static void useReal();
  // Moves the virtual clock (no effect on the real one). Timers fire only when the main loop runs.
  static void setVirtualNow(Date date);
};

}  // namespace platform
