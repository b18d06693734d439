#pragma once
// One pending registration step of the device with the push registration API: post (register this device
// with a token for a user) or delete (detach a token from a user). The device-token manager makes tasks, keeps
// them in its queue, stores them as records between launches and runs them one at a time; a task reports its
// outcome to its delegate exactly once per run: cancelled (nothing to send, synchronously inside process()),
// succeeded or failed (from the request's callback, on the main loop).
//
// Task record (the stored form, a property-list dictionary): "task_type" (integer), "user_id" (text, when
// set), "device_token" (text, when set), "retry_count" (integer), "last_date" (date, when set).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Errors/Error.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"

class VDDeviceTokenTask;
class VDDevicePostTokenService;
class VDDeviceDisassociateTokenService;

inline constexpr int64_t VDDeviceTokenTaskTypePost = 0;
inline constexpr int64_t VDDeviceTokenTaskTypeDelete = 1;

class VDDeviceTokenTaskDelegate {
 public:
  virtual ~VDDeviceTokenTaskDelegate() = default;
  virtual void taskDidSuccess(const platform::Ref<VDDeviceTokenTask>& task) = 0;
  virtual void taskDidCanceled(const platform::Ref<VDDeviceTokenTask>& task) = 0;
  virtual void taskDidFailWithError(const platform::Ref<VDDeviceTokenTask>& task,
                                    const std::optional<platform::Error>& error) = 0;
};

class VDDeviceTokenTask : public platform::Object {
  VD_OBJECT(VDDeviceTokenTask)

 public:
  VDDeviceTokenTask() = default;

  // The registered class name of a task type; nothing for a type outside the table.
  static std::optional<std::string> classByType(int64_t type);
  // A new task of the type's class; nothing (and a programming-error report) for an unknown type.
  static platform::Ref<VDDeviceTokenTask> createTaskWithTypeUserIdToken(int64_t type,
                                                                        const std::optional<std::string>& userId,
                                                                        const std::optional<std::string>& token);
  // A task from its record; nothing (and a report) for an unknown type or a record that is not a dictionary.
  static platform::Ref<VDDeviceTokenTask> createTaskWithDictionary(const platform::PropertyValue& record);

  void initWithTaskTypeUserIdToken(int64_t type, std::optional<std::string> userId, std::optional<std::string> token);
  void initWithDictionary(const platform::PropertyValue::Dictionary& record);
  platform::PropertyValue::Dictionary toDictionary() const;

  void incrementRetryCount() { ++retryCount_; }
  void updateLastDate() { lastDate_ = platform::Clock::now(); }
  // Starts the task's request (subclasses); the outcome reaches the delegate later.
  virtual void process();

  int64_t taskType() const { return taskType_; }
  const std::optional<std::string>& userId() const { return userId_; }
  const std::optional<std::string>& deviceToken() const { return deviceToken_; }
  int64_t retryCount() const { return retryCount_; }
  void setRetryCount(int64_t count) { retryCount_ = count; }
  const std::optional<platform::Date>& lastDate() const { return lastDate_; }
  void setLastDate(std::optional<platform::Date> date) { lastDate_ = date; }
  // In-memory flags, owned by the manager's queue.
  bool running = false;
  bool scheduled = false;
  bool isDirty = false;

  std::shared_ptr<VDDeviceTokenTaskDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VDDeviceTokenTaskDelegate> delegate) { delegate_ = std::move(delegate); }

 protected:
  void reportSuccess();
  void reportCanceled();
  void reportFailure(const std::optional<platform::Error>& error);

 private:
  int64_t taskType_ = VDDeviceTokenTaskTypePost;
  std::optional<std::string> userId_;
  std::optional<std::string> deviceToken_;
  int64_t retryCount_ = 0;
  std::optional<platform::Date> lastDate_;
  std::weak_ptr<VDDeviceTokenTaskDelegate> delegate_;
};

// Registers the device: sent when it has a token (even "") or a user id; cancelled when it has neither.
class VDDevicePostTokenTask : public VDDeviceTokenTask {
  VD_OBJECT(VDDevicePostTokenTask)

 public:
  void process() override;
  const platform::Ref<VDDevicePostTokenService>& postTokenService() const { return postTokenService_; }

 private:
  platform::Ref<VDDevicePostTokenService> postTokenService_;
};

// Detaches the token from the user: cancelled without a token, or with an absent, empty or "0" user id.
class VDDeviceDeleteTokenTask : public VDDeviceTokenTask {
  VD_OBJECT(VDDeviceDeleteTokenTask)

 public:
  void process() override;
  const platform::Ref<VDDeviceDisassociateTokenService>& disassociateTokenService() const {
    return disassociateTokenService_;
  }

 private:
  platform::Ref<VDDeviceDisassociateTokenService> disassociateTokenService_;
};
