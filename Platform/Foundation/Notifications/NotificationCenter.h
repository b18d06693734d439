#pragma once
// The notification centre: objects observe a name (optionally only from one sender) with a callback;
// a post calls every matching callback synchronously on the posting thread, in the order they were added.
// Observers and senders are held weakly: an observer that is gone is skipped and forgotten.
// Safe from any thread; a callback may add or remove observers, or post, while a post is running.

#include <boost/json/object.hpp>
#include <functional>
#include <map>
#include <string>

#include "Foundation/Objects/Object.h"

namespace platform {

struct Notification {
  std::string name;
  Ref<Object> object;            // the sender, or nothing
  boost::json::object userInfo;  // plain values
  std::map<std::string, Ref<Object>> userObjects;  // objects that travel with the notification
};

using NotificationCallback = std::function<void(const Notification&)>;

class NotificationCenter : public Object {
 public:
  static Ref<NotificationCenter> defaultCenter();

  // Calls `callback` for every post of `name` (every name when empty) from `sender` (any sender when
  // null) while `observer` is alive. The observer and the sender are held weakly.
  void addObserver(const Ref<Object>& observer, const std::string& name, NotificationCallback callback,
                   const Ref<Object>& sender = nullptr);
  // Block style: the observation lasts until the returned token is passed to removeObserver.
  // The centre keeps the token alive until then.
  Ref<Object> addObserverForName(const std::string& name, const Ref<Object>& sender, NotificationCallback callback);

  // Removes every observation of `observer` (or of a token from addObserverForName).
  void removeObserver(const Object* observer);
  // Removes the observations of `observer` for `name` (every name when empty) from `sender` (any when null).
  void removeObserver(const Object* observer, const std::string& name, const Object* sender = nullptr);

  void post(const Notification& notification);
  void postNotificationName(const std::string& name, const Ref<Object>& object = nullptr,
                            boost::json::object userInfo = {});

  size_t observationCount() const;

  NotificationCenter();
  ~NotificationCenter() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
