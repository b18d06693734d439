#pragma once
// A property-list value: null, bool, integer, real, string, date, data (bytes), array or dictionary.
// What user defaults and property-list files hold. Unlike JSON it keeps dates and data as their own types.

#include <boost/json/value.hpp>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Foundation/Time/Clock.h"

namespace platform {

class PropertyValue {
 public:
  enum class Type { Null, Bool, Integer, Real, String, Date, Data, Array, Dictionary };

  // Raw bytes, kept apart from text.
  struct Data {
    std::string bytes;
    bool operator==(const Data&) const = default;
  };
  using Array = std::vector<PropertyValue>;
  using Dictionary = std::map<std::string, PropertyValue, std::less<>>;

  PropertyValue() = default;
  PropertyValue(std::nullptr_t) {}
  PropertyValue(bool value) : v_(value) {}
  // Integers are kept as int64 (an unsigned value beyond its range wraps).
  template <std::integral I>
  requires(!std::same_as<I, bool> && !std::same_as<I, char>) PropertyValue(I value) : v_(static_cast<int64_t>(value)) {}
  PropertyValue(double value) : v_(value) {}
  PropertyValue(const char* value) : v_(std::string(value ? value : "")) {}
  PropertyValue(std::string_view value) : v_(std::string(value)) {}
  PropertyValue(std::string value) : v_(std::move(value)) {}
  PropertyValue(Date value) : v_(value) {}
  PropertyValue(Data value) : v_(std::move(value)) {}
  PropertyValue(Array value) : v_(std::move(value)) {}
  PropertyValue(Dictionary value) : v_(std::move(value)) {}

  Type type() const { return static_cast<Type>(v_.index()); }
  bool isNull() const { return type() == Type::Null; }

  // The value when it holds a T (bool, int64_t, double, std::string, Date, Data, Array, Dictionary), else null.
  template <class T>
  const T* get() const {
    return std::get_if<T>(&v_);
  }
  template <class T>
  T* get() {
    return std::get_if<T>(&v_);
  }
  // A dictionary's entry, or null (also when this is not a dictionary).
  const PropertyValue* find(std::string_view key) const;

  // Integers and reals compare by type: 1 and 1.0 differ.
  bool operator==(const PropertyValue& other) const { return v_ == other.v_; }

  // JSON has no dates or data: a date becomes an ISO 8601 UTC string ("2026-01-15T12:00:00Z"), data a base64
  // string. Reals that are not finite become null.
  boost::json::value toJson() const;
  // Numbers keep their kind (an unsigned number beyond int64 becomes a real); strings stay strings.
  static PropertyValue fromJson(const boost::json::value& json);

  // The same value without nulls inside arrays and dictionaries (a property list cannot hold null).
  PropertyValue withoutNulls() const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Date, Data, Array, Dictionary> v_;
};

}  // namespace platform
