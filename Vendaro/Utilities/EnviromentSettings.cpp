#include "Vendaro/Utilities/EnviromentSettings.h"

#include <memory>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Testing/Reset.h"
#include "Vendaro/Utilities/VDUtil.h"

namespace {

double component(const platform::PropertyValue::Dictionary& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end()) return 0;
  if (const auto* integer = it->second.get<int64_t>()) return static_cast<double>(*integer);
  if (const auto* real = it->second.get<double>()) return *real;
  return 0;
}

}  // namespace

platform::Ref<EnviromentSettings> EnviromentSettings::sharedEnviroment() {
  static platform::SharedInstance<EnviromentSettings> shared("EnviromentSettings");
  return shared.get();
}

EnviromentSettings::EnviromentSettings() : variables_(VDUtil::loadPList("EnviromentSettings")) {}

std::optional<EnviromentSettings::Value> EnviromentSettings::objectForKey(const std::string& key) const {
  if (!variables_) return std::nullopt;
  auto it = variables_->find(key);
  if (it == variables_->end()) return std::nullopt;
  if (const auto* entry = it->second.get<platform::PropertyValue::Dictionary>()) {
    auto type = entry->find("type");
    if (type != entry->end() && type->second.get<std::string>() && *type->second.get<std::string>() == "UIColor") {
      return Value(platform::Color::rgba(component(*entry, "r") / 255, component(*entry, "g") / 255,
                                         component(*entry, "b") / 255, component(*entry, "a") / 255));
    }
  }
  return Value(it->second);
}

std::optional<std::string> appVersionShort() {
  auto value = platform::Bundle::main()->objectForInfoDictionaryKey("CFBundleShortVersionString");
  if (value && value->get<std::string>()) return *value->get<std::string>();
  return std::nullopt;
}

platform::BackgroundTaskIdentifier vd_beginBackgroundTaskWithExpirationHandler(platform::Application& application,
                                                                               std::function<void()> handler) {
  return vd_beginBackgroundTaskWithNameExpirationHandler(application, "", std::move(handler));
}

platform::BackgroundTaskIdentifier vd_beginBackgroundTaskWithNameExpirationHandler(platform::Application& application,
                                                                                   const std::string& name,
                                                                                   std::function<void()> handler) {
  if (handler) return application.beginBackgroundTask(name, std::move(handler));
  auto identifier = std::make_shared<platform::BackgroundTaskIdentifier>(platform::kInvalidBackgroundTask);
  std::weak_ptr<platform::Application> weakApplication = application.self<platform::Application>();
  *identifier = application.beginBackgroundTask(name, [weakApplication, identifier] {
    if (auto app = weakApplication.lock()) app->endBackgroundTask(*identifier);
  });
  return *identifier;
}
