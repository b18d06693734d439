#pragma once
// Whether the internet, or one host, can be reached, and over what: Wi-Fi or the mobile network.
//
// The answer comes from the phone's network setting (platform::NetworkStatus, which the device settings
// and the program switch); no name is looked up and nothing is sent, so asking never blocks. A host is
// reachable exactly when the network is up, provided its name is a valid host name or address; a
// malformed name ("", "a b", "x/y") is never reachable.
//
//   auto reachability = VDReachability::reachabilityForInternetConnection();
//   if (reachability->currentReachabilityStatus() == VDNetworkStatus::NotReachable) showOffline();
//
//   reachability->setReachableBlock([weak](const Ref<VDReachability>&) { ... });
//   reachability->startNotifier();  // later changes call the blocks and post kVDReachabilityChangedNotification
//
// The notifier reports changes only, not the status at start. When the network setting changes, each
// running notifier whose status changed calls, on the main loop, the reachable block (when the new status is
// reachable, also for a switch between Wi-Fi and mobile) or the unreachable block (when it is not), then
// posts kVDReachabilityChangedNotification with the object as sender. A change that arrives after
// stopNotifier is dropped. Every operation is safe from any thread.

#include <functional>
#include <mutex>
#include <string>

#include "Foundation/Objects/Object.h"

// The values the system compares with: 0 not reachable, 1 mobile network, 2 Wi-Fi.
enum class VDNetworkStatus : int {
  NotReachable = 0,
  ReachableViaWWAN = 1,
  ReachableViaWiFi = 2,
};

// Posted on the default centre by a running notifier whose status changed; sender: the VDReachability;
// user info {kVDReachabilityStatusKey: the new status as its number}.
inline const std::string kVDReachabilityChangedNotification = "kVDReachabilityChangedNotification";
inline const std::string kVDReachabilityStatusKey = "status";

class VDReachability : public platform::Object {
  VD_OBJECT(VDReachability)
  struct Key {
    explicit Key() = default;
  };

 public:
  using Block = std::function<void(const platform::Ref<VDReachability>&)>;

  // The general route to the internet.
  static platform::Ref<VDReachability> reachabilityForInternetConnection();
  // The route to one host, by name or address ("www.example.com", "10.0.0.1", "::1").
  static platform::Ref<VDReachability> reachabilityWithHostname(const std::string& hostname);

  VDNetworkStatus currentReachabilityStatus() const;
  bool isReachable() const { return currentReachabilityStatus() != VDNetworkStatus::NotReachable; }
  bool isReachableViaWWAN() const { return currentReachabilityStatus() == VDNetworkStatus::ReachableViaWWAN; }
  bool isReachableViaWiFi() const { return currentReachabilityStatus() == VDNetworkStatus::ReachableViaWiFi; }

  // The host this object watches; empty for the internet connection.
  const std::string& hostname() const { return hostname_; }

  // Starts reporting changes; true once running (also when it already was).
  bool startNotifier();
  // Stops reporting; changes not yet delivered are dropped. Harmless when not running.
  void stopNotifier();
  bool isNotifierRunning() const;

  void setReachableBlock(Block block);
  void setUnreachableBlock(Block block);

  // True for a name made of dot-separated labels of letters, digits and inner "-" (at most 63 characters
  // each, 253 in all), or an IPv6 address with or without brackets.
  static bool isValidHostname(const std::string& hostname);

  VDReachability(Key, std::string hostname, bool hostIsValid);
  ~VDReachability() override;

 private:
  void networkSettingChanged();
  void deliver(VDNetworkStatus status, uint64_t generation);

  const std::string hostname_;
  const bool hostIsValid_;
  mutable std::mutex mutex_;
  bool notifying_ = false;
  // Counts starts, so that a change queued before a stop and a new start is not delivered to the new run.
  uint64_t generation_ = 0;
  VDNetworkStatus lastStatus_ = VDNetworkStatus::NotReachable;
  Block reachableBlock_;
  Block unreachableBlock_;
};
