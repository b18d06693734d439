#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Foundation/Threads/MainLoop.h"
#include "VDCheckout/Common/Utils/VDCheckoutCommonObjectPool.h"
#include "VDCheckout/Common/Utils/VDCheckoutCommonSimultaneousStepExecutor.h"
#include "VDCheckout/Common/Utils/VDCheckoutCommonTimer.h"

using Executor = VDCheckoutCommonSimultaneousStepExecutor;

namespace {

TEST(CheckoutStepExecutor, NoStepsCompletesAtOnce) {
  int completions = 0;
  auto executor = std::make_shared<Executor>(std::vector<Executor::Step>{}, [&] { ++completions; });
  executor->startStepsExecution();
  EXPECT_EQ(completions, 1);
}

TEST(CheckoutStepExecutor, ASecondReportOfAStepCountsNothing) {
  int completions = 0;
  std::vector<Executor::Done> reports;
  auto keep = [&](Executor::Done done) { reports.push_back(done); };
  auto executor = std::make_shared<Executor>(std::vector<Executor::Step>{keep, keep, keep}, [&] { ++completions; });
  executor->startStepsExecution();
  reports[0]();
  reports[0]();  // the first step reports twice
  reports[1]();
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(executor->notFinishedStepsCount(), 1u);
  reports[2]();
  EXPECT_EQ(completions, 1);
  reports[2]();
  EXPECT_EQ(completions, 1);
}

TEST(CheckoutStepExecutor, ReportsFromOtherThreadsAndFromInsideTheStart) {
  std::atomic<int> completions = 0;
  std::vector<std::thread> threads;
  std::vector<Executor::Step> steps = {
      [](Executor::Done done) { done(); },  // reports while the later steps are still being started
      [&](Executor::Done done) { threads.emplace_back(done); },
      [&](Executor::Done done) { threads.emplace_back(done); },
  };
  auto executor = std::make_shared<Executor>(steps, [&] { ++completions; });
  executor->startStepsExecution();
  for (auto& t : threads) t.join();
  EXPECT_EQ(completions, 1);
}

TEST(CheckoutTimer, OneShotAndCountedTimersOnTheVirtualClock) {
  auto& loop = platform::MainLoop::main();
  int once = 0, counted = 0;
  auto oneShot = VDCheckoutCommonTimer::newTimerWithTimeRepeats(2, false, [&](VDCheckoutCommonTimer&) { ++once; });
  auto three = VDCheckoutCommonTimer::newTimerWithTimeRepeatTimes(2, 3, [&](VDCheckoutCommonTimer&) { ++counted; });
  oneShot->startTimer();
  three->startTimer();
  loop.advanceBy(1.9);
  EXPECT_EQ(once, 0);
  loop.advanceBy(0.1);
  EXPECT_EQ(once, 1);
  EXPECT_FALSE(oneShot->isRunning());
  loop.advanceBy(10);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(counted, 3);
  EXPECT_EQ(three->timerRepeatCount(), 3u);
  EXPECT_FALSE(three->isRunning());
}

TEST(CheckoutTimer, AnUnlimitedTimerLivesUntilStopped) {
  int fired = 0;
  platform::Weak<VDCheckoutCommonTimer> weak;
  {
    auto timer = VDCheckoutCommonTimer::newTimerWithTimeRepeats(1, true, [&](VDCheckoutCommonTimer& t) {
      if (++fired == 4) t.stopTimer();
    });
    weak = timer;
    timer->startTimer();
  }
  platform::MainLoop::main().advanceBy(10);
  EXPECT_EQ(fired, 4);
  EXPECT_TRUE(weak.expired());

  auto never = VDCheckoutCommonTimer::newTimerWithTimeRepeats(1, false, {});
  never->stopTimer();  // never started: nothing
  EXPECT_FALSE(never->isRunning());
}

TEST(CheckoutObjectPool, FirstInFirstOutWithoutDuplicates) {
  VDCheckoutCommonObjectPool empty(std::make_shared<VDCheckoutCommonObjectAllocator>());
  EXPECT_EQ(empty.dequeueObject(), nullptr);

  struct Allocator : VDCheckoutCommonObjectAllocator {
    platform::Ref<platform::Object> allocateObject() override { return std::make_shared<platform::Object>(); }
  };
  VDCheckoutCommonObjectPool pool(std::make_shared<Allocator>());
  auto first = pool.dequeueObject();
  auto second = pool.dequeueObject();
  ASSERT_TRUE(first && second);
  pool.returnObject(first);
  pool.returnObject(first);
  pool.returnObject(second);
  EXPECT_EQ(pool.count(), 2u);
  EXPECT_EQ(pool.dequeueObject(), first);
  EXPECT_EQ(pool.dequeueObject(), second);
}

}  // namespace
