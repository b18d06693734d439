#pragma once
// The events of the push framework: every step (a token obtained or registered, a push arrived, discarded,
// shown, opened, a badge or counter to update) is posted by name on the default notification centre.
// Objects travel in Notification::userObjects (the payload, the action, the will-show configuration, the error);
// plain values (token, badge, response info, raw payload, action id, discard reason) in Notification::userInfo.
// A key whose value is absent is left out.

#include <string>

#include "Foundation/Errors/Error.h"
#include "Foundation/Objects/Object.h"

// Event names.
inline const std::string VDNotificationEventTypeTokenRetrieved = "VDNotificationEventTypeTokenRetrieved";
inline const std::string VDNotificationEventTypeTokenRetrievedWithError =
    "VDNotificationEventTypeTokenRetrievedWithError";
inline const std::string VDNotificationEventTypeTokenPushedSuccess = "VDNotificationEventTypeTokenPushedSuccess";
inline const std::string VDNotificationEventTypeTokenPushedWithError = "VDNotificationEventTypeTokenPushedWithError";
inline const std::string VDNotificationEventTypeArrived = "VDNotificationEventTypeArrived";
inline const std::string VDNotificationEventTypeReceived = "VDNotificationEventTypeReceived";
inline const std::string VDNotificationEventTypeDiscarded = "VDNotificationEventTypeDiscarded";
inline const std::string VDNotificationEventTypeDiscardedPayload = "VDNotificationEventTypeDiscardedPayload";
inline const std::string VDNotificationEventTypeCounterUpdate = "VDNotificationEventTypeCounterUpdate";
inline const std::string VDNotificationEventTypeCounterUpdateSuggestion =
    "VDNotificationEventTypeCounterUpdateSuggestion";
inline const std::string VDNotificationEventTypeBadgeUpdate = "VDNotificationEventTypeBadgeUpdate";
inline const std::string VDNotificationEventTypeBadgeUpdateSuggestion = "VDNotificationEventTypeBadgeUpdateSuggestion";
inline const std::string VDNotificationEventTypeWillShown = "VDNotificationEventTypeWillShown";
inline const std::string VDNotificationEventTypeShown = "VDNotificationEventTypeShown";
inline const std::string VDNotificationEventTypeShowSuggestion = "VDNotificationEventTypeShowSuggestion";
inline const std::string VDNotificationEventTypeOpened = "VDNotificationEventTypeOpened";
inline const std::string VDNotificationEventTypeOpenedAction = "VDNotificationEventTypeOpenedAction";
inline const std::string VDNotificationEventTypeDismissed = "VDNotificationEventTypeDismissed";

// User-info keys.
inline const std::string VDNotificationEventNotificationKey = "VDNotificationEventNotificationKey";    // object
inline const std::string VDNotificationEventActionKey = "VDNotificationEventActionKey";                // object
inline const std::string VDNotificationEventResponseInfoKey = "VDNotificationEventResponseInfoKey";    // value
inline const std::string VDNotificationEventPayloadInfoKey = "VDNotificationEventPayloadInfoKey";      // value
inline const std::string VDNotificationEventActionIdKey = "VDNotificationEventActionIdKey";            // value
inline const std::string VDNotificationEventConfigurationKey = "VDNotificationEventConfigurationKey";  // object
inline const std::string VDNotificationEventBadgeKey = "VDNotificationEventBadgeKey";                  // value
inline const std::string VDNotificationEventTokenKey = "VDNotificationEventTokenKey";                  // value
inline const std::string VDNotificationEventErrorKey = "VDNotificationEventErrorKey";                  // object
inline const std::string VDNotificationDiscardReasonKey = "discard_reason";                            // value
inline const std::string VDNotificationInvalidPayload = "invalid_payload";
inline const std::string VDNotificationInvalidUser = "invalid_user";

// Lets an observer of VDNotificationEventTypeWillShown stop a push from being shown: it calls preventDefault()
// during the delivery.
class VDNotificationEventConfiguration : public platform::Object {
  VD_OBJECT(VDNotificationEventConfiguration)

 public:
  bool isPreventedDefault() const { return preventedDefault_; }
  void preventDefault() { preventedDefault_ = true; }

 private:
  bool preventedDefault_ = false;
};

// The error of a token event, as it travels under VDNotificationEventErrorKey.
class VDNotificationEventError : public platform::Object {
  VD_OBJECT(VDNotificationEventError)

 public:
  explicit VDNotificationEventError(platform::Error error) : error(std::move(error)) {}
  const platform::Error error;
};
