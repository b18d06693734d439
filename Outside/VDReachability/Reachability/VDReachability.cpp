#include "VDReachability/Reachability/VDReachability.h"

#include <algorithm>
#include <cctype>

#include "Device/Network/NetworkStatus.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/MainLoop.h"

using platform::NetworkReachability;
using platform::Ref;

namespace {

VDNetworkStatus statusOfNetwork() {
  switch (platform::NetworkStatus::current()) {
    case NetworkReachability::WiFi:
      return VDNetworkStatus::ReachableViaWiFi;
    case NetworkReachability::Mobile:
      return VDNetworkStatus::ReachableViaWWAN;
    case NetworkReachability::None:
      return VDNetworkStatus::NotReachable;
  }
  return VDNetworkStatus::NotReachable;
}

bool isValidLabel(const std::string& label) {
  if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
  for (unsigned char c : label) {
    if (!std::isalnum(c) && c != '-') return false;
  }
  return true;
}

bool isIPv6Literal(std::string text) {
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
  if (text.size() < 2 || text.size() > 45 || std::count(text.begin(), text.end(), ':') < 2) return false;
  for (unsigned char c : text) {
    if (!std::isxdigit(c) && c != ':' && c != '.') return false;
  }
  return true;
}

}  // namespace

VDReachability::VDReachability(Key, std::string hostname, bool hostIsValid)
    : hostname_(std::move(hostname)), hostIsValid_(hostIsValid) {}

VDReachability::~VDReachability() {
  if (notifying_) platform::NotificationCenter::defaultCenter()->removeObserver(this);
}

Ref<VDReachability> VDReachability::reachabilityForInternetConnection() {
  return std::make_shared<VDReachability>(Key(), std::string(), true);
}

Ref<VDReachability> VDReachability::reachabilityWithHostname(const std::string& hostname) {
  return std::make_shared<VDReachability>(Key(), hostname, isValidHostname(hostname));
}

bool VDReachability::isValidHostname(const std::string& hostname) {
  if (isIPv6Literal(hostname)) return true;
  std::string name = hostname;
  if (!name.empty() && name.back() == '.') name.pop_back();  // a fully qualified name may end with a dot
  if (name.empty() || name.size() > 253) return false;
  size_t start = 0;
  for (;;) {
    size_t dot = name.find('.', start);
    if (!isValidLabel(name.substr(start, dot == std::string::npos ? std::string::npos : dot - start))) return false;
    if (dot == std::string::npos) return true;
    start = dot + 1;
  }
}

VDNetworkStatus VDReachability::currentReachabilityStatus() const {
  if (!hostIsValid_) return VDNetworkStatus::NotReachable;
  return statusOfNetwork();
}

bool VDReachability::startNotifier() {
  {
    std::lock_guard lock(mutex_);
    if (notifying_) return true;
    notifying_ = true;
    ++generation_;
    lastStatus_ = currentReachabilityStatus();
  }
  auto weak = weakSelf<VDReachability>();
  platform::NotificationCenter::defaultCenter()->addObserver(
      self<Object>(), platform::kNetworkReachabilityDidChangeNotification, [weak](const platform::Notification&) {
        if (auto reachability = weak.lock()) reachability->networkSettingChanged();
      });
  return true;
}

void VDReachability::stopNotifier() {
  {
    std::lock_guard lock(mutex_);
    if (!notifying_) return;
    notifying_ = false;
  }
  platform::NotificationCenter::defaultCenter()->removeObserver(this,
                                                                platform::kNetworkReachabilityDidChangeNotification);
}

bool VDReachability::isNotifierRunning() const {
  std::lock_guard lock(mutex_);
  return notifying_;
}

void VDReachability::setReachableBlock(Block block) {
  std::lock_guard lock(mutex_);
  reachableBlock_ = std::move(block);
}

void VDReachability::setUnreachableBlock(Block block) {
  std::lock_guard lock(mutex_);
  unreachableBlock_ = std::move(block);
}

// Runs on the thread that changed the setting: notes the new status and hands the report to the main loop.
void VDReachability::networkSettingChanged() {
  VDNetworkStatus status = currentReachabilityStatus();
  uint64_t generation;
  {
    std::lock_guard lock(mutex_);
    if (!notifying_ || status == lastStatus_) return;
    lastStatus_ = status;
    generation = generation_;
  }
  auto weak = weakSelf<VDReachability>();
  platform::dispatchAsyncMain([weak, status, generation] {
    if (auto reachability = weak.lock()) reachability->deliver(status, generation);
  });
}

void VDReachability::deliver(VDNetworkStatus status, uint64_t generation) {
  Block block;
  {
    std::lock_guard lock(mutex_);
    if (!notifying_ || generation != generation_) return;
    block = status == VDNetworkStatus::NotReachable ? unreachableBlock_ : reachableBlock_;
  }
  auto me = self<VDReachability>();
  if (block) block(me);
  platform::NotificationCenter::defaultCenter()->postNotificationName(
      kVDReachabilityChangedNotification, me, {{kVDReachabilityStatusKey, static_cast<int>(status)}});
}
