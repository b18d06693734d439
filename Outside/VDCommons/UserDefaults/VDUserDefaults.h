#pragma once
// A small store of settings kept under an identifier ("login", "history", ...): the base of the stores of
// the system's frameworks. Values live in a platform::UserDefaults suite of their own, so they survive
// restarts, are written shortly after a change on a background queue (never waiting for the disk) and are
// safe from any thread.
//
// The suite is "VDUserDefaults." followed by the identifier. The prefix keeps every store apart from the
// standard store and from other owners' suites whatever the identifier says, and the platform encodes any
// character that is not [A-Za-z0-9._-] in the file name, so an identifier from outside never leaves the
// Preferences folder. An identifier that cannot name a store (empty, or too long for a file name) gives an
// unusable store: it reads nothing and ignores writes (a warning is logged when it is made).

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Objects/Object.h"

class VDUserDefaults : public platform::Object {
  VD_OBJECT(VDUserDefaults)

 public:
  explicit VDUserDefaults(std::string identifier);

  const std::string& identifier() const { return identifier_; }
  // The suite name for an identifier ("VDUserDefaults.login").
  static std::string suiteNameForIdentifier(const std::string& identifier);
  // The platform store underneath, or nothing for an unusable identifier.
  const platform::Ref<platform::UserDefaults>& store() const { return store_; }
  bool isUsable() const { return store_ != nullptr; }

  // The stored value, or nothing.
  std::optional<platform::PropertyValue> objectForKey(const std::string& key) const;
  // A string value only.
  std::optional<std::string> stringForKey(const std::string& key) const;
  // Arrays and dictionaries as JSON (dates become ISO 8601 strings, data base64 strings).
  std::optional<boost::json::array> arrayForKey(const std::string& key) const;
  std::optional<boost::json::object> dictionaryForKey(const std::string& key) const;
  // False when missing; numbers and "YES"/"true" strings as platform::UserDefaults reads them.
  bool boolForKey(const std::string& key) const;
  int64_t integerForKey(const std::string& key) const;
  double doubleForKey(const std::string& key) const;

  // Stores `value` under `key`; a null value removes the key. Nulls inside arrays and dictionaries are left
  // out, as a stored value cannot hold them.
  void setObjectForKey(const platform::PropertyValue& value, const std::string& key);
  void setObjectForKey(const char* value, const std::string& key) {
    setObjectForKey(platform::PropertyValue(value), key);
  }
  void setObjectForKey(const std::string& value, const std::string& key) {
    setObjectForKey(platform::PropertyValue(value), key);
  }
  void setObjectForKey(std::string_view value, const std::string& key) {
    setObjectForKey(platform::PropertyValue(value), key);
  }
  void setObjectForKey(std::nullptr_t, const std::string& key) { removeObjectForKey(key); }
  void setObjectForKey(bool value, const std::string& key) { setObjectForKey(platform::PropertyValue(value), key); }
  template <std::integral I>
  requires(!std::same_as<I, bool> && !std::same_as<I, char>) void setObjectForKey(I value, const std::string& key) {
    setObjectForKey(platform::PropertyValue(static_cast<int64_t>(value)), key);
  }
  void setObjectForKey(double value, const std::string& key) { setObjectForKey(platform::PropertyValue(value), key); }
  void setObjectForKey(platform::Date value, const std::string& key) {
    setObjectForKey(platform::PropertyValue(value), key);
  }
  void setObjectForKey(const boost::json::value& value, const std::string& key) {
    setObjectForKey(platform::PropertyValue::fromJson(value), key);
  }
  void setObjectForKey(const boost::json::array& value, const std::string& key) {
    setObjectForKey(platform::PropertyValue::fromJson(value), key);
  }
  void setObjectForKey(const boost::json::object& value, const std::string& key) {
    setObjectForKey(platform::PropertyValue::fromJson(value), key);
  }
  void removeObjectForKey(const std::string& key);

  // Writes pending changes now and waits for the file. False when the write failed or the store is unusable.
  bool synchronize();

 private:
  std::string identifier_;
  platform::Ref<platform::UserDefaults> store_;
};
