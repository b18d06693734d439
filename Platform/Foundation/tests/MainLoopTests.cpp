#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Foundation/Threads/MainLoop.h"
#include "Testing/Fixture.h"

using platform::Clock;
using platform::MainLoop;

TEST(MainLoopTest, RunsPostedTasksInOrderIncludingOnesPostedWhileRunning) {
  std::vector<int> seen;
  auto& loop = MainLoop::main();
  loop.post([&] {
    seen.push_back(1);
    loop.post([&] { seen.push_back(3); });
  });
  loop.post([&] { seen.push_back(2); });
  EXPECT_EQ(loop.runUntilIdle(), 3u);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(MainLoopTest, TimersFollowTheVirtualClockInTimeOrder) {
  std::vector<std::string> seen;
  auto& loop = MainLoop::main();
  loop.postAfter(2.0, [&] { seen.push_back("b@" + std::to_string(int(platform::timeIntervalBetween(platform::testing::kStartDate, Clock::now())))); });
  loop.postAfter(1.0, [&] {
    seen.push_back("a");
    // A timer scheduled by a timer still fires within the same advance.
    loop.postAfter(0.5, [&] { seen.push_back("a2"); });
  });
  loop.runUntilIdle();
  EXPECT_TRUE(seen.empty());
  loop.advanceBy(0.999);
  EXPECT_TRUE(seen.empty());
  loop.advanceBy(1.5);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "a2", "b@2"}));
  EXPECT_EQ(loop.scheduledTimerCount(), 0u);
}

TEST(MainLoopTest, RepeatingTimerFiresEachIntervalUntilCancelled) {
  int fired = 0;
  auto& loop = MainLoop::main();
  auto id = loop.scheduleTimer(10, true, [&] { ++fired; });
  loop.advanceBy(35);
  EXPECT_EQ(fired, 3);
  loop.cancelTimer(id);
  EXPECT_FALSE(loop.isTimerScheduled(id));
  loop.advanceBy(100);
  EXPECT_EQ(fired, 3);
  loop.cancelTimer(id);  // twice is harmless
}

TEST(MainLoopTest, PostsFromOtherThreadsAreRunAndRunUntilWaitsForThem) {
  std::atomic<int> count{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&] {
      for (int j = 0; j < 100; ++j) platform::dispatchAsyncMain([&] {
          EXPECT_TRUE(MainLoop::isMainThread());
          ++count;
        });
    });
  EXPECT_TRUE(MainLoop::main().runUntil([&] { return count == 800; }, 10));
  for (auto& t : threads) t.join();
  ASSERT_TRUE(MainLoop::main().runUntilQuiet(10));
  EXPECT_EQ(count, 800);  // each post ran once
}

TEST(MainLoopTest, RunReturnsAfterQuit) {
  auto& loop = MainLoop::main();
  int ran = 0;
  loop.post([&] { ++ran; });
  loop.post([&] { loop.quit(); });
  loop.run();
  EXPECT_EQ(ran, 1);
}

TEST(MainLoopTest, ResetDropsPendingWork) {
  auto& loop = MainLoop::main();
  bool ran = false;
  loop.post([&] { ran = true; });
  loop.postAfter(1, [&] { ran = true; });
  loop.reset();
  loop.advanceBy(5);
  EXPECT_FALSE(ran);
}
