#include "Foundation/Defaults/PropertyValue.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <cmath>
#include <ctime>
#include <limits>

namespace platform {
namespace {

std::string base64(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    uint32_t n = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) | uint8_t(bytes[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  if (size_t rest = bytes.size() - i; rest > 0) {
    uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
    if (rest == 2) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string isoDate(Date date) {
  auto seconds = std::chrono::floor<std::chrono::seconds>(date.time_since_epoch()).count();
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  if (!::gmtime_r(&t, &tm)) return {};
  char text[64];
  size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return std::string(text, n);
}

}  // namespace

const PropertyValue* PropertyValue::find(std::string_view key) const {
  const auto* dict = get<Dictionary>();
  if (!dict) return nullptr;
  auto it = dict->find(key);
  return it == dict->end() ? nullptr : &it->second;
}

boost::json::value PropertyValue::toJson() const {
  switch (type()) {
    case Type::Null:
      return nullptr;
    case Type::Bool:
      return *get<bool>();
    case Type::Integer:
      return *get<int64_t>();
    case Type::Real: {
      double d = *get<double>();
      if (!std::isfinite(d)) return nullptr;
      return d;
    }
    case Type::String:
      return boost::json::string(*get<std::string>());
    case Type::Date:
      return boost::json::string(isoDate(*get<Date>()));
    case Type::Data:
      return boost::json::string(base64(get<Data>()->bytes));
    case Type::Array: {
      boost::json::array out;
      out.reserve(get<Array>()->size());
      for (const auto& item : *get<Array>()) out.push_back(item.toJson());
      return out;
    }
    case Type::Dictionary: {
      boost::json::object out;
      out.reserve(get<Dictionary>()->size());
      for (const auto& [key, item] : *get<Dictionary>()) out[key] = item.toJson();
      return out;
    }
  }
  return nullptr;
}

PropertyValue PropertyValue::fromJson(const boost::json::value& json) {
  switch (json.kind()) {
    case boost::json::kind::null:
      return {};
    case boost::json::kind::bool_:
      return json.get_bool();
    case boost::json::kind::int64:
      return json.get_int64();
    case boost::json::kind::uint64: {
      uint64_t u = json.get_uint64();
      if (u <= uint64_t(std::numeric_limits<int64_t>::max())) return static_cast<int64_t>(u);
      return static_cast<double>(u);
    }
    case boost::json::kind::double_:
      return json.get_double();
    case boost::json::kind::string:
      return std::string(json.get_string());
    case boost::json::kind::array: {
      Array out;
      out.reserve(json.get_array().size());
      for (const auto& item : json.get_array()) out.push_back(fromJson(item));
      return out;
    }
    case boost::json::kind::object: {
      Dictionary out;
      for (const auto& entry : json.get_object())
        out.insert_or_assign(std::string(entry.key()), fromJson(entry.value()));
      return out;
    }
  }
  return {};
}

PropertyValue PropertyValue::withoutNulls() const {
  if (const auto* array = get<Array>()) {
    Array out;
    out.reserve(array->size());
    for (const auto& item : *array)
      if (!item.isNull()) out.push_back(item.withoutNulls());
    return out;
  }
  if (const auto* dict = get<Dictionary>()) {
    Dictionary out;
    for (const auto& [key, item] : *dict)
      if (!item.isNull()) out.emplace(key, item.withoutNulls());
    return out;
  }
  return *this;
}

}  // namespace platform
