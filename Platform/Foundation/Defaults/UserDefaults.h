#pragma once
// User defaults: small typed settings kept per store in a binary property list under
// Library/Preferences/<name>.plist of the data directory ("standard.plist" for the standard store).
//
// A store reads its file on first use; a change is in memory at once and written to the file shortly after
// on a background queue (several changes in a row make one write), so a set never waits for the disk.
// synchronize() writes now and waits. A damaged file reads as empty and is replaced by the next write; a
// write whose file would not read back is not made and counts as failed. Opening a store removes the
// temporary files that an interrupted write of another process left beside it.
// Registration defaults answer for keys that have no value; they are never written and outlive removeObject.
// Every store is safe from any thread. After each change the store posts kUserDefaultsDidChangeNotification
// (object: the store) on the default notification centre, on the thread that made the change.

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"

namespace platform {

inline const std::string kUserDefaultsDidChangeNotification = "NSUserDefaultsDidChangeNotification";

class UserDefaults : public Object {
  VD_OBJECT(UserDefaults)

 public:
  static Ref<UserDefaults> standard();
  // The named store: the same object for the same name while it lives. Any name works; characters other
  // than [A-Za-z0-9._-] are encoded in the file name, so a name never leaves the Preferences folder.
  // Nothing (null) for an empty name, "." or "..", or a name too long for a file name.
  // "standard" names the standard store.
  static Ref<UserDefaults> suite(const std::string& name);
  // Writes what is pending and forgets every store in memory, so that the next standard() or suite()
  // reads its file again. The test fixture's reset; a program never needs it.
  static void dropInMemoryStores();
  // The file name of a suite's store ("a%2Fb.plist" for "a/b"), or nothing for a name that cannot have one.
  static std::optional<std::string> fileNameForSuite(const std::string& name);

  // The stored value, else the registered one, else nothing.
  std::optional<PropertyValue> object(const std::string& key) const;
  // A string value only.
  std::optional<std::string> stringForKey(const std::string& key) const;
  // False when missing; a number is true when not zero; a string when it reads "YES" or "true" (any case)
  // or a non-zero number.
  bool boolForKey(const std::string& key) const;
  // 0 when missing; a real is truncated (and clamped); a bool is 0 or 1; a numeric string is parsed.
  int64_t integerForKey(const std::string& key) const;
  // 0 when missing; numbers, bools and numeric strings convert.
  double doubleForKey(const std::string& key) const;
  std::optional<Date> dateForKey(const std::string& key) const;
  // Data values only: their bytes.
  std::optional<std::string> dataForKey(const std::string& key) const;
  // Arrays and dictionaries as JSON (dates become ISO 8601 strings, data base64 strings).
  std::optional<boost::json::array> arrayForKey(const std::string& key) const;
  std::optional<boost::json::object> dictionaryForKey(const std::string& key) const;

  // Stores `value`; null removes the key. Posts the change notification when the stored value changed. Nulls inside
  // arrays and dictionaries are left out, since the file cannot hold them. A key or value that the file could
  // not give back (text that is not UTF-8, a key holding U+0000, nesting over 512 levels) is refused: logged,
  // nothing stored, the rest of the store unharmed.
  void set(const std::string& key, const PropertyValue& value);
  void set(const std::string& key, const char* value) { set(key, PropertyValue(value)); }
  void set(const std::string& key, const std::string& value) { set(key, PropertyValue(value)); }
  void set(const std::string& key, std::string_view value) { set(key, PropertyValue(value)); }
  void set(const std::string& key, std::nullptr_t) { removeObject(key); }
  void set(const std::string& key, bool value) { set(key, PropertyValue(value)); }
  template <std::integral I>
  requires(!std::same_as<I, bool> && !std::same_as<I, char>) void set(const std::string& key, I value) {
    set(key, PropertyValue(static_cast<int64_t>(value)));
  }
  void set(const std::string& key, double value) { set(key, PropertyValue(value)); }
  void set(const std::string& key, Date value) { set(key, PropertyValue(value)); }
  void set(const std::string& key, const boost::json::value& value) { set(key, PropertyValue::fromJson(value)); }
  void set(const std::string& key, const boost::json::array& value) { set(key, PropertyValue::fromJson(value)); }
  void set(const std::string& key, const boost::json::object& value) { set(key, PropertyValue::fromJson(value)); }
  // Stores bytes as data (a plain std::string is stored as text).
  void setData(const std::string& key, std::string bytes) {
    set(key, PropertyValue(PropertyValue::Data{std::move(bytes)}));
  }
  void removeObject(const std::string& key);

  // Adds to the registration defaults (a later registration of a key replaces the earlier one).
  void registerDefaults(const PropertyValue::Dictionary& defaults);
  void registerDefaults(const boost::json::object& defaults);

  // The registration defaults overlaid with the stored values.
  PropertyValue::Dictionary dictionaryRepresentation() const;

  // Writes pending changes now and waits for the file. False when the write failed.
  bool synchronize();

  // The store's name ("standard" for the standard store) and its file.
  const std::string& name() const { return name_; }
  const files::Path& filePath() const { return path_; }

  UserDefaults(std::string name, files::Path path);
  ~UserDefaults() override;

 private:
  struct State;
  // Calls `read` with the value for `key` (stored, else registered, else null) under the store's lock.
  template <class F>
  auto read(const std::string& key, F&& fn) const;
  void postChange();
  bool writeIfDirty();

  std::string name_;
  files::Path path_;
  std::unique_ptr<State> state_;
};

}  // namespace platform
