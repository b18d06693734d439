#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/DispatchQueue.h"
#include "Foundation/Threads/OperationQueue.h"

using platform::DispatchQueue;

namespace {
// Keeps a worker busy long enough for others to overlap with it.
void busyWork() {
  std::atomic<int> k{0};
  while (k.fetch_add(1) < 20000) {
  }
}
}  // namespace

TEST(DispatchQueueTest, SerialQueueRunsTasksOneAtATimeInOrder) {
  auto q = DispatchQueue::create("serial");
  std::vector<int> order;
  std::atomic<int> concurrent{0}, maxConcurrent{0};
  for (int i = 0; i < 200; ++i)
    q->async([&, i] {
      int now = ++concurrent;
      maxConcurrent = std::max(maxConcurrent.load(), now);
      order.push_back(i);
      --concurrent;
    });
  q->sync([] {});
  ASSERT_EQ(order.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(order[i], i);
  EXPECT_EQ(maxConcurrent, 1);
}

TEST(DispatchQueueTest, ConcurrentQueueHonoursWidthAndBarriers) {
  auto q = DispatchQueue::create("wide", DispatchQueue::Kind::Concurrent, 4);
  std::atomic<int> running{0}, maxRunning{0}, before{0};
  bool barrierSawAllBefore = false, barrierRanAlone = false;
  for (int i = 0; i < 40; ++i)
    q->async([&] {
      int now = ++running;
      maxRunning = std::max(maxRunning.load(), now);
      busyWork();
      ++before;
      --running;
    });
  q->barrierAsync([&] {
    barrierSawAllBefore = before == 40;
    barrierRanAlone = running == 0;
  });
  std::atomic<int> after{0};
  for (int i = 0; i < 10; ++i) q->async([&] { ++after; });
  q->barrierSync([] {});
  EXPECT_TRUE(barrierSawAllBefore);
  EXPECT_TRUE(barrierRanAlone);
  EXPECT_LE(maxRunning, 4);
  EXPECT_EQ(after, 10);
}

TEST(DispatchQueueTest, IsCurrentOnlyInsideItsTasks) {
  auto q = DispatchQueue::create("current");
  bool inside = false;
  q->sync([&] { inside = q->isCurrent(); });
  EXPECT_TRUE(inside);
  EXPECT_FALSE(q->isCurrent());
}

TEST(DispatchQueueTest, AfterFollowsThePlatformClock) {
  auto q = DispatchQueue::create("later");
  std::atomic<bool> ran{false};
  q->after(5, [&] { ran = true; });
  platform::MainLoop::main().advanceBy(4);
  q->sync([] {});
  EXPECT_FALSE(ran);
  platform::MainLoop::main().advanceBy(1);
  q->sync([] {});
  EXPECT_TRUE(ran);
}

TEST(DispatchQueueTest, OnceRunsExactlyOnceAcrossThreads) {
  platform::OnceFlag flag;
  std::atomic<int> calls{0};
  auto q = DispatchQueue::create("once", DispatchQueue::Kind::Concurrent, 8);
  for (int i = 0; i < 50; ++i) q->async([&] { platform::dispatchOnce(flag, [&] { ++calls; }); });
  q->barrierSync([] {});
  EXPECT_EQ(calls, 1);
}

TEST(OperationQueueTest, CancelAllSkipsOperationsThatHaveNotStarted) {
  platform::OperationQueue queue("ops", 1);
  std::mutex gate;
  gate.lock();
  std::atomic<int> ran{0};
  std::atomic<bool> started{false};
  queue.addOperation([&] {
    started = true;
    std::lock_guard hold(gate);  // keeps the queue busy until the test releases it
    ++ran;
  });
  std::vector<platform::Ref<platform::Operation>> later;
  for (int i = 0; i < 5; ++i) later.push_back(queue.addOperation([&] { ++ran; }));
  while (!started) std::this_thread::yield();
  queue.cancelAllOperations();
  gate.unlock();
  queue.waitUntilAllOperationsAreFinished();
  EXPECT_EQ(ran, 1);
  for (auto& op : later) {
    EXPECT_TRUE(op->isCancelled());
    EXPECT_TRUE(op->isFinished());
  }
  EXPECT_EQ(queue.operationCount(), 0u);
}

TEST(OperationQueueTest, WidthBoundsConcurrency) {
  platform::OperationQueue queue("ops", 3);
  std::atomic<int> running{0}, maxRunning{0};
  for (int i = 0; i < 30; ++i)
    queue.addOperation([&] {
      int now = ++running;
      maxRunning = std::max(maxRunning.load(), now);
      busyWork();
      --running;
    });
  queue.waitUntilAllOperationsAreFinished();
  EXPECT_LE(maxRunning, 3);
  EXPECT_GE(maxRunning, 1);
}

TEST(DispatchQueueTest, WaitUntilAllIdleWaitsForWorkOnEveryQueue) {
  auto q = DispatchQueue::create("pending write");
  std::mutex gate;
  gate.lock();
  std::atomic<bool> written{false};
  q->async([&] {
    std::lock_guard hold(gate);
    written = true;
  });
  EXPECT_FALSE(DispatchQueue::waitUntilAllIdle(0.02));
  gate.unlock();
  EXPECT_TRUE(DispatchQueue::waitUntilAllIdle(10));
  EXPECT_TRUE(written);
}

TEST(DispatchQueueTest, SyncFromItsOwnSerialQueueIsAFailedAssertionNotADeadlock) {
  auto q = DispatchQueue::create("self-sync");
  std::vector<std::string> ran;
  q->sync([&] {
    ran.push_back("outer");
    q->sync([&] { ran.push_back("inner"); });
    q->barrierSync([&] { ran.push_back("barrier"); });
  });
  EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner", "barrier"}));
  auto failed = platform::failedAssertions();
  ASSERT_EQ(failed.size(), 2u);
  EXPECT_NE(failed[0].find("\"self-sync\""), std::string::npos) << failed[0];

  // A concurrent queue may run a plain sync from its own task.
  platform::clearFailedAssertions();
  auto wide = DispatchQueue::create("wide", DispatchQueue::Kind::Concurrent, 4);
  bool inner = false;
  wide->sync([&] { wide->sync([&] { inner = true; }); });
  EXPECT_TRUE(inner);
  EXPECT_TRUE(platform::failedAssertions().empty());
}

TEST(ThreadAssertionsTest, NameTheCallerWhenCalledFromTheWrongThread) {
  auto q = DispatchQueue::create("owner");
  platform::assertOnMainLoop();
  q->sync([&] { platform::assertOnQueue(*q); });
  EXPECT_TRUE(platform::failedAssertions().empty());

  q->sync([] { platform::assertOnMainLoop(); });
  platform::assertOnQueue(*q);
  auto failed = platform::failedAssertions();
  ASSERT_EQ(failed.size(), 2u);
  EXPECT_NE(failed[0].find("main loop"), std::string::npos) << failed[0];
  EXPECT_NE(failed[1].find("\"owner\""), std::string::npos) << failed[1];
  EXPECT_NE(failed[1].find("TestBody (QueueTests.cpp:"), std::string::npos) << failed[1];
}
