#include "VDRegistration/Flow/VDRegistrationFlowConfiguration.h"

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"

VD_REGISTER_CLASS(VDRegistrationFlowConfiguration, Object);

platform::Ref<VDRegistrationFlowConfiguration> VDRegistrationFlowConfiguration::sharedConfiguration() {
  static platform::SharedInstance<VDRegistrationFlowConfiguration> instance("VDRegistrationFlowConfiguration", [] {
    auto configuration = std::make_shared<VDRegistrationFlowConfiguration>();
    configuration->startObserving();
    return configuration;
  });
  return instance.get();
}

void VDRegistrationFlowConfiguration::load() { (void)sharedConfiguration(); }

VDRegistrationFlowConfiguration::~VDRegistrationFlowConfiguration() {
  platform::NotificationCenter::defaultCenter()->removeObserver(this);
}

void VDRegistrationFlowConfiguration::startObserving() {
  auto center = platform::NotificationCenter::defaultCenter();
  auto weak = weakSelf<VDRegistrationFlowConfiguration>();
  center->addObserver(self<VDRegistrationFlowConfiguration>(), kVDRegistrationFlowConfigurationNotification,
                      [weak](const platform::Notification& notification) {
                        if (auto configuration = weak.lock()) configuration->replaceWithUserInfo(notification.userInfo);
                      });
  center->addObserver(self<VDRegistrationFlowConfiguration>(), kVDRegistrationFlowCleanConfigurationNotification,
                      [weak](const platform::Notification&) {
                        if (auto configuration = weak.lock()) configuration->clean();
                      });
}

void VDRegistrationFlowConfiguration::replaceWithUserInfo(const platform::json::Object& userInfo) {
  values_.clear();
  for (const std::string* key : kKeys) {
    const auto* value = userInfo.if_contains(*key);
    if (value && !value->is_null()) values_[*key] = *value;
  }
}

void VDRegistrationFlowConfiguration::clean() { values_.clear(); }

std::optional<platform::json::Value> VDRegistrationFlowConfiguration::valueForKey(const std::string& key) const {
  if (const auto* value = values_.if_contains(key)) return *value;
  return std::nullopt;
}

std::optional<std::string> VDRegistrationFlowConfiguration::textForKey(const std::string& key) const {
  return platform::json::stringLike(values_, key);
}
