#include "Foundation/Notifications/NotificationCenter.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"

namespace platform {
namespace {

// What addObserverForName returns: an object of its own that stands for the observation.
class ObservationToken : public Object {};

struct Observation {
  const Object* observerKey;  // identity for removal; never dereferenced
  Weak<Object> observer;
  std::string name;         // empty: every name
  const Object* senderKey;  // null: any sender
  Weak<Object> sender;
  NotificationCallback callback;
  std::atomic<bool> active{true};  // cleared under the lock when removed, read by a running post

  // False once the observer, or the sender this observation is limited to, has gone.
  bool alive() const { return !observer.expired() && (senderKey == nullptr || !sender.expired()); }
};

using ObservationRef = std::shared_ptr<Observation>;

}  // namespace

struct NotificationCenter::State {
  mutable std::mutex mutex;
  std::vector<ObservationRef> observations;  // in the order they were added
  std::map<const Object*, Ref<Object>> tokens;

  // Takes out the observations that match `remove` (and the tokens that no observation names any more),
  // marks them inactive, and hands them back so that they are destroyed after the lock is released:
  // a callback's captures may run code that calls back into the centre.
  template <class Pred>
  void extract(Pred remove, std::vector<ObservationRef>& removed, std::vector<Ref<Object>>& droppedTokens) {
    auto keep = observations.begin();
    for (auto it = observations.begin(); it != observations.end(); ++it) {
      if (remove(**it)) {
        (*it)->active = false;
        removed.push_back(std::move(*it));
      } else {
        if (keep != it) *keep = std::move(*it);
        ++keep;
      }
    }
    observations.erase(keep, observations.end());
    if (removed.empty() || tokens.empty()) return;
    for (const auto& gone : removed) {
      auto token = tokens.find(gone->observerKey);
      if (token == tokens.end()) continue;
      bool stillUsed = false;
      for (const auto& o : observations) stillUsed = stillUsed || o->observerKey == gone->observerKey;
      if (!stillUsed) {
        droppedTokens.push_back(std::move(token->second));
        tokens.erase(token);
      }
    }
  }
};

NotificationCenter::NotificationCenter() : state_(std::make_unique<State>()) {}
NotificationCenter::~NotificationCenter() = default;

Ref<NotificationCenter> NotificationCenter::defaultCenter() {
  static SharedInstance<NotificationCenter> instance("NotificationCenter");
  return instance.get();
}

void NotificationCenter::addObserver(const Ref<Object>& observer, const std::string& name,
                                     NotificationCallback callback, const Ref<Object>& sender) {
  if (!observer || !callback) {
    assertionFailure("NotificationCenter::addObserver needs an observer and a callback (name: " + name + ")");
    return;
  }
  auto observation = std::make_shared<Observation>();
  observation->observerKey = observer.get();
  observation->observer = observer;
  observation->name = name;
  observation->senderKey = sender.get();
  observation->sender = sender;
  observation->callback = std::move(callback);
  std::lock_guard lock(state_->mutex);
  state_->observations.push_back(std::move(observation));
}

Ref<Object> NotificationCenter::addObserverForName(const std::string& name, const Ref<Object>& sender,
                                                   NotificationCallback callback) {
  auto token = std::make_shared<ObservationToken>();
  if (!callback) {
    assertionFailure("NotificationCenter::addObserverForName needs a callback (name: " + name + ")");
    return token;
  }
  {
    std::lock_guard lock(state_->mutex);
    state_->tokens.emplace(token.get(), token);
  }
  addObserver(token, name, std::move(callback), sender);
  return token;
}

void NotificationCenter::removeObserver(const Object* observer) {
  if (!observer) return;
  std::vector<ObservationRef> removed;
  std::vector<Ref<Object>> droppedTokens;
  std::lock_guard lock(state_->mutex);
  state_->extract([&](const Observation& o) { return o.observerKey == observer; }, removed, droppedTokens);
  // A token passed here is released even when its observation has already gone.
  if (auto token = state_->tokens.find(observer); token != state_->tokens.end()) {
    droppedTokens.push_back(std::move(token->second));
    state_->tokens.erase(token);
  }
  // `removed` and `droppedTokens` are destroyed after the lock: declared before it.
}

void NotificationCenter::removeObserver(const Object* observer, const std::string& name, const Object* sender) {
  if (!observer) return;
  std::vector<ObservationRef> removed;
  std::vector<Ref<Object>> droppedTokens;
  std::lock_guard lock(state_->mutex);
  state_->extract(
      [&](const Observation& o) {
        return o.observerKey == observer && (name.empty() || o.name == name) &&
               (sender == nullptr || o.senderKey == sender);
      },
      removed, droppedTokens);
}

void NotificationCenter::post(const Notification& notification) {
  const Object* sender = notification.object.get();
  std::vector<ObservationRef> matching;
  std::vector<ObservationRef> dead;
  std::vector<Ref<Object>> droppedTokens;
  {
    std::lock_guard lock(state_->mutex);
    bool anyDead = false;
    for (const auto& o : state_->observations) {
      if (!o->alive()) {
        anyDead = true;
        continue;
      }
      if (!o->name.empty() && o->name != notification.name) continue;
      if (o->senderKey != nullptr && o->senderKey != sender) continue;
      matching.push_back(o);
    }
    if (anyDead) state_->extract([](const Observation& o) { return !o.alive(); }, dead, droppedTokens);
  }
  for (const auto& o : matching) {
    // Hold the observer (and the sender it waits for) through the call; skip what went or was removed since.
    Ref<Object> observer = o->observer.lock();
    if (!observer || !o->active.load()) continue;
    if (o->senderKey != nullptr) {
      Ref<Object> expected = o->sender.lock();
      if (!expected || expected.get() != sender) continue;
    }
    o->callback(notification);
  }
}

void NotificationCenter::postNotificationName(const std::string& name, const Ref<Object>& object,
                                              boost::json::object userInfo) {
  Notification notification;
  notification.name = name;
  notification.object = object;
  notification.userInfo = std::move(userInfo);
  post(notification);
}

size_t NotificationCenter::observationCount() const {
  std::lock_guard lock(state_->mutex);
  size_t count = 0;
  for (const auto& o : state_->observations) count += o->alive() ? 1 : 0;
  return count;
}

}  // namespace platform
