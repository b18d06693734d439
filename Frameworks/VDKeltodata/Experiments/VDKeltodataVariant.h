#pragma once
// The variant of an experiment that the device is assigned: its id and a configuration of JSON values.
// Both fields may be unset: other code builds variants by hand with only an identifier.

#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDKeltodataVariant : public platform::Object {
  VD_OBJECT(VDKeltodataVariant)

 public:
  VDKeltodataVariant() = default;
  // initWithDictionary: the "variant" object of an assignment ("id": a number, kept as its decimal text;
  // "configuration": an object). Members of another kind are left unset.
  explicit VDKeltodataVariant(const platform::json::Object& dictionary);

  const std::optional<std::string>& identifier() const { return identifier_; }
  void setIdentifier(std::optional<std::string> identifier) { identifier_ = std::move(identifier); }
  const std::optional<platform::json::Object>& configuration() const { return configuration_; }
  void setConfiguration(std::optional<platform::json::Object> configuration) {
    configuration_ = std::move(configuration);
  }

  // The configuration's value for `key` (a JSON null included), or `defaultValue` when the key is absent.
  platform::json::Value getDataForKeyOrDefault(std::string_view key, platform::json::Value defaultValue) const;
  // The configuration's only value when it holds exactly one entry, else `defaultValue`.
  platform::json::Value getDataOrDefault(platform::json::Value defaultValue) const;

  std::string description() const override;

 private:
  std::optional<std::string> identifier_;
  std::optional<platform::json::Object> configuration_;
};
