#pragma once
// UI constants of the older cells and screens from the main bundle's "EnviromentSettings.plist" (the name is
// spelled so), read once when the shared instance is made; a colour entry ({"type": "UIColor", "r", "g",
// "b", "a"}, each 0...255, alpha too) comes back as a colour. Also the app's short version and background
// tasks that end themselves when no expiry handler is given.

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Objects/Object.h"
#include "UI/Application/Application.h"
#include "UI/Views/Color.h"

class EnviromentSettings : public platform::Object {
  VD_OBJECT(EnviromentSettings)

 public:
  using Value = std::variant<platform::PropertyValue, platform::Color>;

  static platform::Ref<EnviromentSettings> sharedEnviroment();
  // Reads the list (nothing when it is missing or not a dictionary).
  EnviromentSettings();

  // The value under `key`: a colour for a colour entry, else the stored value; nothing for a missing key.
  std::optional<Value> objectForKey(const std::string& key) const;

  const std::optional<platform::PropertyValue::Dictionary>& enviromentVariables() const { return variables_; }
  void setEnviromentVariables(std::optional<platform::PropertyValue::Dictionary> variables) {
    variables_ = std::move(variables);
  }

 private:
  std::optional<platform::PropertyValue::Dictionary> variables_;
};

// The main bundle's "CFBundleShortVersionString", or nothing.
std::optional<std::string> appVersionShort();

// Begins a background task; without a handler, one that ends exactly this task when the time runs out.
platform::BackgroundTaskIdentifier vd_beginBackgroundTaskWithExpirationHandler(platform::Application& application,
                                                                               std::function<void()> handler);
platform::BackgroundTaskIdentifier vd_beginBackgroundTaskWithNameExpirationHandler(platform::Application& application,
                                                                                   const std::string& name,
                                                                                   std::function<void()> handler);
