#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"

using platform::Notification;
using platform::NotificationCenter;
using platform::Object;
using platform::Ref;

namespace {

Ref<Object> makeObject() { return std::make_shared<Object>(); }

class NotificationCenterTest : public ::testing::Test {
 protected:
  Ref<NotificationCenter> center = std::make_shared<NotificationCenter>();
  std::vector<std::string> calls;

  // An observer that records "<tag>:<name>" for each callback.
  void record(const Ref<Object>& observer, const std::string& tag, const std::string& name,
              const Ref<Object>& sender = nullptr) {
    center->addObserver(
        observer, name, [this, tag](const Notification& n) { calls.push_back(tag + ":" + n.name); }, sender);
  }
};

TEST_F(NotificationCenterTest, CallsMatchingObserversInOrderWithTheNotification) {
  auto a = makeObject(), b = makeObject(), c = makeObject();
  record(a, "a", "Ping");
  record(b, "b", "");  // every name
  record(c, "c", "Pong");
  record(a, "a2", "Ping");

  auto sender = makeObject();
  boost::json::object seenInfo;
  Ref<Object> seenSender;
  center->addObserver(a, "Ping", [&](const Notification& n) {
    seenInfo = n.userInfo;
    seenSender = n.object;
  });
  center->postNotificationName("Ping", sender, {{"id", 7}});
  center->postNotificationName("Pong");
  center->postNotificationName("Other");

  EXPECT_EQ(calls, (std::vector<std::string>{"a:Ping", "b:Ping", "a2:Ping", "b:Pong", "c:Pong", "b:Other"}));
  EXPECT_EQ(seenInfo.at("id").as_int64(), 7);
  EXPECT_EQ(seenSender, sender);
}

TEST_F(NotificationCenterTest, SenderFilterMatchesOnlyThatSenderAndNeverAfterItIsGone) {
  auto observer = makeObject();
  auto sender = makeObject(), other = makeObject();
  record(observer, "filtered", "Ping", sender);
  record(observer, "any", "Ping");

  center->postNotificationName("Ping", sender);
  center->postNotificationName("Ping", other);
  center->postNotificationName("Ping");
  EXPECT_EQ(calls, (std::vector<std::string>{"filtered:Ping", "any:Ping", "any:Ping", "any:Ping"}));

  // Once the sender is gone, the filtered observation is dropped, whoever posts (even from the same address).
  const Object* oldAddress = sender.get();
  sender.reset();
  calls.clear();
  center->postNotificationName("Ping", other);
  EXPECT_EQ(calls, (std::vector<std::string>{"any:Ping"}));
  EXPECT_EQ(center->observationCount(), 1u);
  auto reused = makeObject();
  if (reused.get() == oldAddress) {
    calls.clear();
    center->postNotificationName("Ping", reused);
    EXPECT_EQ(calls, (std::vector<std::string>{"any:Ping"}));
  }
}

TEST_F(NotificationCenterTest, DeadObserversAreSkippedAndForgotten) {
  auto kept = makeObject();
  auto gone = makeObject();
  record(gone, "gone", "Ping");
  record(kept, "kept", "Ping");
  EXPECT_EQ(center->observationCount(), 2u);

  gone.reset();
  EXPECT_EQ(center->observationCount(), 1u);
  center->postNotificationName("Ping");
  EXPECT_EQ(calls, (std::vector<std::string>{"kept:Ping"}));
}

TEST_F(NotificationCenterTest, RemoveObserverByNameAndSender) {
  auto observer = makeObject(), sender = makeObject();
  record(observer, "ping-any", "Ping");
  record(observer, "ping-sender", "Ping", sender);
  record(observer, "pong", "Pong");

  center->removeObserver(observer.get(), "Ping", sender.get());
  center->postNotificationName("Ping", sender);
  center->postNotificationName("Pong");
  EXPECT_EQ(calls, (std::vector<std::string>{"ping-any:Ping", "pong:Pong"}));

  center->removeObserver(observer.get(), "", nullptr);  // every name, any sender
  EXPECT_EQ(center->observationCount(), 0u);
}

TEST_F(NotificationCenterTest, TokenObservationLastsUntilTheTokenIsRemoved) {
  int count = 0;
  std::weak_ptr<Object> weakToken;
  {
    auto token = center->addObserverForName("Ping", nullptr, [&](const Notification&) { ++count; });
    weakToken = token;
  }
  // The caller dropped the token; the centre keeps it.
  center->postNotificationName("Ping");
  EXPECT_EQ(count, 1);

  center->removeObserver(weakToken.lock().get());
  EXPECT_TRUE(weakToken.expired());
  center->postNotificationName("Ping");
  EXPECT_EQ(count, 1);
  EXPECT_EQ(center->observationCount(), 0u);
}

TEST_F(NotificationCenterTest, CallbacksMayChangeObserversDuringAPost) {
  auto first = makeObject(), victim = makeObject(), late = makeObject();
  center->addObserver(first, "Ping", [&](const Notification&) {
    calls.push_back("first");
    center->removeObserver(victim.get());  // not called in this post
    record(late, "late", "Ping");          // only from the next post
    center->removeObserver(first.get());   // itself
  });
  record(victim, "victim", "Ping");

  center->postNotificationName("Ping");
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  center->postNotificationName("Ping");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late:Ping"}));
}

TEST_F(NotificationCenterTest, CallbacksMayPostAgainAndObserversMayDieInTheirOwnCallback) {
  auto observer = makeObject();
  record(observer, "outer", "Outer");
  center->addObserver(observer, "Outer", [&](const Notification&) { center->postNotificationName("Inner"); });
  record(observer, "inner", "Inner");
  center->postNotificationName("Outer");
  EXPECT_EQ(calls, (std::vector<std::string>{"outer:Outer", "inner:Inner"}));

  // An observer whose callback drops the last outside reference to it finishes the call safely.
  auto mortal = makeObject();
  std::weak_ptr<Object> weakMortal = mortal;
  center->addObserver(mortal, "Die", [&](const Notification&) {
    mortal.reset();
    calls.push_back(weakMortal.expired() ? "dead-during-call" : "alive-during-call");
  });
  center->postNotificationName("Die");
  EXPECT_EQ(calls.back(), "alive-during-call");
  EXPECT_TRUE(weakMortal.expired());
}

// An object that stops observing when it is destroyed, as observers commonly do.
class SelfRemoving : public Object {
 public:
  explicit SelfRemoving(Ref<NotificationCenter> c) : center_(std::move(c)) {}
  ~SelfRemoving() override { center_->removeObserver(this); }

 private:
  Ref<NotificationCenter> center_;
};

TEST_F(NotificationCenterTest, ReleasingACallbackThatRemovesObserversDoesNotDeadlock) {
  auto observer = makeObject();
  {
    auto captured = std::make_shared<SelfRemoving>(center);
    center->addObserver(observer, "Ping", [captured](const Notification&) {});
  }
  // Removing the observation destroys the callback, whose capture calls back into the centre.
  center->removeObserver(observer.get());
  EXPECT_EQ(center->observationCount(), 0u);

  {
    auto captured = std::make_shared<SelfRemoving>(center);
    auto dying = makeObject();
    center->addObserver(dying, "Ping", [captured](const Notification&) {});
    // The observer dies; the next post prunes the observation and with it the capture.
  }
  center->postNotificationName("Ping");
  EXPECT_EQ(center->observationCount(), 0u);
}

TEST_F(NotificationCenterTest, PostsAndChangesFromManyThreads) {
  auto steady = makeObject();
  std::atomic<int> steadyCalls{0};
  center->addObserver(steady, "Ping", [&](const Notification&) { ++steadyCalls; });

  constexpr int kThreads = 4, kRounds = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kRounds; ++i) {
        auto churn = makeObject();
        center->addObserver(churn, "Ping", [&](const Notification&) { center->observationCount(); });
        center->postNotificationName("Ping");
        if (i % 2) center->removeObserver(churn.get());
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(steadyCalls, kThreads * kRounds);
  center->postNotificationName("Ping");  // prunes the churned observers that died
  EXPECT_EQ(center->observationCount(), 1u);
}

TEST(NotificationCenterDefaultTest, DefaultCenterIsSharedAndFreshAfterReset) {
  auto center = NotificationCenter::defaultCenter();
  EXPECT_EQ(center, NotificationCenter::defaultCenter());
  auto observer = makeObject();
  center->addObserver(observer, "Ping", [](const Notification&) {});
  platform::resetAll();
  auto fresh = NotificationCenter::defaultCenter();
  EXPECT_NE(fresh, center);
  EXPECT_EQ(fresh->observationCount(), 0u);
}

}  // namespace
