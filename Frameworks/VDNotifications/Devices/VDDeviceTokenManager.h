#pragma once
// Keeps the device's push registration with the marketplace up to date. It takes the push token whenever the
// system hands one over, decides whether the device must be registered again (a changed token at once, an
// unchanged one at most once per calendar day, a forced one always), queues registration (post) and detachment
// (delete) tasks, stores the queue across launches (VDDeviceUserDefaults) and runs it one task at a time on
// the serial queue "device_token_background_queue":
//
//   - a new task supersedes every pending post and an older delete for the same user; a running task is never
//     interrupted, it is removed after it ends;
//   - server errors (500-599) and time-outs (-1001) are retried 5 s × the retry count after the failure, at
//     most 5 times; client errors (400-499) drop the task at once;
//   - any other failure (no connection, ...) keeps the task at the head, unchanged, and starts the reachability
//     notifier: it runs again when the network comes back or another trigger (a new task, the app entering the
//     foreground, notifyManager at launch) runs the queue. It is not run again by the failure itself, so there
//     is no loop of immediate retries while the device is offline.
//
// Every public operation may be called from any thread; none waits for the queue (except the snapshot).

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "Foundation/Threads/DispatchQueue.h"
#include "Foundation/Time/Calendar.h"
#include "VDNotifications/Devices/VDDeviceTokenTask.h"
#include "VDReachability/Reachability/VDReachability.h"

class VDDeviceTokenManager : public platform::Object, public VDDeviceTokenTaskDelegate {
  VD_OBJECT(VDDeviceTokenManager)

 public:
  // The back-off step and the retry limit.
  static constexpr double kRetryIntervalSeconds = 5;
  static constexpr int64_t kMaxRetries = 5;

  static platform::Ref<VDDeviceTokenManager> sharedInstance();
  VDDeviceTokenManager();
  ~VDDeviceTokenManager() override;

  // The first call observes the foreground (runs the queue), resign-active and terminate (save) notifications.
  void configure();
  bool isConfigured() const { return configured_; }
  // Token hand-over: an absent token is ""; see the top of this file.
  void updateDeviceTokenForce(const std::optional<std::string>& token, bool force);
  // updateDeviceTokenForce with the stored token.
  void updateWithLastDeviceToken(bool force);
  // Stores the token (the empty one removes it) and queues a post task for the signed-in user.
  void updateDeviceToken(const std::string& token);
  // Queues a delete task; the stored token is not changed.
  void deleteDeviceTokenWithUserId(const std::optional<std::string>& token, const std::optional<std::string>& userId);
  // Runs the queue's next step (asynchronously).
  void notifyManager();
  // Stores the tasks that are not dirty (asynchronously; the write happens off the caller's thread).
  void save();

  // VDDeviceTokenTaskDelegate
  void taskDidSuccess(const platform::Ref<VDDeviceTokenTask>& task) override;
  void taskDidCanceled(const platform::Ref<VDDeviceTokenTask>& task) override;
  void taskDidFailWithError(const platform::Ref<VDDeviceTokenTask>& task,
                            const std::optional<platform::Error>& error) override;

  // What a failed run of the head task leads to, by its retry count and the error's code (0 without an error).
  enum class FailureAction { Drop, Retry, WaitForNetwork };
  static FailureAction failureActionFor(int64_t retryCount, int64_t code);
  // Seconds that `task` still has to wait before it may run again (0 or less: may run now).
  static double waitToProcess(const VDDeviceTokenTask& task);
  // True when `date` falls on today's calendar day (see currentCalendar).
  static bool dateIsToday(platform::Date date);
  // The user's calendar: the zone named by TZ when ICU knows it, else UTC.
  static platform::Calendar currentCalendar();

  // What the queue holds now, for diagnostics and tests (waits for the serial queue: never call it from a
  // task's callback on that queue).
  struct TaskState {
    platform::PropertyValue::Dictionary record;
    bool running = false;
    bool scheduled = false;
    bool dirty = false;
  };
  std::vector<TaskState> tasksSnapshot() const;
  bool isWatchingReachability() const { return reachability_ && reachability_->isNotifierRunning(); }

 private:
  void load();
  std::vector<platform::Ref<VDDeviceTokenTask>> listPersistedTasks();
  void dispatchAsync(std::function<void(VDDeviceTokenManager&)> work);
  void dispatchAfter(double seconds, std::function<void(VDDeviceTokenManager&)> work);
  void scheduleTaskWithTypeTokenWithUserId(int64_t type, const std::optional<std::string>& token,
                                           const std::optional<std::string>& userId);
  void guardedScheduleTaskWithTypeTokenWithUserId(int64_t type, const std::optional<std::string>& token,
                                                  const std::optional<std::string>& userId);
  void guardedNotifyManager();
  void notifyManagerAfter(double seconds);
  void scheduleNotifyIfNeeded(const platform::Ref<VDDeviceTokenTask>& task);
  void removeTask(const platform::Ref<VDDeviceTokenTask>& task);
  void guardedRemoveTask(const platform::Ref<VDDeviceTokenTask>& task);
  void guardedTaskDidFailWithError(const platform::Ref<VDDeviceTokenTask>& task,
                                   const std::optional<platform::Error>& error);
  void removeDirtyTasks(bool onlyIdle);

  platform::Ref<VDReachability> reachability_;
  platform::Ref<platform::DispatchQueue> serialQueue_;
  std::vector<platform::Ref<VDDeviceTokenTask>> tasks_;
  std::atomic<bool> configured_{false};
};
