#include "VDNotifications/Notifications/VDNotificationProcessor.h"

#include <cstdlib>

#include "Device/Hardware/Device.h"
#include "Device/Notifications/UserNotificationCenter.h"
#include "Foundation/Errors/Log.h"
#include "UI/Application/Application.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDNotifications/Notifications/VDNotificationEvents.h"
#include "VDNotifications/Notifications/VDNotificationManager.h"
#include "VDNotifications/Notifications/VDNotificationPresenter.h"

using platform::Ref;

namespace {

// Makes the registered class `className` and reads the dictionary into it; nothing when the name names no
// class of the expected kind.
template <class T>
Ref<T> makeByName(const std::string& className, const boost::json::object& dictionary) {
  if (!platform::Class::isSubclassOf(className, T::staticClassName())) return nullptr;
  auto made = std::dynamic_pointer_cast<T>(platform::Class::create(className));
  if (!made) return nullptr;
  made->initWithDictionary(dictionary);
  return made;
}

bool applicationIsActive() {
  return platform::Application::shared()->applicationState() == platform::ApplicationState::Active;
}

}  // namespace

void VDNotificationProcessor::configure(const Ref<VDNotificationManagerConfiguration>& configuration) {
  if (!configuration) return;
  defaultNotification_ = configuration->defaultNotification();
  notificationActionByType_ = configuration->getNotificationsActionsByType();
  notificationByType_ = configuration->getNotificationsByType();
  delegate_ = configuration->delegate();
  if (!configuration->delegate()) platform::assertionFailure("configuration delegate cannot be nil");
}

Ref<VDNotificationPayload> VDNotificationProcessor::createNotification(
    const std::optional<boost::json::object>& dictionary) const {
  if (!dictionary) return nullptr;
  if (auto type = platform::json::stringFor(*dictionary, VDNotificationTypeKey)) {
    auto found = notificationByType_.find(*type);
    if (found != notificationByType_.end()) return makeByName<VDNotificationPayload>(found->second, *dictionary);
  }
  if (defaultNotification_) return makeByName<VDNotificationPayload>(*defaultNotification_, *dictionary);
  return nullptr;
}

Ref<VDNotificationPayloadAction> VDNotificationProcessor::createNotificationAction(
    const std::optional<boost::json::object>& dictionary) const {
  if (!dictionary) return nullptr;
  auto type = platform::json::stringFor(*dictionary, PayloadTypeKey);
  if (!type) return nullptr;
  auto found = notificationActionByType_.find(*type);
  if (found == notificationActionByType_.end()) return nullptr;
  return makeByName<VDNotificationPayloadAction>(found->second, *dictionary);
}

void VDNotificationProcessor::processNotification(const std::optional<boost::json::object>& dictionary,
                                                  const std::optional<std::string>& actionId,
                                                  const VDNotificationResponseInfo& responseInfo,
                                                  VDNotificationCompletionHandler completion) {
  auto complete = [&completion](bool handled) {
    if (completion) completion(handled);
  };
  auto payload = createNotification(dictionary);
  if (!payload) {
    discardNotificationPayload(dictionary, actionId, responseInfo);
    complete(true);
    return;
  }

  Ref<VDNotificationPayloadAction> action;
  if (actionId && *actionId != platform::kNotificationDefaultActionIdentifier) {
    if (payload->actions()) {
      for (const auto& candidate : *payload->actions()) {
        if (candidate && candidate->identifier() == *actionId) {
          action = candidate;
          break;
        }
      }
    }
    if (!action) platform::assertionFailure("must exist an action with the same identifier actionId");
  }

  arriveNotification(payload, action, responseInfo);

  if (payload->mustValidateWithAuthenticatedUser() && payload->userId()) {
    auto signedIn = VDRestClientManager::sharedInstance()->authenticatedUserId();
    if (!signedIn || *signedIn != *payload->userId()) {
      discardNotification(payload, action, responseInfo);
      complete(true);
      return;
    }
  }

  receiveNotification(payload, action, responseInfo);
  notifyCounterTypeUpdate(payload, action, responseInfo);
  finishProcessing(payload, action, actionId, responseInfo, std::move(completion));
}

void VDNotificationProcessor::finishProcessing(const Ref<VDNotificationPayload>&,
                                               const Ref<VDNotificationPayloadAction>&,
                                               const std::optional<std::string>&, const VDNotificationResponseInfo&,
                                               VDNotificationCompletionHandler completion) {
  platform::assertionFailure("This method must be implementes in subclass");
  if (completion) completion(true);
}

bool VDNotificationProcessor::shouldShowAlert(const Ref<VDNotificationPayload>& payload) {
  auto configuration = std::make_shared<VDNotificationEventConfiguration>();
  platform::Notification event;
  event.name = VDNotificationEventTypeWillShown;
  event.object = shared_from_this();
  if (payload) event.userObjects[VDNotificationEventNotificationKey] = payload;
  event.userObjects[VDNotificationEventConfigurationKey] = configuration;
  post(std::move(event));
  if (configuration->isPreventedDefault()) return false;

  if (auto delegate = delegate_.lock()) {
    if (auto answer = delegate->shouldShowAlert(payload)) return *answer;
    if (auto answer = delegate->shouldShowAlert()) return *answer;
  }
  return true;
}

platform::Notification VDNotificationProcessor::buildUserInfoForEvent(const std::string& name,
                                                                      const Ref<VDNotificationPayload>& payload,
                                                                      const Ref<VDNotificationPayloadAction>& action,
                                                                      const VDNotificationResponseInfo& responseInfo) {
  platform::Notification event;
  event.name = name;
  event.object = shared_from_this();
  if (payload) event.userObjects[VDNotificationEventNotificationKey] = payload;
  if (action) event.userObjects[VDNotificationEventActionKey] = action;
  if (responseInfo) event.userInfo[VDNotificationEventResponseInfoKey] = *responseInfo;
  return event;
}

bool VDNotificationProcessor::hasPermissionToBadgeApp() {
  return VDNotificationManager::hasPermissionForNotifications();
}

void VDNotificationProcessor::post(platform::Notification notification) {
  VDNotificationManager::notificationCenter()->post(notification);
}

void VDNotificationProcessor::updateBadgeWithNotification(const Ref<VDNotificationPayload>& payload,
                                                          const Ref<VDNotificationPayloadAction>& action,
                                                          const VDNotificationResponseInfo& responseInfo,
                                                          int64_t badge) {
  if (hasPermissionToBadgeApp()) platform::Application::shared()->setApplicationIconBadgeNumber(badge);
  auto event = buildUserInfoForEvent(VDNotificationEventTypeBadgeUpdate, payload, action, responseInfo);
  event.userInfo[VDNotificationEventBadgeKey] = badge;
  post(std::move(event));
}

void VDNotificationProcessor::decrementBadgeWithPayload(const Ref<VDNotificationPayload>& payload,
                                                        const Ref<VDNotificationPayloadAction>& action,
                                                        const VDNotificationResponseInfo& responseInfo) {
  if (!payload || !payload->badge()) return;
  if (hasPermissionToBadgeApp()) {
    int64_t value = platform::Application::shared()->applicationIconBadgeNumber() - 1;
    updateBadgeWithNotification(payload, action, responseInfo, value < 0 ? 0 : value);
  } else if (applicationIsActive()) {
    int64_t value = *payload->badge() - 1;
    updateBadgeWithNotification(payload, action, responseInfo, value < 0 ? 0 : value);
  } else {
    post(buildUserInfoForEvent(VDNotificationEventTypeBadgeUpdateSuggestion, payload, action, responseInfo));
  }
}

void VDNotificationProcessor::notifyCounterTypeUpdate(const Ref<VDNotificationPayload>& payload,
                                                      const Ref<VDNotificationPayloadAction>& action,
                                                      const VDNotificationResponseInfo& responseInfo) {
  if (!payload || payload->countersType().empty()) return;
  post(buildUserInfoForEvent(
      applicationIsActive() ? VDNotificationEventTypeCounterUpdate : VDNotificationEventTypeCounterUpdateSuggestion,
      payload, action, responseInfo));
}

void VDNotificationProcessor::openNotification(const Ref<VDNotificationPayload>& payload) {
  VDNotificationManager::sharedInstance()->markNewAsReadWithNewId(payload->newsId());
  decrementBadgeWithPayload(payload, nullptr, std::nullopt);
  post(buildUserInfoForEvent(VDNotificationEventTypeOpened, payload, nullptr, std::nullopt));
  payload->notificationDidOpen();
}

void VDNotificationProcessor::openNotificationAction(const Ref<VDNotificationPayload>& payload,
                                                     const Ref<VDNotificationPayloadAction>& action,
                                                     const VDNotificationResponseInfo& responseInfo) {
  VDNotificationManager::sharedInstance()->markNewAsReadWithNewId(payload->newsId());
  decrementBadgeWithPayload(payload, action, responseInfo);
  post(buildUserInfoForEvent(VDNotificationEventTypeOpenedAction, payload, action, responseInfo));
  if (action) action->notificationActionDidOpen(payload, responseInfo);
}

void VDNotificationProcessor::arriveNotification(const Ref<VDNotificationPayload>& payload,
                                                 const Ref<VDNotificationPayloadAction>& action,
                                                 const VDNotificationResponseInfo& responseInfo) {
  post(buildUserInfoForEvent(VDNotificationEventTypeArrived, payload, action, responseInfo));
}

void VDNotificationProcessor::receiveNotification(const Ref<VDNotificationPayload>& payload,
                                                  const Ref<VDNotificationPayloadAction>& action,
                                                  const VDNotificationResponseInfo& responseInfo) {
  post(buildUserInfoForEvent(VDNotificationEventTypeReceived, payload, action, responseInfo));
}

void VDNotificationProcessor::discardNotification(const Ref<VDNotificationPayload>& payload,
                                                  const Ref<VDNotificationPayloadAction>& action,
                                                  const VDNotificationResponseInfo& responseInfo) {
  auto event = buildUserInfoForEvent(VDNotificationEventTypeDiscarded, payload, action, responseInfo);
  event.userInfo[VDNotificationDiscardReasonKey] = VDNotificationInvalidUser;
  post(std::move(event));
}

void VDNotificationProcessor::discardNotificationPayload(const std::optional<boost::json::object>& dictionary,
                                                         const std::optional<std::string>& actionId,
                                                         const VDNotificationResponseInfo& responseInfo) {
  platform::Notification event;
  event.name = VDNotificationEventTypeDiscardedPayload;
  event.object = shared_from_this();
  if (dictionary) event.userInfo[VDNotificationEventPayloadInfoKey] = *dictionary;
  if (actionId) event.userInfo[VDNotificationEventActionIdKey] = *actionId;
  if (responseInfo) event.userInfo[VDNotificationEventResponseInfoKey] = *responseInfo;
  event.userInfo[VDNotificationDiscardReasonKey] = VDNotificationInvalidPayload;
  post(std::move(event));
}

void VDNotificationProcessor::shownNotification(const Ref<VDNotificationPayload>& payload) {
  post(buildUserInfoForEvent(VDNotificationEventTypeShown, payload, nullptr, std::nullopt));
}

void VDNotificationProcessor::suggestShowNotification(const Ref<VDNotificationPayload>& payload) {
  post(buildUserInfoForEvent(VDNotificationEventTypeShowSuggestion, payload, nullptr, std::nullopt));
}

void VDNotificationProcessor::dismissNotification(const Ref<VDNotificationPayload>& payload) {
  post(buildUserInfoForEvent(VDNotificationEventTypeDismissed, payload, nullptr, std::nullopt));
}

// ---- Variants ----

void VDNotificationProcessorForLegacyNotification::finishProcessing(const Ref<VDNotificationPayload>& payload,
                                                                    const Ref<VDNotificationPayloadAction>& action,
                                                                    const std::optional<std::string>&,
                                                                    const VDNotificationResponseInfo& responseInfo,
                                                                    VDNotificationCompletionHandler completion) {
  if (!applicationIsActive()) {
    if (action) {
      openNotificationAction(payload, action, responseInfo);
    } else {
      openNotification(payload);
    }
  } else {
    if (payload->badge()) updateBadgeWithNotification(payload, nullptr, std::nullopt, *payload->badge());
    if (shouldShowAlert(payload)) {
      if (!isNullOrEmpty(payload->alertMessageInApp())) {
        auto weak = weakSelf<VDNotificationProcessor>();
        VDNotificationPresenter::sharedInstance()->showAlertForPayload(
            payload, [weak, payload, responseInfo](int64_t type, const Ref<VDNotificationPayloadAction>& picked) {
              auto processor = weak.lock();
              if (!processor) return;
              switch (type) {
                case VDNotificationPresenterActionTypeOpen:
                  processor->openNotification(payload);
                  break;
                case VDNotificationPresenterActionTypeAction:
                  processor->openNotificationAction(payload, picked, responseInfo);
                  break;
                case VDNotificationPresenterActionTypeDismiss:
                  processor->dismissNotification(payload);
                  break;
                default:
                  platform::assertionFailure("not expected presenter action type value");
              }
            });
        shownNotification(payload);
      }
    } else if (payload->updateCenter()) {
      suggestShowNotification(payload);
    }
  }
  if (completion) completion(false);
}

void VDNotificationProcessorForNotification::finishProcessing(const Ref<VDNotificationPayload>& payload,
                                                              const Ref<VDNotificationPayloadAction>& action,
                                                              const std::optional<std::string>& actionId,
                                                              const VDNotificationResponseInfo& responseInfo,
                                                              VDNotificationCompletionHandler completion) {
  auto complete = [&completion](bool handled) {
    if (completion) completion(handled);
  };
  if (payload->badge()) updateBadgeWithNotification(payload, nullptr, std::nullopt, *payload->badge());
  if (actionId) {
    if (action) {
      openNotificationAction(payload, action, responseInfo);
    } else {
      openNotification(payload);
    }
    complete(false);
  } else if (shouldShowAlert(payload)) {
    if (!isNullOrEmpty(payload->alertMessageInApp())) {
      shownNotification(payload);
      complete(false);
    } else {
      complete(true);
    }
  } else {
    suggestShowNotification(payload);
    complete(true);
  }
}

// ---- Factory ----

bool VDNotificationProcessorFactory::isVersion10OrLater(const std::string& systemVersion) {
  // Numeric comparison, component by component, with "10".
  const char* text = systemVersion.c_str();
  char* end = nullptr;
  long major = std::strtol(text, &end, 10);
  if (end == text) return true;  // no number: take the current variant
  return major >= 10;
}

Ref<VDNotificationProcessor> VDNotificationProcessorFactory::processorForCurrentiOS() {
  if (isVersion10OrLater(platform::Device::current()->systemVersion())) {
    return std::make_shared<VDNotificationProcessorForNotification>();
  }
  return std::make_shared<VDNotificationProcessorForLegacyNotification>();
}

VD_REGISTER_CLASS(VDNotificationProcessor, Object);
VD_REGISTER_CLASS(VDNotificationProcessorForLegacyNotification, VDNotificationProcessor);
VD_REGISTER_CLASS(VDNotificationProcessorForNotification, VDNotificationProcessor);
