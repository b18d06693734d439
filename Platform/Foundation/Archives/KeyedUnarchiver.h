#pragma once
// Reading keyed archives back (see KeyedArchiver.h for writing them).
//
// Decoding is secure: only classes named in the allowed list (and registered in the class registry) are made;
// an archive that names any other class is refused as a whole. Damaged, truncated or foreign bytes read as
// nothing, with an Error to tell why; nothing here throws or crashes on bad input.
//
// Inside initWithCoder the typed getters give nothing (or zero / false) for a missing key or a value of
// another type; numbers convert between integer, real and bool.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Errors/Error.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"

namespace platform {

// Codes of archive failures, in kCocoaErrorDomain.
namespace CoderError {
inline constexpr int64_t kReadCorrupt = 4864;    // not an archive, damaged, or a class that is not allowed
inline constexpr int64_t kValueNotFound = 4865;  // the archive has no root object
}  // namespace CoderError

class KeyedUnarchiver {
 public:
  // The root object, or nullptr (and `error`, when given, says why).
  static Ref<Object> unarchiveObject(std::string_view bytes, const std::vector<std::string>& allowedClasses,
                                     Error* error = nullptr);
  // The same with T as the one allowed class; nullptr also when the root is not a T.
  template <class T>
  static Ref<T> unarchiveObjectOfClass(std::string_view bytes, Error* error = nullptr) {
    return std::dynamic_pointer_cast<T>(unarchiveObject(bytes, {T::staticClassName()}, error));
  }
  // Reads and unarchives a file; a missing file is an error too.
  static Ref<Object> unarchiveFromFile(const files::Path& path, const std::vector<std::string>& allowedClasses,
                                       Error* error = nullptr);

  bool containsValueForKey(const std::string& key) const;
  std::optional<std::string> decodeString(const std::string& key) const;
  int64_t decodeInt64(const std::string& key) const;
  double decodeDouble(const std::string& key) const;
  bool decodeBool(const std::string& key) const;
  std::optional<Date> decodeDate(const std::string& key) const;
  std::optional<std::string> decodeData(const std::string& key) const;
  std::optional<PropertyValue::Dictionary> decodeDictionary(const std::string& key) const;
  // The raw property-list value under the key.
  std::optional<PropertyValue> decodeValue(const std::string& key) const;

  // A nested object of an allowed class, or nullptr (missing, not an object, or refused by its initWithCoder).
  Ref<Object> decodeObject(const std::string& key);
  // The same, allowing `T` for this object too, and nullptr unless the object is a T.
  template <class T>
  Ref<T> decodeObjectOfClass(const std::string& key) {
    return std::dynamic_pointer_cast<T>(decodeObject(key, {T::staticClassName()}));
  }
  // The objects of an array, in order; entries that are not objects or that refuse their values are left out.
  std::vector<Ref<Object>> decodeObjects(const std::string& key);
  template <class T>
  std::vector<Ref<T>> decodeObjectsOfClass(const std::string& key) {
    std::vector<Ref<T>> out;
    for (auto& object : decodeObjects(key, {T::staticClassName()}))
      if (auto typed = std::dynamic_pointer_cast<T>(object)) out.push_back(std::move(typed));
    return out;
  }
  std::map<std::string, Ref<Object>> decodeObjectDictionary(const std::string& key);

  const std::vector<std::string>& allowedClasses() const { return allowed_; }
  // Fails the whole unarchiving (an initWithCoder that finds its values inconsistent may call this).
  void failWithError(Error error);
  const std::optional<Error>& error() const { return error_; }

 private:
  explicit KeyedUnarchiver(std::vector<std::string> allowed) : allowed_(std::move(allowed)) {}
  const PropertyValue* find(const std::string& key) const;
  Ref<Object> decodeObject(const std::string& key, const std::vector<std::string>& alsoAllowed);
  std::vector<Ref<Object>> decodeObjects(const std::string& key, const std::vector<std::string>& alsoAllowed);
  Ref<Object> objectFrom(const PropertyValue& value, const std::vector<std::string>& alsoAllowed);
  bool isAllowed(const std::string& name, const std::vector<std::string>& alsoAllowed) const;
  void fail(const std::string& why);

  std::vector<std::string> allowed_;
  const PropertyValue::Dictionary* current_ = nullptr;  // the values of the object being decoded
  int depth_ = 0;
  std::optional<Error> error_;
};

}  // namespace platform
