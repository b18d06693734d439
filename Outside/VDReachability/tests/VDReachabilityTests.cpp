#include <gtest/gtest.h>

#include <vector>

#include "Device/Network/NetworkStatus.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/DispatchQueue.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDReachability/Reachability/VDReachability.h"

using platform::MainLoop;
using platform::NetworkReachability;
using platform::NetworkStatus;
using platform::Ref;

namespace {

// What a running notifier reported, in order: "+2" reachable block with Wi-Fi, "-0" unreachable block,
// "n1" the change notification with status 1.
class Recorder {
 public:
  explicit Recorder(const Ref<VDReachability>& reachability) : reachability_(reachability) {
    reachability->setReachableBlock([this](const Ref<VDReachability>& r) {
      onMainThread_ = onMainThread_ && MainLoop::isMainThread();
      events_.push_back("+" + std::to_string(static_cast<int>(r->currentReachabilityStatus())));
    });
    reachability->setUnreachableBlock([this](const Ref<VDReachability>& r) {
      events_.push_back("-" + std::to_string(static_cast<int>(r->currentReachabilityStatus())));
    });
    token_ = platform::NotificationCenter::defaultCenter()->addObserverForName(
        kVDReachabilityChangedNotification, nullptr, [this](const platform::Notification& n) {
          EXPECT_EQ(n.object, reachability_.lock());
          events_.push_back("n" + std::to_string(n.userInfo.at(kVDReachabilityStatusKey).as_int64()));
        });
  }
  ~Recorder() { platform::NotificationCenter::defaultCenter()->removeObserver(token_.get()); }

  std::vector<std::string> take() {
    auto taken = std::move(events_);
    events_.clear();
    return taken;
  }
  bool onMainThread() const { return onMainThread_; }

 private:
  std::weak_ptr<VDReachability> reachability_;
  Ref<platform::Object> token_;
  std::vector<std::string> events_;
  bool onMainThread_ = true;
};

using Events = std::vector<std::string>;

void switchNetwork(NetworkReachability network) {
  NetworkStatus::setStatus(network);
  MainLoop::main().runUntilIdle();
}

}  // namespace

TEST(VDReachability, StatusFollowsTheDeviceNetwork) {
  struct Case {
    NetworkReachability network;
    int status;
    bool reachable, wifi, wwan;
  };
  const Case cases[] = {
      {NetworkReachability::None, 0, false, false, false},
      {NetworkReachability::Mobile, 1, true, false, true},
      {NetworkReachability::WiFi, 2, true, true, false},
  };
  auto internet = VDReachability::reachabilityForInternetConnection();
  auto host = VDReachability::reachabilityWithHostname("www.vendaro.example");
  for (const auto& c : cases) {
    NetworkStatus::setStatus(c.network);
    for (const auto& r : {internet, host}) {
      SCOPED_TRACE(platform::toString(c.network) + " " + r->hostname());
      EXPECT_EQ(static_cast<int>(r->currentReachabilityStatus()), c.status);
      EXPECT_EQ(r->isReachable(), c.reachable);
      EXPECT_EQ(r->isReachableViaWiFi(), c.wifi);
      EXPECT_EQ(r->isReachableViaWWAN(), c.wwan);
    }
  }
  // A fresh object reads the setting as it is now, also when it was set without a notice.
  platform::DeviceSettings::shared()->network = NetworkReachability::Mobile;
  EXPECT_EQ(VDReachability::reachabilityForInternetConnection()->currentReachabilityStatus(),
            VDNetworkStatus::ReachableViaWWAN);
}

TEST(VDReachability, MalformedHostNamesAreNeverReachable) {
  NetworkStatus::setStatus(NetworkReachability::WiFi);
  for (const std::string& good :
       std::vector<std::string>{"vendaro.example", "api.vendaro.example.", "localhost", "127.0.0.1", "x-1.y", "::1",
                                "[2001:db8::7]", std::string(63, 'a') + ".com"}) {
    EXPECT_TRUE(VDReachability::reachabilityWithHostname(good)->isReachable()) << good;
  }
  for (const std::string& bad :
       std::vector<std::string>{"", ".", "a..b", "-a.com", "a-.com", "a b.com", "x/y", "host:80", "ab:cd", "user@host",
                                "a%2Eb", "ex\xC3\xA4mple.com", std::string(64, 'a') + ".com", std::string(254, 'a')}) {
    auto r = VDReachability::reachabilityWithHostname(bad);
    EXPECT_EQ(r->currentReachabilityStatus(), VDNetworkStatus::NotReachable) << bad;
    EXPECT_FALSE(VDReachability::isValidHostname(bad)) << bad;
  }
}

TEST(VDReachability, NotifierReportsEachChangeOnTheMainLoop) {
  NetworkStatus::setStatus(NetworkReachability::WiFi);
  auto reachability = VDReachability::reachabilityForInternetConnection();
  Recorder recorder(reachability);

  switchNetwork(NetworkReachability::None);
  EXPECT_EQ(recorder.take(), Events{}) << "not started yet";

  EXPECT_TRUE(reachability->startNotifier());
  EXPECT_TRUE(reachability->startNotifier());  // a second start adds no second report
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(recorder.take(), Events{}) << "the status at start is not a change";

  NetworkStatus::setStatus(NetworkReachability::WiFi);
  EXPECT_EQ(recorder.take(), Events{}) << "reports wait for the main loop";
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(recorder.take(), (Events{"+2", "n2"}));

  switchNetwork(NetworkReachability::Mobile);  // still reachable, over another network
  switchNetwork(NetworkReachability::Mobile);  // no change
  switchNetwork(NetworkReachability::None);
  EXPECT_EQ(recorder.take(), (Events{"+1", "n1", "-0", "n0"}));
  EXPECT_TRUE(recorder.onMainThread());
}

TEST(VDReachability, StoppedNotifierDropsChangesEvenWhenAlreadyQueued) {
  NetworkStatus::setStatus(NetworkReachability::None);
  auto reachability = VDReachability::reachabilityForInternetConnection();
  Recorder recorder(reachability);
  reachability->startNotifier();

  NetworkStatus::setStatus(NetworkReachability::WiFi);  // queued on the main loop
  reachability->stopNotifier();
  EXPECT_FALSE(reachability->isNotifierRunning());
  MainLoop::main().runUntilIdle();
  switchNetwork(NetworkReachability::None);
  EXPECT_EQ(recorder.take(), Events{});

  // A report queued before a stop does not leak into the next run either.
  reachability->startNotifier();
  NetworkStatus::setStatus(NetworkReachability::Mobile);
  reachability->stopNotifier();
  reachability->startNotifier();
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(recorder.take(), Events{});
  switchNetwork(NetworkReachability::None);
  EXPECT_EQ(recorder.take(), (Events{"-0", "n0"}));
}

TEST(VDReachability, ChangesFromAnotherThreadAreReportedOnTheMainLoop) {
  NetworkStatus::setStatus(NetworkReachability::None);
  auto reachability = VDReachability::reachabilityForInternetConnection();
  Recorder recorder(reachability);
  reachability->startNotifier();

  auto queue = platform::DispatchQueue::create("network-switch");
  queue->sync([] { NetworkStatus::setStatus(NetworkReachability::WiFi); });
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(recorder.take(), (Events{"+2", "n2"}));
  EXPECT_TRUE(recorder.onMainThread());
}

TEST(VDReachability, ReachableBlockCanHoldItsOwnerWeakly) {
  // The pattern of a manager that owns its reachability and hears from it through a weak reference.
  struct Owner {
    Ref<VDReachability> reachability = VDReachability::reachabilityForInternetConnection();
    int notified = 0;
  };
  NetworkStatus::setStatus(NetworkReachability::None);
  auto owner = std::make_shared<Owner>();
  std::weak_ptr<Owner> weakOwner = owner;
  owner->reachability->setReachableBlock([weakOwner](const Ref<VDReachability>&) {
    if (auto o = weakOwner.lock()) ++o->notified;
  });
  owner->reachability->startNotifier();
  switchNetwork(NetworkReachability::WiFi);
  EXPECT_EQ(owner->notified, 1);

  NetworkStatus::setStatus(NetworkReachability::None);
  owner.reset();  // the reachability goes with its owner while its report is still queued
  EXPECT_TRUE(weakOwner.expired());
  MainLoop::main().runUntilIdle();
  switchNetwork(NetworkReachability::WiFi);
}

TEST(VDReachability, UnreachableHostStaysSilent) {
  NetworkStatus::setStatus(NetworkReachability::None);
  auto reachability = VDReachability::reachabilityWithHostname("not a host");
  Recorder recorder(reachability);
  reachability->startNotifier();
  switchNetwork(NetworkReachability::WiFi);
  switchNetwork(NetworkReachability::Mobile);
  EXPECT_EQ(recorder.take(), Events{});
}
