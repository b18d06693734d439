#pragma once
// Keyed archives: objects written to bytes (a binary property list) by key and read back.
//
//   auto bytes = KeyedArchiver::archivedData(draft);                 // Result<std::string>
//   auto back = KeyedUnarchiver::unarchiveObjectOfClass<Draft>(*bytes);  // Ref<Draft> or nullptr
//
// Encoding an object that is not Coding, or whose class is not registered with a factory, fails the archive.
// See Foundation/Archives/Coding.h for what an archivable class provides and KeyedUnarchiver.h for reading.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Archives/Coding.h"
#include "Foundation/Archives/KeyedUnarchiver.h"
#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Errors/Result.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"

namespace platform {

class KeyedArchiver {
 public:
  // The archive of `root` as bytes, or why it cannot be archived.
  static Result<std::string> archivedData(const Ref<Object>& root);
  // Writes the archive of `root` to a file atomically (the old file stays whole when anything fails).
  static Status archiveToFile(const files::Path& path, const Ref<Object>& root);

  // A later value for the same key replaces the earlier one.
  void encodeString(const std::string& key, const std::string& value);
  void encodeInt64(const std::string& key, int64_t value);
  void encodeDouble(const std::string& key, double value);
  void encodeBool(const std::string& key, bool value);
  void encodeDate(const std::string& key, Date value);
  void encodeData(const std::string& key, std::string_view bytes);
  // Any property-list value: an array of strings, a dictionary of numbers... (nulls inside are left out).
  void encodeValue(const std::string& key, const PropertyValue& value);
  void encodeDictionary(const std::string& key, const PropertyValue::Dictionary& value);
  // A nested object; nullptr writes nothing, so the key decodes as nothing.
  void encodeObject(const std::string& key, const Ref<Object>& object);
  // Objects in order (null entries are left out).
  void encodeObjects(const std::string& key, const std::vector<Ref<Object>>& objects);
  template <class T>
  void encodeObjects(const std::string& key, const std::vector<Ref<T>>& objects) {
    encodeObjects(key, std::vector<Ref<Object>>(objects.begin(), objects.end()));
  }
  // Objects by name (null entries are left out).
  void encodeObjectDictionary(const std::string& key, const std::map<std::string, Ref<Object>>& objects);

  // The first failure while encoding (an object that cannot be archived, nesting too deep), if any.
  const std::optional<Error>& error() const { return error_; }

 private:
  KeyedArchiver() = default;
  std::optional<PropertyValue> encodeNested(const Ref<Object>& object);
  void fail(const std::string& why);

  PropertyValue::Dictionary* current_ = nullptr;  // the values of the object being encoded
  int depth_ = 0;
  std::optional<Error> error_;
};

}  // namespace platform
