#include "Foundation/Json/Json.h"

#include <array>
#include <boost/json/error.hpp>
#include <boost/json/parser.hpp>
#include <charconv>
#include <cmath>
#include <exception>
#include <vector>

namespace platform::json {

namespace {

// ---- UTF-8 ----

// The length of the well-formed UTF-8 sequence at p (1 to 4), or 0 when the bytes there are not one:
// a stray continuation byte, a truncated sequence, an overlong form, a surrogate or a value past U+10FFFF.
std::size_t utf8SequenceLength(const unsigned char* p, std::size_t remaining) {
  unsigned char c = p[0];
  if (c < 0x80) return 1;
  auto continuation = [&](std::size_t i) { return i < remaining && (p[i] & 0xC0) == 0x80; };
  if (c >= 0xC2 && c <= 0xDF) return continuation(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (!continuation(1) || !continuation(2)) return 0;
    if (c == 0xE0 && p[1] < 0xA0) return 0;   // overlong
    if (c == 0xED && p[1] >= 0xA0) return 0;  // surrogate
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
    if (c == 0xF0 && p[1] < 0x90) return 0;   // overlong
    if (c == 0xF4 && p[1] >= 0x90) return 0;  // past U+10FFFF
    return 4;
  }
  return 0;
}

// The offset of the first byte that does not start a well-formed UTF-8 sequence, or npos.
std::size_t firstInvalidUtf8(std::string_view text) {
  auto bytes = reinterpret_cast<const unsigned char*>(text.data());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = utf8SequenceLength(bytes + i, text.size() - i);
    if (n == 0) return i;
    i += n;
  }
  return std::string_view::npos;
}

// ---- Parsing ----

boost::json::parse_options parseOptions() {
  boost::json::parse_options options;
  options.max_depth = kMaxDepth;
  return options;
}

Error parseError(const std::string& what) {
  return Error(kCocoaErrorDomain, CocoaError::kPropertyListReadCorrupt, what);
}

Error describeParseFailure(std::string_view text, const boost::system::error_code& ec, std::size_t offset) {
  namespace bj = boost::json;
  std::string at = " at offset " + std::to_string(offset) + ".";
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
    return parseError("Invalid JSON: the text is empty.");
  if (ec == bj::error::extra_data) return parseError("Invalid JSON: unexpected text after the value" + at);
  if (ec == bj::error::too_deep) {
    return parseError("Invalid JSON: arrays and objects nest deeper than " + std::to_string(kMaxDepth) + " levels" +
                      at);
  }
  if (std::size_t bad = firstInvalidUtf8(text); bad != std::string_view::npos && bad <= offset) {
    return parseError("Invalid JSON: the text is not valid UTF-8 at offset " + std::to_string(bad) + ".");
  }
  if (ec == bj::error::incomplete) return parseError("Invalid JSON: the text ends before the value is complete" + at);
  return parseError("Invalid JSON: " + ec.message() + at);
}

// True when no number in the tree is an infinity (a literal too large for a double, such as 1e400).
bool allNumbersFinite(const Value& root) {
  std::vector<const Value*> pending{&root};
  while (!pending.empty()) {
    const Value* v = pending.back();
    pending.pop_back();
    switch (v->kind()) {
      case boost::json::kind::double_:
        if (!std::isfinite(v->get_double())) return false;
        break;
      case boost::json::kind::array:
        for (const Value& element : v->get_array()) {
          if (element.is_structured() || element.is_double()) pending.push_back(&element);
        }
        break;
      case boost::json::kind::object:
        for (const auto& member : v->get_object()) {
          if (member.value().is_structured() || member.value().is_double()) pending.push_back(&member.value());
        }
        break;
      default:
        break;
    }
  }
  return true;
}

// ---- Writing ----

class Writer {
 public:
  Writer(std::string& out, bool pretty) : out_(out), pretty_(pretty) {}

  void write(const Value& value, std::size_t depth) {
    switch (value.kind()) {
      case boost::json::kind::null:
        out_ += "null";
        break;
      case boost::json::kind::bool_:
        out_ += value.get_bool() ? "true" : "false";
        break;
      case boost::json::kind::int64:
        writeInteger(value.get_int64());
        break;
      case boost::json::kind::uint64:
        writeInteger(value.get_uint64());
        break;
      case boost::json::kind::double_:
        writeDouble(value.get_double());
        break;
      case boost::json::kind::string:
        writeString(value.get_string());
        break;
      case boost::json::kind::array:
        writeArray(value.get_array(), depth);
        break;
      case boost::json::kind::object:
        writeObject(value.get_object(), depth);
        break;
    }
  }

 private:
  template <class Int>
  void writeInteger(Int n) {
    std::array<char, 24> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
    out_.append(buffer.data(), result.ptr);
  }

  void writeDouble(double d) {
    if (!std::isfinite(d)) {
      out_ += "null";
      return;
    }
    std::array<char, 32> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), d);
    std::string_view text(buffer.data(), result.ptr - buffer.data());
    out_ += text;
    // Keep it a double when read back.
    if (text.find_first_of(".e") == std::string_view::npos) out_ += ".0";
  }

  void writeString(std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    auto bytes = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t plainStart = 0;
    auto flush = [&](std::size_t end) { out_.append(s.data() + plainStart, end - plainStart); };
    for (std::size_t i = 0; i < s.size();) {
      unsigned char c = bytes[i];
      if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
        ++i;
        continue;
      }
      if (c >= 0x80) {
        std::size_t n = utf8SequenceLength(bytes + i, s.size() - i);
        if (n > 0) {
          i += n;
          continue;
        }
        flush(i);
        out_ += "\xEF\xBF\xBD";  // U+FFFD for a byte that is not UTF-8
        plainStart = ++i;
        continue;
      }
      flush(i);
      switch (c) {
        case '"':
          out_ += "\\\"";
          break;
        case '\\':
          out_ += "\\\\";
          break;
        case '\b':
          out_ += "\\b";
          break;
        case '\f':
          out_ += "\\f";
          break;
        case '\n':
          out_ += "\\n";
          break;
        case '\r':
          out_ += "\\r";
          break;
        case '\t':
          out_ += "\\t";
          break;
        default:
          out_ += "\\u00";
          out_ += kHex[c >> 4];
          out_ += kHex[c & 0xF];
          break;
      }
      plainStart = ++i;
    }
    flush(s.size());
    out_ += '"';
  }

  void newline(std::size_t depth) {
    out_ += '\n';
    out_.append(depth * 2, ' ');
  }

  void writeArray(const Array& array, std::size_t depth) {
    out_ += '[';
    bool first = true;
    for (const Value& element : array) {
      if (!first) out_ += ',';
      first = false;
      if (pretty_) newline(depth + 1);
      write(element, depth + 1);
    }
    if (pretty_ && !array.empty()) newline(depth);
    out_ += ']';
  }

  void writeObject(const Object& object, std::size_t depth) {
    out_ += '{';
    bool first = true;
    for (const auto& member : object) {
      if (!first) out_ += ',';
      first = false;
      if (pretty_) newline(depth + 1);
      writeString(member.key());
      out_ += pretty_ ? ": " : ":";
      write(member.value(), depth + 1);
    }
    if (pretty_ && !object.empty()) newline(depth);
    out_ += '}';
  }

  std::string& out_;
  bool pretty_;
};

// ---- Numbers ----

std::optional<int64_t> integralDouble(double d) {
  // 2^63 is exact as a double; every double in [-2^63, 2^63) with no fraction converts exactly.
  constexpr double kLimit = 9223372036854775808.0;
  if (!std::isfinite(d) || d < -kLimit || d >= kLimit || std::trunc(d) != d) return std::nullopt;
  return static_cast<int64_t>(d);
}

std::string_view trimmedAscii(std::string_view s) {
  std::size_t begin = s.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  std::size_t end = s.find_last_not_of(" \t\r\n");
  return s.substr(begin, end - begin + 1);
}

std::optional<double> numberInText(std::string_view text) {
  text = trimmedAscii(text);
  if (text.empty()) return std::nullopt;
  double d = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
  if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(d)) return std::nullopt;
  return d;
}

}  // namespace

Result<Value> parse(std::string_view text) {
  try {
    // A parser per call: one kept per thread would hold on to the working memory of the largest document.
    unsigned char scratch[4096];
    boost::json::parser parser(boost::json::storage_ptr(), parseOptions(), scratch);
    boost::system::error_code ec;
    std::size_t consumed = parser.write(text.data(), text.size(), ec);
    if (ec) return describeParseFailure(text, ec, consumed);
    Value value = parser.release();
    if (!allNumbersFinite(value)) return parseError("Invalid JSON: a number is too large to be represented.");
    return value;
  } catch (const std::exception& e) {
    return parseError(std::string("Invalid JSON: ") + e.what());
  }
}

std::string stringify(const Value& value) {
  std::string out;
  Writer(out, false).write(value, 0);
  return out;
}

std::string stringifyPretty(const Value& value) {
  std::string out;
  Writer(out, true).write(value, 0);
  return out;
}

std::optional<std::string> asString(const Value& value) {
  if (const auto* s = value.if_string()) return std::string(*s);
  return std::nullopt;
}

std::optional<double> asNumber(const Value& value) {
  switch (value.kind()) {
    case boost::json::kind::int64:
      return static_cast<double>(value.get_int64());
    case boost::json::kind::uint64:
      return static_cast<double>(value.get_uint64());
    case boost::json::kind::double_:
      return value.get_double();
    default:
      return std::nullopt;
  }
}

std::optional<int64_t> asInt64(const Value& value) {
  switch (value.kind()) {
    case boost::json::kind::int64:
      return value.get_int64();
    case boost::json::kind::uint64:
      if (value.get_uint64() > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
      return static_cast<int64_t>(value.get_uint64());
    case boost::json::kind::double_:
      return integralDouble(value.get_double());
    default:
      return std::nullopt;
  }
}

std::optional<bool> asBool(const Value& value) {
  if (const bool* b = value.if_bool()) return *b;
  return std::nullopt;
}

const Object* asObject(const Value& value) { return value.if_object(); }

const Array* asArray(const Value& value) { return value.if_array(); }

std::optional<double> asNumberLike(const Value& value) {
  if (const auto* s = value.if_string()) return numberInText(*s);
  return asNumber(value);
}

std::optional<int64_t> asInt64Like(const Value& value) {
  const auto* s = value.if_string();
  if (!s) return asInt64(value);
  std::string_view text = trimmedAscii(*s);
  int64_t n = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (!text.empty() && ec == std::errc() && ptr == text.data() + text.size()) return n;
  if (auto d = numberInText(text)) return integralDouble(*d);
  return std::nullopt;
}

std::optional<std::string> asStringLike(const Value& value) {
  switch (value.kind()) {
    case boost::json::kind::string:
      return std::string(value.get_string());
    case boost::json::kind::int64:
      return std::to_string(value.get_int64());
    case boost::json::kind::uint64:
      return std::to_string(value.get_uint64());
    case boost::json::kind::double_: {
      double d = value.get_double();
      if (!std::isfinite(d)) return std::nullopt;
      if (auto n = integralDouble(d)) return std::to_string(*n);
      std::array<char, 32> buffer;
      auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), d);
      return std::string(buffer.data(), result.ptr);
    }
    default:
      return std::nullopt;
  }
}

const Value* ObjectView::find(std::string_view key) const {
  if (!object_) return nullptr;
  return object_->if_contains(key);
}

namespace {
template <class T, class Read>
T readMember(ObjectView from, std::string_view key, Read read) {
  const Value* v = from.find(key);
  return v ? read(*v) : T{};
}
}  // namespace

std::optional<std::string> stringFor(ObjectView from, std::string_view key) {
  return readMember<std::optional<std::string>>(from, key, asString);
}
std::optional<double> numberFor(ObjectView from, std::string_view key) {
  return readMember<std::optional<double>>(from, key, asNumber);
}
std::optional<int64_t> int64For(ObjectView from, std::string_view key) {
  return readMember<std::optional<int64_t>>(from, key, asInt64);
}
std::optional<bool> boolFor(ObjectView from, std::string_view key) {
  return readMember<std::optional<bool>>(from, key, asBool);
}
const Object* objectFor(ObjectView from, std::string_view key) {
  return readMember<const Object*>(from, key, asObject);
}
const Array* arrayFor(ObjectView from, std::string_view key) { return readMember<const Array*>(from, key, asArray); }
std::optional<double> numberLike(ObjectView from, std::string_view key) {
  return readMember<std::optional<double>>(from, key, asNumberLike);
}
std::optional<int64_t> int64Like(ObjectView from, std::string_view key) {
  return readMember<std::optional<int64_t>>(from, key, asInt64Like);
}
std::optional<std::string> stringLike(ObjectView from, std::string_view key) {
  return readMember<std::optional<std::string>>(from, key, asStringLike);
}

}  // namespace platform::json
