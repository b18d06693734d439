#pragma once
// The context of the next login or registration: which flow and origin started it, and the item, query, price
// and quantity it was about. Screens that may lead to a sign-up post it; posting starts nothing by itself.
//
//   platform::NotificationCenter::defaultCenter()->postNotificationName(
//       kVDRegistrationFlowConfigurationNotification, nullptr,
//       {{"registrationFlow", "favorite"}, {"registrationOrigin", "VDBOOKMARKS_ADD_FAVORITE"}});
//   VDRegistrationFlowConfiguration::sharedConfiguration()->registrationFlow();   // "favorite"
//
// Every "VDRegistrationFlowConfiguration" replaces all six values with the user info's ("registrationFlow",
// "registrationOrigin", "registrationItemId", "registrationQuery", "registrationPrice",
// "registrationQuantity"); a missing key (or a JSON null) clears that value. "VDRegistrationFlowCleanConfiguration"
// clears all six. Values keep their JSON kind; the string accessors also read numbers as text.
//
// The program's entry calls load() so that the configuration observes from start-up; a test calls it before
// posting. Main loop only (the notifications are posted there).

#include <array>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

inline const std::string kVDRegistrationFlowConfigurationNotification = "VDRegistrationFlowConfiguration";
inline const std::string kVDRegistrationFlowCleanConfigurationNotification = "VDRegistrationFlowCleanConfiguration";

class VDRegistrationFlowConfiguration : public platform::Object {
  VD_OBJECT(VDRegistrationFlowConfiguration)

 public:
  static inline const std::string kFlowKey = "registrationFlow";
  static inline const std::string kOriginKey = "registrationOrigin";
  static inline const std::string kItemIdKey = "registrationItemId";
  static inline const std::string kQueryKey = "registrationQuery";
  static inline const std::string kPriceKey = "registrationPrice";
  static inline const std::string kQuantityKey = "registrationQuantity";
  static inline const std::array<const std::string*, 6> kKeys = {&kFlowKey,  &kOriginKey, &kItemIdKey,
                                                                 &kQueryKey, &kPriceKey,  &kQuantityKey};

  static platform::Ref<VDRegistrationFlowConfiguration> sharedConfiguration();
  // Makes the shared configuration, which observes from then on.
  static void load();

  // The stored value of one of the six keys, or nothing.
  std::optional<platform::json::Value> valueForKey(const std::string& key) const;
  std::optional<std::string> registrationFlow() const { return textForKey(kFlowKey); }
  std::optional<std::string> registrationOrigin() const { return textForKey(kOriginKey); }
  std::optional<std::string> registrationItemId() const { return textForKey(kItemIdKey); }
  std::optional<std::string> registrationQuery() const { return textForKey(kQueryKey); }
  std::optional<std::string> registrationPrice() const { return textForKey(kPriceKey); }
  std::optional<std::string> registrationQuantity() const { return textForKey(kQuantityKey); }

  // What the two notifications do.
  void replaceWithUserInfo(const platform::json::Object& userInfo);
  void clean();

  VDRegistrationFlowConfiguration() = default;
  ~VDRegistrationFlowConfiguration() override;

 private:
  void startObserving();
  std::optional<std::string> textForKey(const std::string& key) const;

  platform::json::Object values_;
};
