#include "VDNotifications/Devices/VDDeviceTokenTask.h"

#include "Foundation/Errors/Log.h"
#include "VDNotifications/Devices/VDDeviceDisassociateTokenService.h"
#include "VDNotifications/Devices/VDDevicePostTokenService.h"
#include "VDNotifications/Devices/VDDeviceUserDefaults.h"
#include "VDNotifications/Notifications/VDNotificationEvents.h"
#include "VDNotifications/Notifications/VDNotificationManager.h"

using platform::PropertyValue;
using platform::Ref;

namespace {
const std::string kNoSubclass = "must exists a subclass for the task type";

std::optional<std::string> textOf(const PropertyValue::Dictionary& record, const char* key) {
  auto found = record.find(key);
  if (found == record.end()) return std::nullopt;
  if (const auto* text = found->second.get<std::string>()) return *text;
  return std::nullopt;
}

std::optional<int64_t> integerOf(const PropertyValue::Dictionary& record, const char* key) {
  auto found = record.find(key);
  if (found == record.end()) return std::nullopt;
  if (const auto* integer = found->second.get<int64_t>()) return *integer;
  if (const auto* real = found->second.get<double>(); real && *real > -1e15 && *real < 1e15) {
    return static_cast<int64_t>(*real);
  }
  return std::nullopt;
}
}  // namespace

std::optional<std::string> VDDeviceTokenTask::classByType(int64_t type) {
  if (type == VDDeviceTokenTaskTypePost) return VDDevicePostTokenTask::staticClassName();
  if (type == VDDeviceTokenTaskTypeDelete) return VDDeviceDeleteTokenTask::staticClassName();
  return std::nullopt;
}

Ref<VDDeviceTokenTask> VDDeviceTokenTask::createTaskWithTypeUserIdToken(int64_t type,
                                                                        const std::optional<std::string>& userId,
                                                                        const std::optional<std::string>& token) {
  auto className = classByType(type);
  auto task = className ? std::dynamic_pointer_cast<VDDeviceTokenTask>(platform::Class::create(*className)) : nullptr;
  if (!task) {
    platform::assertionFailure(kNoSubclass);
    return nullptr;
  }
  task->initWithTaskTypeUserIdToken(type, userId, token);
  return task;
}

Ref<VDDeviceTokenTask> VDDeviceTokenTask::createTaskWithDictionary(const PropertyValue& record) {
  const auto* dictionary = record.get<PropertyValue::Dictionary>();
  auto type = dictionary ? integerOf(*dictionary, "task_type") : std::nullopt;
  auto className = type ? classByType(*type) : std::nullopt;
  auto task = className ? std::dynamic_pointer_cast<VDDeviceTokenTask>(platform::Class::create(*className)) : nullptr;
  if (!task) {
    platform::assertionFailure(kNoSubclass);
    return nullptr;
  }
  task->initWithDictionary(*dictionary);
  return task;
}

void VDDeviceTokenTask::initWithTaskTypeUserIdToken(int64_t type, std::optional<std::string> userId,
                                                    std::optional<std::string> token) {
  taskType_ = type;
  userId_ = std::move(userId);
  deviceToken_ = std::move(token);
  retryCount_ = 0;
  lastDate_.reset();
}

void VDDeviceTokenTask::initWithDictionary(const PropertyValue::Dictionary& record) {
  taskType_ = integerOf(record, "task_type").value_or(VDDeviceTokenTaskTypePost);
  userId_ = textOf(record, "user_id");
  deviceToken_ = textOf(record, "device_token");
  retryCount_ = integerOf(record, "retry_count").value_or(0);
  lastDate_.reset();
  if (auto found = record.find("last_date"); found != record.end()) {
    if (const auto* date = found->second.get<platform::Date>()) lastDate_ = *date;
  }
  running = scheduled = isDirty = false;
}

PropertyValue::Dictionary VDDeviceTokenTask::toDictionary() const {
  PropertyValue::Dictionary record;
  record["task_type"] = taskType_;
  if (userId_) record["user_id"] = *userId_;
  if (deviceToken_) record["device_token"] = *deviceToken_;
  record["retry_count"] = retryCount_;
  if (lastDate_) record["last_date"] = *lastDate_;
  return record;
}

void VDDeviceTokenTask::process() { platform::assertionFailure("must be a subclass implementation"); }

void VDDeviceTokenTask::reportSuccess() {
  if (auto delegate = delegate_.lock()) delegate->taskDidSuccess(self<VDDeviceTokenTask>());
}
void VDDeviceTokenTask::reportCanceled() {
  if (auto delegate = delegate_.lock()) delegate->taskDidCanceled(self<VDDeviceTokenTask>());
}
void VDDeviceTokenTask::reportFailure(const std::optional<platform::Error>& error) {
  if (auto delegate = delegate_.lock()) delegate->taskDidFailWithError(self<VDDeviceTokenTask>(), error);
}

// ---- Post ----

void VDDevicePostTokenTask::process() {
  if (!deviceToken() && !userId()) {
    reportCanceled();
    return;
  }
  postTokenService_ = std::make_shared<VDDevicePostTokenService>();
  auto weak = weakSelf<VDDevicePostTokenTask>();
  postTokenService_->postTokenServiceWithTokenUserId(
      deviceToken(), userId(),
      [weak](const Ref<VDRestClientService>&) {
        auto task = weak.lock();
        if (!task) return;
        VDDeviceUserDefaults::deviceUserDefaults()->setLastDatePutDevices(platform::Clock::now());
        if (task->deviceToken()) {
          VDNotificationManager::notificationCenter()->postNotificationName(
              VDNotificationEventTypeTokenPushedSuccess, nullptr,
              {{VDNotificationEventTokenKey, *task->deviceToken()}});
        }
        task->reportSuccess();
      },
      [weak](const Ref<VDRestClientService>&, const std::optional<VDNetworkingOperationError>& error) {
        auto task = weak.lock();
        if (!task) return;
        if (task->deviceToken()) {
          platform::Notification event;
          event.name = VDNotificationEventTypeTokenPushedWithError;
          event.userInfo[VDNotificationEventTokenKey] = *task->deviceToken();
          if (error)
            event.userObjects[VDNotificationEventErrorKey] = std::make_shared<VDNotificationEventError>(*error);
          VDNotificationManager::notificationCenter()->post(event);
        }
        task->reportFailure(error);
      });
}

// ---- Delete ----

void VDDeviceDeleteTokenTask::process() {
  const auto& token = deviceToken();
  const auto& user = userId();
  if (!token || token->empty() || !user || user->empty() || *user == "0") {
    reportCanceled();
    return;
  }
  disassociateTokenService_ = std::make_shared<VDDeviceDisassociateTokenService>();
  auto weak = weakSelf<VDDeviceDeleteTokenTask>();
  disassociateTokenService_->disassiociateTokenUserId(
      token, user,
      [weak](const Ref<VDRestClientService>&) {
        if (auto task = weak.lock()) task->reportSuccess();
      },
      [weak](const Ref<VDRestClientService>&, const std::optional<VDNetworkingOperationError>& error) {
        if (auto task = weak.lock()) task->reportFailure(error);
      });
}

VD_REGISTER_ABSTRACT_CLASS(VDDeviceTokenTask, Object);
VD_REGISTER_CLASS(VDDevicePostTokenTask, VDDeviceTokenTask);
VD_REGISTER_CLASS(VDDeviceDeleteTokenTask, VDDeviceTokenTask);
