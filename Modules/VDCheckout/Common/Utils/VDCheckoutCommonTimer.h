#pragma once
// A repeating timer on the main loop's clock with a callback and a repeat limit.
//
//   auto timer = VDCheckoutCommonTimer::newTimerWithTimeRepeats(0.5, false, [](VDCheckoutCommonTimer&) { search(); });
//   timer->startTimer();  // fires once, 0.5 s later on the platform clock
//
// Each firing runs the block with the timer, counts, and stops the timer once the count reaches
// repeatTimes (0: no limit). While scheduled the timer keeps itself alive, so an unlimited timer lives until
// stopTimer. Starting again restarts the count. Main loop only.

#include <cstdint>
#include <functional>

#include "Foundation/Objects/Object.h"
#include "Foundation/Threads/MainLoop.h"

class VDCheckoutCommonTimer : public platform::Object {
  VD_OBJECT(VDCheckoutCommonTimer)

 public:
  using Block = std::function<void(VDCheckoutCommonTimer& timer)>;

  VDCheckoutCommonTimer() = default;
  VDCheckoutCommonTimer(platform::TimeInterval time, uint64_t repeatTimes, Block block)
      : timerScheduleTime_(time), repeatTimes_(repeatTimes), timerBlock_(std::move(block)) {}

  // Not started; repeatTimes 0 when repeating, else 1.
  static platform::Ref<VDCheckoutCommonTimer> newTimerWithTimeRepeats(platform::TimeInterval time, bool repeats,
                                                                      Block block);
  static platform::Ref<VDCheckoutCommonTimer> newTimerWithTimeRepeatTimes(platform::TimeInterval time,
                                                                          uint64_t repeatTimes, Block block);

  void startTimer();
  // Nothing when it is not running.
  void stopTimer();
  bool isRunning() const { return timer_ != 0; }
  uint64_t timerRepeatCount() const { return repeatCounter_; }
  uint64_t timerRepeatTimes() const { return repeatTimes_; }

 private:
  void timerDispatched();

  platform::TimerId timer_ = 0;
  platform::TimeInterval timerScheduleTime_ = 0;
  uint64_t repeatTimes_ = 0;
  Block timerBlock_;
  uint64_t repeatCounter_ = 0;
};
