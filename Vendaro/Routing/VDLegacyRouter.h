#pragma once
// The legacy router family's three bases.
//
// A legacy router is a record: its class names the destination (the section navigator pairs the class with a
// navigator task) and its fields carry what the destination needs.
//   - VDLegacyRouter: the push payload that led to it, the screen to push from (empty: the task picks the
//     tab) and whether that push is animated.
//   - VDDeepLinkingRouter: base of the routers made from a "kelto" link. initWithDictionary() runs the
//     campaign capture: unless "ignorePMS" is true, the campaign store is asked to save the dictionary's
//     "tool", "word" and "pms_ttl" with the router's pmsType() and the affiliate provider the dictionary names
//     (the store keeps it only for a well-formed tool id).
//   - VDNotificationsRouter: base of the routers made from a push payload.
// Routers live on the main loop and are used for one navigation.

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackBuilder.h"
#include "VDNotifications/Notifications/VDNotificationPayload.h"

// Keys of the dictionaries the deep-link routers are made from.
inline const std::string kVDDeepLinkRouterDeeplinkKey = "deeplink";
inline const std::string kVDDeepLinkRouterPopToRootKey = "pop_to_root";
inline const std::string kVDDeepLinkRouterQueryKey = "query";
inline const std::string kVDDeepLinkRouterParamsKey = "params";
inline const std::string kVDDeepLinkRouterIgnorePMSKey = "ignorePMS";
inline const std::string kVDDeepLinkRouterToolKey = "tool";
inline const std::string kVDDeepLinkRouterWordKey = "word";
inline const std::string kVDDeepLinkRouterTtlKey = "pms_ttl";
inline const std::string kVDDeepLinkRouterGoKey = "go";
inline const std::string kVDDeepLinkRouterIdKey = "id";
// The first-party track of a link that carries a campaign tool.
inline const std::string kVDInboundTrafficTrackPath = "/traffic/inbound/matt";

// The truth of a dictionary value as the phone platform reads it: a boolean, a non-zero number, or text
// whose first significant character (after white space, signs and leading zeros) is Y, y, T, t or 1-9.
bool VDRouterBoolValue(const platform::json::Value* value);

class VDLegacyRouter : public platform::Object {
  VD_OBJECT(VDLegacyRouter)

 public:
  VDLegacyRouter() = default;

  const platform::Ref<VDNotificationPayload>& notificationPayload() const { return notificationPayload_; }
  void setNotificationPayload(platform::Ref<VDNotificationPayload> payload) {
    notificationPayload_ = std::move(payload);
  }
  const platform::Ref<platform::ViewController>& pusherViewController() const { return pusherViewController_; }
  void setPusherViewController(platform::Ref<platform::ViewController> screen) {
    pusherViewController_ = std::move(screen);
  }
  bool pushAnimated() const { return pushAnimated_; }
  void setPushAnimated(bool animated) { pushAnimated_ = animated; }

 private:
  platform::Ref<VDNotificationPayload> notificationPayload_;
  platform::Ref<platform::ViewController> pusherViewController_;
  bool pushAnimated_ = false;
};

class VDDeepLinkingRouter : public VDLegacyRouter {
  VD_OBJECT(VDDeepLinkingRouter)

 public:
  VDDeepLinkingRouter() = default;

  // The campaign capture (see the top of this file); subclasses call it first, then fill their fields.
  virtual void initWithDictionary(const std::optional<platform::json::Object>& dictionary);
  // The kind of router that captured a campaign: 0 here, 1 search, 2 item page.
  virtual int64_t pmsType() const { return 0; }
  // Sends inboundTrafficTrack() when there is one.
  void addTrackPageInKeltodataWithDictionaryAndCompleteURL(const platform::json::Object& query,
                                                           const std::optional<std::string>& completeURL);
  // The "/traffic/inbound/matt" view track of a link's query, or nothing when "tool" is absent or empty:
  // "tool", "word" when present, and "go" = the query's "go", else its "id", else the complete URL.
  static platform::Ref<VDKeltodataTrackBuilder> inboundTrafficTrack(const platform::json::Object& query,
                                                                    const std::optional<std::string>& completeURL);
};

class VDNotificationsRouter : public VDLegacyRouter {
  VD_OBJECT(VDNotificationsRouter)

 public:
  VDNotificationsRouter() = default;
  void initWithPayload(platform::Ref<VDNotificationPayload> payload) { setNotificationPayload(std::move(payload)); }
};
