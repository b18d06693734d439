#include "Foundation/Defaults/PropertyList.h"

#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include "Foundation/Defaults/BinaryPlistReader.h"
#include "Foundation/Text/Text.h"

namespace platform {
namespace {

// Seconds from 1970-01-01 to 2001-01-01, where property-list dates count from.
constexpr int64_t kReferenceDateOffset = 978307200;
constexpr int kMaxDepth = 512;
// The <plist> element and a leaf's own element, around the nesting of arrays and dictionaries.
constexpr size_t kXmlWrapperLevels = 2;

struct PlistFree {
  void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

plist_t makeDate(Date date) {
  using namespace std::chrono;
  int64_t micros = round<microseconds>(date.time_since_epoch()).count() - kReferenceDateOffset * 1'000'000;
  int64_t seconds = micros >= 0 ? micros / 1'000'000 : -((-micros + 999'999) / 1'000'000);  // floor
  int64_t usec = micros - seconds * 1'000'000;
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  if (seconds < kMin) seconds = kMin, usec = 0;
  if (seconds > kMax) seconds = kMax, usec = 0;
  // Stored as seconds + usec / 1e6, so a positive usec with floored seconds is exact on both sides of 2001.
  return plist_new_date(static_cast<int32_t>(seconds), static_cast<int32_t>(usec));
}

Date fromReferenceMicros(int64_t micros) {
  micros += kReferenceDateOffset * 1'000'000;
  return Date(std::chrono::duration_cast<Date::duration>(std::chrono::microseconds(micros)));
}

// The date's seconds from 2001 exactly as stored. The library hands dates out only as whole seconds and
// truncated microseconds, which can read one microsecond early; so the node is written alone into a binary
// list, where it follows the one-item array as a date marker (0x33) and a big-endian double.
std::optional<double> exactReferenceSeconds(plist_t node) {
  PlistPtr array(plist_new_array());
  plist_array_append_item(static_cast<plist_t>(array.get()), plist_copy(node));
  char* bytes = nullptr;
  uint32_t length = 0;
  plist_to_bin(static_cast<plist_t>(array.get()), &bytes, &length);
  if (!bytes) return std::nullopt;
  std::string out(bytes, length);
  plist_to_bin_free(bytes);
  if (out.size() < 19 || !out.starts_with("bplist00") || uint8_t(out[8]) != 0xA1 || uint8_t(out[10]) != 0x33)
    return std::nullopt;
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits = (bits << 8) | uint8_t(out[11 + i]);
  double seconds = 0;
  std::memcpy(&seconds, &bits, sizeof seconds);
  return seconds;
}

// A date of the XML form, or nothing when it is out of range.
std::optional<Date> readDate(plist_t node) {
  if (auto seconds = exactReferenceSeconds(node)) return plist::dateFromReferenceSeconds(*seconds);
  int32_t seconds = 0, usec = 0;
  plist_get_date_val(node, &seconds, &usec);
  // The library truncates towards zero and hands back the fraction's magnitude, so a date before 2001 is
  // seconds minus the fraction.
  int64_t sign = seconds < 0 ? -1 : 1;
  return fromReferenceMicros(int64_t(seconds) * 1'000'000 + sign * int64_t(std::abs(usec)));
}

plist_t toNode(const PropertyValue& value) {
  using Type = PropertyValue::Type;
  switch (value.type()) {
    case Type::Null:
      return nullptr;
    case Type::Bool:
      return plist_new_bool(*value.get<bool>() ? 1 : 0);
    case Type::Integer:
      // 8-byte integers are signed in the binary form, and the XML writer prints them signed.
      return plist_new_uint(static_cast<uint64_t>(*value.get<int64_t>()));
    case Type::Real:
      return plist_new_real(*value.get<double>());
    case Type::String: {
      // Text stops at a NUL in the library; keep what comes before it.
      return plist_new_string(value.get<std::string>()->c_str());
    }
    case Type::Date:
      return makeDate(*value.get<Date>());
    case Type::Data: {
      const auto& bytes = value.get<PropertyValue::Data>()->bytes;
      return plist_new_data(bytes.data(), bytes.size());
    }
    case Type::Array: {
      plist_t array = plist_new_array();
      for (const auto& item : *value.get<PropertyValue::Array>())
        if (plist_t node = toNode(item)) plist_array_append_item(array, node);
      return array;
    }
    case Type::Dictionary: {
      plist_t dict = plist_new_dict();
      for (const auto& [key, item] : *value.get<PropertyValue::Dictionary>())
        if (plist_t node = toNode(item)) plist_dict_set_item(dict, key.c_str(), node);
      return dict;
    }
  }
  return nullptr;
}

PlistPtr rootNode(const PropertyValue& value) {
  plist_t node = toNode(value);
  return PlistPtr(node ? node : plist_new_dict());
}

using plist::corrupt;

// The key of a dictionary item. A key holding U+0000 is refused: the library stops the process when asked
// for one, so the key is first looked at through its XML form, where such a character shows as a NUL byte.
std::optional<std::string> itemKey(plist_t item) {
  plist_t keyNode = plist_dict_item_get_key(item);
  if (!keyNode || plist_get_node_type(keyNode) != PLIST_KEY) return std::nullopt;
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(keyNode, &xml, &length);
  bool plain = xml && std::memchr(xml, 0, length) == nullptr;
  if (xml) plist_to_xml_free(xml);
  if (!plain) return std::nullopt;
  char* key = nullptr;
  plist_get_key_val(keyNode, &key);
  if (!key) return std::nullopt;
  std::string out(key);
  std::free(key);
  return out;
}

Result<PropertyValue> fromNode(plist_t node, int depth) {
  if (depth > kMaxDepth) return corrupt("nested too deeply");
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
      uint8_t b = 0;
      plist_get_bool_val(node, &b);
      return PropertyValue(b != 0);
    }
    case PLIST_UINT: {
      uint64_t u = 0;
      plist_get_uint_val(node, &u);
      return PropertyValue(static_cast<int64_t>(u));
    }
    case PLIST_UID: {
      uint64_t u = 0;
      plist_get_uid_val(node, &u);
      return PropertyValue(static_cast<int64_t>(u));
    }
    case PLIST_REAL: {
      double d = 0;
      plist_get_real_val(node, &d);
      return PropertyValue(d);
    }
    case PLIST_STRING: {
      uint64_t length = 0;
      const char* text = plist_get_string_ptr(node, &length);
      return PropertyValue(std::string(text ? text : "", text ? length : 0));
    }
    case PLIST_DATE: {
      auto date = readDate(node);
      if (!date) return corrupt("date out of range");
      return PropertyValue(*date);
    }
    case PLIST_DATA: {
      uint64_t length = 0;
      const char* bytes = plist_get_data_ptr(node, &length);
      return PropertyValue(PropertyValue::Data{std::string(bytes ? bytes : "", bytes ? length : 0)});
    }
    case PLIST_ARRAY: {
      PropertyValue::Array out;
      uint32_t n = plist_array_get_size(node);
      out.reserve(n);
      for (uint32_t i = 0; i < n; ++i) {
        plist_t item = plist_array_get_item(node, i);
        if (!item) return corrupt("missing array item");
        auto converted = fromNode(item, depth + 1);
        if (!converted) return converted.error();
        out.push_back(std::move(converted).value());
      }
      return PropertyValue(std::move(out));
    }
    case PLIST_DICT: {
      PropertyValue::Dictionary out;
      plist_dict_iter iter = nullptr;
      plist_dict_new_iter(node, &iter);
      std::unique_ptr<void, decltype(&std::free)> iterGuard(iter, &std::free);
      for (;;) {
        plist_t item = nullptr;
        plist_dict_next_item(node, iter, nullptr, &item);
        if (!item) break;
        auto key = itemKey(item);
        if (!key) return corrupt("unreadable dictionary key");
        auto converted = fromNode(item, depth + 1);
        if (!converted) return converted.error();
        out.insert_or_assign(std::move(*key), std::move(converted).value());
      }
      return PropertyValue(std::move(out));
    }
    case PLIST_KEY:
    case PLIST_NONE:
      break;
  }
  return corrupt("unknown value type");
}

// How deep the elements of an XML document nest, read the way the library's parser reads it: processing
// instructions, comments and CDATA sections are skipped, tags end at a ">" outside quotes, "<x/>" is empty.
// Where the two could disagree it counts more, never less (a stray closing tag never goes below zero). A
// document type with an internal subset, which a property list never has, counts as too deep.
size_t xmlNestingDepth(std::string_view xml) {
  constexpr size_t kTooDeep = std::numeric_limits<size_t>::max();
  auto skipPast = [&](size_t from, std::string_view end) {
    size_t found = xml.find(end, from);
    return found == std::string_view::npos ? xml.size() : found + end.size();
  };
  // The ">" that ends a tag (or the "<" that cuts it short), outside double quotes.
  auto tagEnd = [&](size_t from) {
    for (size_t i = from; i < xml.size(); ++i) {
      if (xml[i] == '"') {
        i = xml.find('"', i + 1);
        if (i == std::string_view::npos) return xml.size();
      } else if (xml[i] == '>' || xml[i] == '<') {
        return i;
      }
    }
    return xml.size();
  };
  size_t depth = 0, deepest = 0;
  for (size_t pos = xml.find('<'); pos < xml.size(); pos = xml.find('<', pos)) {
    std::string_view rest = xml.substr(pos + 1);
    if (rest.starts_with("?")) {
      pos = skipPast(pos + 2, "?>");
    } else if (rest.starts_with("!--")) {
      pos = skipPast(pos + 4, "-->");
    } else if (rest.starts_with("![CDATA[")) {
      pos = skipPast(pos + 9, "]]>");
    } else if (rest.starts_with("!")) {
      size_t end = tagEnd(pos + 2);
      if (xml.substr(pos, end - pos).find('[') != std::string_view::npos) return kTooDeep;
      pos = end;
    } else if (rest.starts_with("/")) {
      if (depth > 0) --depth;
      pos = tagEnd(pos + 2);
    } else {
      size_t end = tagEnd(pos + 1);
      bool empty = end < xml.size() && xml[end] == '>' && xml[end - 1] == '/';
      if (!empty) deepest = std::max(deepest, ++depth);
      pos = end;
    }
  }
  return deepest;
}

std::optional<std::string> unwritableReason(const PropertyValue& value, int depth) {
  if (depth > kMaxDepth) return "nested deeper than " + std::to_string(kMaxDepth) + " levels";
  if (const auto* text = value.get<std::string>(); text && !text::isValidUtf8(*text)) return "text that is not UTF-8";
  if (const auto* array = value.get<PropertyValue::Array>()) {
    for (const auto& item : *array)
      if (auto why = unwritableReason(item, depth + 1)) return why;
  }
  if (const auto* dictionary = value.get<PropertyValue::Dictionary>()) {
    for (const auto& [key, item] : *dictionary) {
      if (!text::isValidUtf8(key)) return "a key that is not UTF-8";
      if (key.find('\0') != std::string::npos) return "a key holding U+0000";
      if (auto why = unwritableReason(item, depth + 1)) return why;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> unwritableReason(const PropertyValue& value) { return unwritableReason(value, 0); }

std::string toBinaryPlist(const PropertyValue& value) {
  PlistPtr root = rootNode(value);
  char* bytes = nullptr;
  uint32_t length = 0;
  plist_to_bin(static_cast<plist_t>(root.get()), &bytes, &length);
  std::string out(bytes ? bytes : "", bytes ? length : 0);
  if (bytes) plist_to_bin_free(bytes);
  return out;
}

std::string toXmlPlist(const PropertyValue& value) {
  PlistPtr root = rootNode(value);
  char* text = nullptr;
  uint32_t length = 0;
  plist_to_xml(static_cast<plist_t>(root.get()), &text, &length);
  std::string out(text ? text : "", text ? length : 0);
  if (text) plist_to_xml_free(text);
  return out;
}

Result<PropertyValue> parsePlist(std::string_view bytes) {
  if (bytes.empty()) return corrupt("no data");
  if (bytes.size() > std::numeric_limits<uint32_t>::max()) return corrupt("too large");
  if (bytes.starts_with("bplist")) return plist::readBinary(bytes, {.maxDepth = kMaxDepth});
  // The library builds (and frees) the XML tree recursively: refuse deep nesting before it sees any.
  if (xmlNestingDepth(bytes) > kMaxDepth + kXmlWrapperLevels) return corrupt("nested too deeply");
  plist_t raw = nullptr;
  plist_from_xml(bytes.data(), static_cast<uint32_t>(bytes.size()), &raw);
  if (!raw) return corrupt("not a property list");
  PlistPtr root(raw);
  return fromNode(raw, 0);
}

}  // namespace platform
