#pragma once
// JSON: reading text into values, writing values back to text, and typed readers that tolerate the
// shapes servers really send.
//
// The value types are Boost.JSON's own (ordered objects, int64 / uint64 / double numbers); build values
// with their initializer lists: json::Value v = {{"id", "VDA1"}, {"price", 10.5}, {"tags", {"a", "b"}}}.
//
// Reading is strict JSON (RFC 8259): any single value may stand at the top level ("12", "\"a\"", "null"),
// nothing may follow it, strings must be valid UTF-8, nesting is limited to kMaxDepth levels and a number
// too large for a double is refused. Every failure is an Error in kCocoaErrorDomain with code
// CocoaError::kPropertyListReadCorrupt and a description of what is wrong and where. Nothing here throws.
//
// The typed readers answer only when the value has the asked kind: a missing key, a JSON null and a value
// of another kind all give nothing, and keys a reader does not ask for never matter. Each reader takes an
// Object, a Value (that may not be an object) or a pointer to either (nullptr gives nothing), so reads
// chain without checks: json::stringFor(json::objectFor(item, "seller"), "nickname").

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/string.hpp>
#include <boost/json/value.hpp>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Errors/Result.h"

namespace platform::json {

using Value = boost::json::value;
using Object = boost::json::object;
using Array = boost::json::array;

// The deepest nesting of arrays and objects that parse accepts.
inline constexpr std::size_t kMaxDepth = 256;

// Reads one JSON value from `text`.
Result<Value> parse(std::string_view text);

// Compact text: no whitespace between tokens.
std::string stringify(const Value& value);
// Pretty text: one member or element per line, two spaces of indent per level, "key": value, object
// members in the object's order, empty containers as {} and []. The same value always gives the same text.
std::string stringifyPretty(const Value& value);
// Both writers: strings are escaped as JSON requires (quote, backslash, control characters; other text is
// written as UTF-8 and any invalid UTF-8 byte becomes U+FFFD); int64 and uint64 numbers are written as
// integers; a double keeps a fraction or exponent so that it reads back as a double ("12.0", "1.5",
// "1e+300"); a NaN or an infinity, which JSON cannot hold, is written as null.

// ---- Readers of one value ----

// The value when it is a string.
std::optional<std::string> asString(const Value& value);
// The value as a double when it is a number (int64, uint64 or double).
std::optional<double> asNumber(const Value& value);
// The value when it is an integer that fits in int64, or a double with an integral value in int64's range.
std::optional<int64_t> asInt64(const Value& value);
std::optional<bool> asBool(const Value& value);
const Object* asObject(const Value& value);
const Array* asArray(const Value& value);

// Lenient: servers send some numbers as strings ("12", "-3.5"). A number, or a string that holds exactly
// one number (surrounding ASCII spaces allowed; "nan" and "inf" are not numbers).
std::optional<double> asNumberLike(const Value& value);
// Lenient: asInt64, or a string that holds an integer (or an integral decimal) in int64's range.
std::optional<int64_t> asInt64Like(const Value& value);
// Lenient: servers send some strings as numbers (ids). A string, or a number written as text: integers
// in full ("1234567890123"), doubles in their shortest form without a trailing ".0" ("12", "10.5").
std::optional<std::string> asStringLike(const Value& value);

// ---- Readers of an object's member ----

// What a member reader reads from: an Object, a Value, or a pointer to either. A Value that is not an
// object and a null pointer read as an object with no members.
class ObjectView {
 public:
  ObjectView(const Object& object) : object_(&object) {}
  ObjectView(const Object* object) : object_(object) {}
  ObjectView(const Value& value) : object_(value.if_object()) {}
  ObjectView(const Value* value) : object_(value ? value->if_object() : nullptr) {}
  ObjectView(std::nullptr_t) {}

  const Object* object() const { return object_; }
  // The member's value (a JSON null included), or nullptr when the key is missing.
  const Value* find(std::string_view key) const;

 private:
  const Object* object_ = nullptr;
};

// The member's value (a JSON null included), or nullptr when the key is missing.
inline const Value* valueFor(ObjectView from, std::string_view key) { return from.find(key); }

// asString and friends applied to a member: nothing when the key is missing.
std::optional<std::string> stringFor(ObjectView from, std::string_view key);
std::optional<double> numberFor(ObjectView from, std::string_view key);
std::optional<int64_t> int64For(ObjectView from, std::string_view key);
std::optional<bool> boolFor(ObjectView from, std::string_view key);
const Object* objectFor(ObjectView from, std::string_view key);
const Array* arrayFor(ObjectView from, std::string_view key);

// Lenient readers (see asNumberLike, asInt64Like, asStringLike), for fields that servers send either way.
std::optional<double> numberLike(ObjectView from, std::string_view key);
std::optional<int64_t> int64Like(ObjectView from, std::string_view key);
std::optional<std::string> stringLike(ObjectView from, std::string_view key);

}  // namespace platform::json
