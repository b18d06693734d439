#include "VDNotifications/Devices/VDDeviceTokenManager.h"

#include <algorithm>
#include <cstdlib>

#include "Foundation/Errors/Log.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "UI/Application/Application.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDNotifications/Devices/VDDeviceUserDefaults.h"
#include "VDNotifications/Notifications/VDNotificationEvents.h"

using platform::Ref;

Ref<VDDeviceTokenManager> VDDeviceTokenManager::sharedInstance() {
  static platform::SharedInstance<VDDeviceTokenManager> shared("VDDeviceTokenManager", [] {
    auto manager = std::make_shared<VDDeviceTokenManager>();
    manager->load();
    return manager;
  });
  return shared.get();
}

VDDeviceTokenManager::VDDeviceTokenManager()
    : serialQueue_(platform::DispatchQueue::create("device_token_background_queue")) {}

VDDeviceTokenManager::~VDDeviceTokenManager() {
  if (reachability_) reachability_->stopNotifier();
  platform::NotificationCenter::defaultCenter()->removeObserver(this);
}

void VDDeviceTokenManager::load() {
  reachability_ = VDReachability::reachabilityForInternetConnection();
  reachability_->setReachableBlock([weak = weakSelf<VDDeviceTokenManager>()](const Ref<VDReachability>&) {
    if (auto manager = weak.lock()) manager->notifyManager();
  });
  tasks_ = listPersistedTasks();
}

std::vector<Ref<VDDeviceTokenTask>> VDDeviceTokenManager::listPersistedTasks() {
  std::vector<Ref<VDDeviceTokenTask>> tasks;
  auto records = VDDeviceUserDefaults::deviceUserDefaults()->deviceTokenTasks();
  if (!records) return tasks;
  auto delegate = std::static_pointer_cast<VDDeviceTokenTaskDelegate>(self<VDDeviceTokenManager>());
  for (const auto& record : *records) {
    if (auto task = VDDeviceTokenTask::createTaskWithDictionary(record)) {
      task->setDelegate(delegate);
      tasks.push_back(std::move(task));
    }
  }
  return tasks;
}

void VDDeviceTokenManager::configure() {
  if (configured_.exchange(true)) return;
  auto center = platform::NotificationCenter::defaultCenter();
  auto weak = weakSelf<VDDeviceTokenManager>();
  center->addObserver(shared_from_this(), platform::kApplicationWillEnterForegroundNotification,
                      [weak](const platform::Notification&) {
                        if (auto manager = weak.lock()) manager->notifyManager();
                      });
  auto saveHandler = [weak](const platform::Notification&) {
    if (auto manager = weak.lock()) manager->save();
  };
  center->addObserver(shared_from_this(), platform::kApplicationWillResignActiveNotification, saveHandler);
  center->addObserver(shared_from_this(), platform::kApplicationWillTerminateNotification, saveHandler);
}

// ---- Token hand-over ----

platform::Calendar VDDeviceTokenManager::currentCalendar() {
  if (const char* zone = std::getenv("TZ"); zone && *zone) {
    if (auto calendar = platform::Calendar::inTimeZone(zone)) return *calendar;
  }
  return platform::Calendar::utc();
}

bool VDDeviceTokenManager::dateIsToday(platform::Date date) {
  return currentCalendar().isSameDay(date, platform::Clock::now());
}

void VDDeviceTokenManager::updateDeviceTokenForce(const std::optional<std::string>& given, bool force) {
  const std::string token = given.value_or("");
  if (force) {
    updateDeviceToken(token);
    return;
  }
  auto store = VDDeviceUserDefaults::deviceUserDefaults();
  if (store->notificationsToken() != token) {
    updateDeviceToken(token);
    return;
  }
  auto last = store->lastDatePutDevices();
  if (last && dateIsToday(*last)) {
    platform::NotificationCenter::defaultCenter()->postNotificationName(
        VDNotificationEventTypeTokenPushedSuccess, nullptr, {{VDNotificationEventTokenKey, token}});
    return;
  }
  updateDeviceToken(token);
}

void VDDeviceTokenManager::updateWithLastDeviceToken(bool force) {
  updateDeviceTokenForce(VDDeviceUserDefaults::deviceUserDefaults()->notificationsToken(), force);
}

void VDDeviceTokenManager::updateDeviceToken(const std::string& token) {
  VDDeviceUserDefaults::deviceUserDefaults()->setNotificationsToken(token);
  auto userId = VDRestClientManager::sharedInstance()->authenticatedUserId();
  scheduleTaskWithTypeTokenWithUserId(VDDeviceTokenTaskTypePost, token, userId);
}

void VDDeviceTokenManager::deleteDeviceTokenWithUserId(const std::optional<std::string>& token,
                                                       const std::optional<std::string>& userId) {
  scheduleTaskWithTypeTokenWithUserId(VDDeviceTokenTaskTypeDelete, token, userId);
}

// ---- The queue ----

void VDDeviceTokenManager::dispatchAsync(std::function<void(VDDeviceTokenManager&)> work) {
  serialQueue_->async([weak = weakSelf<VDDeviceTokenManager>(), work = std::move(work)] {
    if (auto manager = weak.lock()) work(*manager);
  });
}

void VDDeviceTokenManager::dispatchAfter(double seconds, std::function<void(VDDeviceTokenManager&)> work) {
  serialQueue_->after(seconds, [weak = weakSelf<VDDeviceTokenManager>(), work = std::move(work)] {
    if (auto manager = weak.lock()) work(*manager);
  });
}

void VDDeviceTokenManager::scheduleTaskWithTypeTokenWithUserId(int64_t type, const std::optional<std::string>& token,
                                                               const std::optional<std::string>& userId) {
  dispatchAsync([type, token, userId](VDDeviceTokenManager& manager) {
    manager.guardedScheduleTaskWithTypeTokenWithUserId(type, token, userId);
  });
}

void VDDeviceTokenManager::guardedScheduleTaskWithTypeTokenWithUserId(int64_t type,
                                                                      const std::optional<std::string>& token,
                                                                      const std::optional<std::string>& userId) {
  auto task = VDDeviceTokenTask::createTaskWithTypeUserIdToken(type, userId, token);
  if (!task) return;
  task->setDelegate(std::static_pointer_cast<VDDeviceTokenTaskDelegate>(self<VDDeviceTokenManager>()));
  for (const auto& existing : tasks_) {
    bool samePostKind = existing->taskType() == VDDeviceTokenTaskTypePost;
    bool sameUserDelete = existing->taskType() == VDDeviceTokenTaskTypeDelete && existing->userId() && userId &&
                          *existing->userId() == *userId;
    if (samePostKind || sameUserDelete) existing->isDirty = true;
  }
  tasks_.push_back(task);
  notifyManager();
}

void VDDeviceTokenManager::notifyManager() {
  dispatchAsync([](VDDeviceTokenManager& manager) { manager.guardedNotifyManager(); });
}

void VDDeviceTokenManager::notifyManagerAfter(double seconds) {
  dispatchAfter(seconds, [](VDDeviceTokenManager& manager) { manager.guardedNotifyManager(); });
}

double VDDeviceTokenManager::waitToProcess(const VDDeviceTokenTask& task) {
  double elapsed = task.lastDate() ? platform::timeIntervalBetween(*task.lastDate(), platform::Clock::now()) : 0;
  return kRetryIntervalSeconds * static_cast<double>(task.retryCount()) - elapsed;
}

void VDDeviceTokenManager::scheduleNotifyIfNeeded(const Ref<VDDeviceTokenTask>& task) {
  double wait = waitToProcess(*task);
  if (wait > 0) {
    if (!task->scheduled) {
      task->scheduled = true;
      notifyManagerAfter(wait);
    }
  } else {
    task->scheduled = false;
  }
}

void VDDeviceTokenManager::guardedNotifyManager() {
  removeDirtyTasks(true);
  if (tasks_.empty()) return;
  auto head = tasks_.front();
  if (head->running) return;
  scheduleNotifyIfNeeded(head);
  if (head->scheduled) return;
  head->running = true;
  head->process();
}

void VDDeviceTokenManager::removeDirtyTasks(bool onlyIdle) {
  std::erase_if(tasks_, [onlyIdle](const Ref<VDDeviceTokenTask>& task) {
    return task->isDirty && (!onlyIdle || !task->running);
  });
}

// ---- Outcomes ----

void VDDeviceTokenManager::taskDidSuccess(const Ref<VDDeviceTokenTask>& task) { removeTask(task); }

void VDDeviceTokenManager::taskDidCanceled(const Ref<VDDeviceTokenTask>& task) { removeTask(task); }

void VDDeviceTokenManager::removeTask(const Ref<VDDeviceTokenTask>& task) {
  dispatchAsync([task](VDDeviceTokenManager& manager) { manager.guardedRemoveTask(task); });
}

void VDDeviceTokenManager::guardedRemoveTask(const Ref<VDDeviceTokenTask>& task) {
  task->isDirty = true;
  task->running = false;
  removeDirtyTasks(false);
  reachability_->stopNotifier();
  notifyManager();
}

void VDDeviceTokenManager::taskDidFailWithError(const Ref<VDDeviceTokenTask>& task,
                                                const std::optional<platform::Error>& error) {
  dispatchAsync([task, error](VDDeviceTokenManager& manager) { manager.guardedTaskDidFailWithError(task, error); });
}

VDDeviceTokenManager::FailureAction VDDeviceTokenManager::failureActionFor(int64_t retryCount, int64_t code) {
  if (retryCount >= kMaxRetries || (code >= 400 && code <= 499)) return FailureAction::Drop;
  if (code == platform::URLError::kTimedOut || (code >= 500 && code <= 599)) return FailureAction::Retry;
  return FailureAction::WaitForNetwork;
}

void VDDeviceTokenManager::guardedTaskDidFailWithError(const Ref<VDDeviceTokenTask>& task,
                                                       const std::optional<platform::Error>& error) {
  reachability_->stopNotifier();
  task->running = false;
  bool keptForReachability = false;
  if (!tasks_.empty() && tasks_.front() == task && !task->isDirty) {
    switch (failureActionFor(task->retryCount(), error ? error->code : 0)) {
      case FailureAction::Drop:
        task->isDirty = true;
        break;
      case FailureAction::Retry:
        task->incrementRetryCount();
        task->updateLastDate();
        scheduleNotifyIfNeeded(task);
        break;
      case FailureAction::WaitForNetwork:
        keptForReachability = true;
        reachability_->startNotifier();
        break;
    }
  }
  removeDirtyTasks(false);
  // A head kept for reachability waits for the network or another trigger, not for this step.
  if (!keptForReachability) guardedNotifyManager();
}

// ---- Saving ----

void VDDeviceTokenManager::save() {
  dispatchAsync([](VDDeviceTokenManager& manager) {
    platform::PropertyValue::Array records;
    for (const auto& task : manager.tasks_) {
      if (!task->isDirty) records.emplace_back(task->toDictionary());
    }
    platform::DispatchQueue::global()->async([records = std::move(records)] {
      auto store = VDDeviceUserDefaults::deviceUserDefaults();
      if (records.empty()) {
        store->removeDeviceTokenTasks();
      } else {
        store->setDeviceTokenTasks(records);
      }
    });
  });
}

std::vector<VDDeviceTokenManager::TaskState> VDDeviceTokenManager::tasksSnapshot() const {
  std::vector<TaskState> states;
  serialQueue_->sync([this, &states] {
    for (const auto& task : tasks_)
      states.push_back({task->toDictionary(), task->running, task->scheduled, task->isDirty});
  });
  return states;
}

VD_REGISTER_ABSTRACT_CLASS(VDDeviceTokenManager, Object);
