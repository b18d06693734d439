#include "VDNotifications/Notifications/VDNotificationPayload.h"

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Errors/Log.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDNotifications/Notifications/VDNotificationManager.h"

namespace json = platform::json;

namespace {
const std::string kMustBeImplemented = "Must be implemented in subclass";

std::optional<std::string> stringOf(const json::Object& dictionary, const std::string& key) {
  return json::stringFor(dictionary, key);
}
}  // namespace

// ---- Action ----

void VDNotificationPayloadAction::initWithDictionary(const boost::json::object& dictionary) {
  identifier_ = stringOf(dictionary, PayloadTypeId);
  type_ = stringOf(dictionary, PayloadTypeKey);
  trackInfo_ = dictionary;
}

std::string VDNotificationPayloadAction::actionLabel() const {
  platform::assertionFailure(kMustBeImplemented);
  return {};
}

void VDNotificationPayloadAction::notificationActionDidOpen(const platform::Ref<VDNotificationPayload>&,
                                                            const std::optional<boost::json::object>&) {
  platform::assertionFailure(kMustBeImplemented);
}

// ---- Payload ----

void VDNotificationPayload::initWithDictionary(const boost::json::object& dictionary) {
  rawPayload_ = dictionary;
  postponed_ = vd_boolForKey(dictionary, VDNotificationPostponedKey);

  const json::Object* aps = json::objectFor(dictionary, VDNotificationAPSKey);
  const json::Value* alert = aps ? vd_objectForKey(*aps, VDNotificationAlertKey) : nullptr;
  alertTitle_ = parseAlertTitle(alert);
  alertMessage_ = parseAlertMessage(alert);

  badge_.reset();
  if (const json::Value* badge = aps ? vd_objectForKey(*aps, VDNotificationBadgeKey) : nullptr) {
    if (auto integer = json::asInt64(*badge)) {
      badge_ = integer;
    } else if (auto number = json::asNumber(*badge); number && *number > -1e15 && *number < 1e15) {
      badge_ = static_cast<int64_t>(*number);
    }
  }
  category_ = aps ? json::stringFor(*aps, VDNotificationCategoryKey) : std::nullopt;
  countersType_ = parseCountersTypes(vd_objectForKey(dictionary, VDNotificationCounterTypeKey));

  notificationType_ = stringOf(dictionary, VDNotificationTypeKey);
  if (const json::Object* track = json::objectFor(dictionary, VDNotificationTrackKey)) {
    trackData_ = *track;
  } else {
    trackData_.reset();
  }
  newsId_ = stringOf(dictionary, VDNotificationNewsIdKey);
  thumbnail_ = stringOf(dictionary, VDNotificationThumbnailKey);
  pageId_ = stringOf(dictionary, VDNotificationPageIdKey);
  url_ = stringOf(dictionary, VDNotificationURLKey);

  // A string as is, a number as its decimal text; anything else is no user.
  userId_.reset();
  if (const json::Value* user = vd_objectForKey(dictionary, VDNotificationUserIdKey)) {
    if (user->is_string() || user->is_number()) userId_ = json::asStringLike(*user);
  }

  actions_.reset();
  if (const json::Array* actions = json::arrayFor(dictionary, VDNotificationActionsKey)) {
    std::vector<platform::Ref<VDNotificationPayloadAction>> made;
    auto processor = VDNotificationManager::sharedInstance()->notificationProcessor();
    for (const auto& element : *actions) {
      const json::Object* object = element.if_object();
      if (!object || !processor) continue;
      if (auto action = processor->createNotificationAction(*object)) made.push_back(std::move(action));
    }
    actions_ = std::move(made);
  }

  updateCenter_ = vd_objectForKey(dictionary, VDNotificationUpdateCenterKey)
                      ? vd_boolForKey(dictionary, VDNotificationUpdateCenterKey)
                      : true;
}

std::optional<std::string> VDNotificationPayload::parseAlertTitle(const json::Value* alert) const {
  if (!alert || !alert->is_object()) return std::nullopt;
  return json::stringFor(*alert, VDNotificationTitleKey);
}

std::optional<std::string> VDNotificationPayload::parseAlertMessage(const json::Value* alert) const {
  if (!alert) return std::nullopt;
  if (auto text = json::asString(*alert)) return text;
  if (!alert->is_object()) return std::nullopt;
  if (auto body = json::stringFor(*alert, VDNotificationBodyKey)) return body;
  if (auto key = json::stringFor(*alert, VDNotificationLocalizedKey)) {
    // The app's own strings; a missing entry gives the key itself.
    return platform::Bundle::main()->localizedString(*key, "", "");
  }
  return std::nullopt;
}

std::vector<std::string> VDNotificationPayload::parseCountersTypes(const json::Value* counters) const {
  std::vector<std::string> names;
  auto text = counters ? json::asString(*counters) : std::nullopt;
  if (!text) return names;
  std::string name;
  auto flush = [&] {
    if (!name.empty()) names.push_back(name);
    name.clear();
  };
  for (char c : *text) {
    if (c == ',') {
      flush();
    } else if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
      name.push_back(c);
    }
  }
  flush();
  return names;
}

void VDNotificationPayload::notificationDidOpen() { platform::assertionFailure(kMustBeImplemented); }

VD_REGISTER_CLASS(VDNotificationPayloadAction, Object);
VD_REGISTER_CLASS(VDNotificationPayload, Object);
VD_REGISTER_CLASS(VDNotificationDefaultPayload, VDNotificationPayload);
