#pragma once
// A push or local notification as a typed object. The framework parses the common keys; the app registers
// its own subclasses per notification type and per action type (VDNotificationManagerConfiguration), and the
// processor makes them by class name. A subclass declares VD_OBJECT(Name), registers itself in its .cpp with
// VD_REGISTER_CLASS(Name, VDNotificationPayload) (or ..., VDNotificationPayloadAction), and overrides
// initWithDictionary, calling the base first.
//
// The payload is outside input: a value of an unexpected kind reads as absent ("aps" that is not an object,
// "counter_type" that is not a string, "actions" that is not an array, an action that is not an object).

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

// Keys of the payload.
inline const std::string VDNotificationAPSKey = "aps";
inline const std::string VDNotificationAlertKey = "alert";
inline const std::string VDNotificationTitleKey = "title";
inline const std::string VDNotificationBodyKey = "body";
inline const std::string VDNotificationLocalizedKey = "loc-key";
inline const std::string VDNotificationBadgeKey = "badge";
inline const std::string VDNotificationCategoryKey = "category";
inline const std::string VDNotificationTypeKey = "notification_type";
inline const std::string VDNotificationUserIdKey = "user_id";
inline const std::string VDNotificationCounterTypeKey = "counter_type";
inline const std::string VDNotificationTrackKey = "track";
inline const std::string VDNotificationNewsIdKey = "news_id";
inline const std::string VDNotificationThumbnailKey = "thumbnail";
inline const std::string VDNotificationPageIdKey = "page_id";
inline const std::string VDNotificationURLKey = "url";
inline const std::string VDNotificationActionsKey = "actions";
inline const std::string VDNotificationPostponedKey = "postponed";
inline const std::string VDNotificationUpdateCenterKey = "update-center";
inline const std::string PayloadTypeId = "id";
inline const std::string PayloadTypeKey = "type";
inline const std::string VDUnknownValue = "unknown";

// The key of the text that the user typed into a text-input action, in the response dictionary.
inline const std::string UIUserNotificationActionResponseTypedTextKey = "UIUserNotificationActionResponseTypedTextKey";

class VDNotificationPayload;

class VDNotificationPayloadAction : public platform::Object {
  VD_OBJECT(VDNotificationPayloadAction)

 public:
  VDNotificationPayloadAction() = default;
  virtual void initWithDictionary(const boost::json::object& dictionary);

  bool hideInNotificationsAlert() const { return hideInNotificationsAlert_; }
  void setHideInNotificationsAlert(bool hide) { hideInNotificationsAlert_ = hide; }
  const std::optional<std::string>& identifier() const { return identifier_; }
  void setIdentifier(std::optional<std::string> identifier) { identifier_ = std::move(identifier); }
  const std::optional<std::string>& type() const { return type_; }
  void setType(std::optional<std::string> type) { type_ = std::move(type); }
  // The whole action object.
  const boost::json::object& trackInfo() const { return trackInfo_; }
  void setTrackInfo(boost::json::object info) { trackInfo_ = std::move(info); }

  // The button title in the in-app alert. Subclasses override it (the base reports a programming error).
  virtual std::string actionLabel() const;
  // The user picked this action. Subclasses override it (the base reports a programming error).
  virtual void notificationActionDidOpen(const platform::Ref<VDNotificationPayload>& payload,
                                         const std::optional<boost::json::object>& responseInfo);

 private:
  bool hideInNotificationsAlert_ = false;
  std::optional<std::string> identifier_;
  std::optional<std::string> type_;
  boost::json::object trackInfo_;
};

class VDNotificationPayload : public platform::Object {
  VD_OBJECT(VDNotificationPayload)

 public:
  VDNotificationPayload() = default;
  // Reads the common keys. Subclasses call it first, then read their own keys.
  virtual void initWithDictionary(const boost::json::object& dictionary);

  virtual std::optional<std::string> parseAlertTitle(const platform::json::Value* alert) const;
  virtual std::optional<std::string> parseAlertMessage(const platform::json::Value* alert) const;
  virtual std::vector<std::string> parseCountersTypes(const platform::json::Value* counters) const;

  // The text to show when the app itself presents the push.
  virtual std::optional<std::string> alertMessageInApp() const { return alertMessage_; }
  // Whether the push may only be handled for the user named in userId.
  virtual bool mustValidateWithAuthenticatedUser() const { return true; }
  // The user opened the push. Subclasses override it (the base reports a programming error).
  virtual void notificationDidOpen();

  bool postponed() const { return postponed_; }
  void setPostponed(bool value) { postponed_ = value; }
  bool updateCenter() const { return updateCenter_; }
  void setUpdateCenter(bool value) { updateCenter_ = value; }
  const std::optional<std::string>& alertMessage() const { return alertMessage_; }
  void setAlertMessage(std::optional<std::string> value) { alertMessage_ = std::move(value); }
  const std::optional<std::string>& alertTitle() const { return alertTitle_; }
  void setAlertTitle(std::optional<std::string> value) { alertTitle_ = std::move(value); }
  const std::optional<std::string>& notificationType() const { return notificationType_; }
  void setNotificationType(std::optional<std::string> value) { notificationType_ = std::move(value); }
  const std::vector<std::string>& countersType() const { return countersType_; }
  void setCountersType(std::vector<std::string> value) { countersType_ = std::move(value); }
  const std::optional<std::string>& userId() const { return userId_; }
  void setUserId(std::optional<std::string> value) { userId_ = std::move(value); }
  const std::optional<std::string>& pageId() const { return pageId_; }
  void setPageId(std::optional<std::string> value) { pageId_ = std::move(value); }
  const std::optional<std::string>& newsId() const { return newsId_; }
  void setNewsId(std::optional<std::string> value) { newsId_ = std::move(value); }
  const std::optional<std::string>& thumbnail() const { return thumbnail_; }
  void setThumbnail(std::optional<std::string> value) { thumbnail_ = std::move(value); }
  const std::optional<std::string>& url() const { return url_; }
  void setUrl(std::optional<std::string> value) { url_ = std::move(value); }
  const std::optional<std::string>& category() const { return category_; }
  void setCategory(std::optional<std::string> value) { category_ = std::move(value); }
  const std::optional<int64_t>& badge() const { return badge_; }
  void setBadge(std::optional<int64_t> value) { badge_ = value; }
  const std::optional<boost::json::object>& trackData() const { return trackData_; }
  void setTrackData(std::optional<boost::json::object> value) { trackData_ = std::move(value); }
  // Nothing when the payload has no "actions" key; the actions whose type has a registered class otherwise.
  const std::optional<std::vector<platform::Ref<VDNotificationPayloadAction>>>& actions() const { return actions_; }
  void setActions(std::optional<std::vector<platform::Ref<VDNotificationPayloadAction>>> value) {
    actions_ = std::move(value);
  }
  const boost::json::object& rawPayload() const { return rawPayload_; }
  void setRawPayload(boost::json::object value) { rawPayload_ = std::move(value); }

 private:
  bool postponed_ = false;
  bool updateCenter_ = true;
  std::optional<std::string> alertMessage_;
  std::optional<std::string> alertTitle_;
  std::optional<std::string> notificationType_;
  std::vector<std::string> countersType_;
  std::optional<std::string> userId_;
  std::optional<std::string> pageId_;
  std::optional<std::string> newsId_;
  std::optional<std::string> thumbnail_;
  std::optional<std::string> url_;
  std::optional<std::string> category_;
  std::optional<int64_t> badge_;
  std::optional<boost::json::object> trackData_;
  std::optional<std::vector<platform::Ref<VDNotificationPayloadAction>>> actions_;
  boost::json::object rawPayload_;
};

// The payload class used when the app registers no default of its own: opening it does nothing.
class VDNotificationDefaultPayload : public VDNotificationPayload {
  VD_OBJECT(VDNotificationDefaultPayload)

 public:
  void notificationDidOpen() override {}
};
