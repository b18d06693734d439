#pragma once
// The two sides of a module's configuration: the object that needs it (receiver) and the object that supplies
// its values (provider). Both name the module they belong to; the values' type is a contract between the
// provider and the receiver of a module (the manager passes them through untouched).

#include <any>
#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"

class VDConfigurationReceiver : public platform::Object {
 public:
  // The module it belongs to; nothing when it has none (its subscription is then refused).
  virtual std::optional<std::string> configureModuleName() const = 0;
  virtual void configWithValues(const std::any& values) = 0;
};

class VDConfigurationProvider : public platform::Object {
 public:
  virtual std::optional<std::string> configureModuleName() const = 0;
  // Read at every push, never kept.
  virtual std::any values() const = 0;
};
