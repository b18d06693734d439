#include "VDCheckout/Common/Utils/VDCheckoutCommonTimer.h"

VD_REGISTER_CLASS(VDCheckoutCommonTimer, Object);

platform::Ref<VDCheckoutCommonTimer> VDCheckoutCommonTimer::newTimerWithTimeRepeats(platform::TimeInterval time,
                                                                                    bool repeats, Block block) {
  return std::make_shared<VDCheckoutCommonTimer>(time, repeats ? 0 : 1, std::move(block));
}

platform::Ref<VDCheckoutCommonTimer> VDCheckoutCommonTimer::newTimerWithTimeRepeatTimes(platform::TimeInterval time,
                                                                                        uint64_t repeatTimes,
                                                                                        Block block) {
  return std::make_shared<VDCheckoutCommonTimer>(time, repeatTimes, std::move(block));
}

void VDCheckoutCommonTimer::startTimer() {
  stopTimer();
  repeatCounter_ = 0;
  auto self = this->self<VDCheckoutCommonTimer>();  // the scheduled timer holds its object
  timer_ = platform::MainLoop::main().scheduleTimer(timerScheduleTime_, true, [self] { self->timerDispatched(); });
}

void VDCheckoutCommonTimer::stopTimer() {
  if (!timer_) return;
  platform::MainLoop::main().cancelTimer(timer_);
  timer_ = 0;
}

void VDCheckoutCommonTimer::timerDispatched() {
  auto keep = this->self<VDCheckoutCommonTimer>();  // stopTimer below drops the timer's hold
  if (timerBlock_) timerBlock_(*this);
  ++repeatCounter_;
  if (repeatTimes_ != 0 && repeatCounter_ >= repeatTimes_) stopTimer();
}
