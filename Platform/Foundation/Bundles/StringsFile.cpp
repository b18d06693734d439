#include "Foundation/Bundles/StringsFile.h"

#include <cstdint>
#include <optional>

#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Text/Text.h"

namespace platform {
namespace {

constexpr char kCategory[] = "Bundle";
constexpr uint32_t kReplacement = 0xFFFD;

using text::appendUtf8;

// Copies valid UTF-8 through and replaces every invalid sequence with U+FFFD.
std::string sanitizedUtf8(std::string_view in) {
  if (text::isValidUtf8(in)) return std::string(in);
  return text::encodeUtf8(text::decodeUtf8(in));
}

bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
         c == '+' || c == '/' || c == ':' || c == '.' || c == '-';
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text form: a recursive-descent reader that skips what it cannot read, one entry at a time.
class TextParser {
 public:
  TextParser(std::string_view text, const std::string& source) : text_(text), source_(source) {}

  StringsTable parse() {
    StringsTable table;
    skipSpaceAndComments();
    if (peek() == '{') {  // the dictionary braces of the old property-list form
      ++pos_;
    }
    while (true) {
      skipSpaceAndComments();
      if (atEnd()) break;
      if (peek() == '}') {
        ++pos_;
        continue;
      }
      size_t entryStart = pos_;
      std::string problem;
      if (parseEntry(table, problem)) continue;
      log::warning(kCategory, where(entryStart) + ": " + problem + "; entry skipped");
      // Start again on the line after the one where the broken entry began.
      size_t next = text_.find('\n', entryStart);
      pos_ = next == std::string_view::npos ? text_.size() : next + 1;
    }
    return table;
  }

 private:
  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }

  std::string where(size_t at) const {
    size_t line = 1;
    for (size_t i = 0; i < at && i < text_.size(); ++i) line += text_[i] == '\n' ? 1 : 0;
    return (source_.empty() ? std::string("strings table") : source_) + " line " + std::to_string(line);
  }

  void skipSpaceAndComments() {
    while (!atEnd()) {
      char c = text_[pos_];
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
        ++pos_;
      } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
        size_t end = text_.find('\n', pos_);
        pos_ = end == std::string_view::npos ? text_.size() : end + 1;
      } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '*') {
        size_t end = text_.find("*/", pos_ + 2);
        if (end == std::string_view::npos) {
          log::warning(kCategory, where(pos_) + ": unterminated comment; rest of the table ignored");
          pos_ = text_.size();
        } else {
          pos_ = end + 2;
        }
      } else {
        return;
      }
    }
  }

  bool parseEntry(StringsTable& table, std::string& problem) {
    auto key = readToken(problem);
    if (!key) return false;
    skipSpaceAndComments();
    if (peek() == ';') {
      ++pos_;
      table[*key] = *key;
      return true;
    }
    if (peek() != '=') {
      problem = "expected '=' after the key";
      return false;
    }
    ++pos_;
    skipSpaceAndComments();
    auto value = readToken(problem);
    if (!value) return false;
    skipSpaceAndComments();
    if (peek() != ';') {
      problem = "expected ';' after the value";
      return false;
    }
    ++pos_;
    table[std::move(*key)] = std::move(*value);
    return true;
  }

  std::optional<std::string> readToken(std::string& problem) {
    if (peek() == '"') return readQuoted(problem);
    size_t start = pos_;
    while (!atEnd() && isWordChar(text_[pos_])) ++pos_;
    if (pos_ == start) {
      problem = atEnd() ? "unexpected end of the table" : "unexpected character";
      return std::nullopt;
    }
    return std::string(text_.substr(start, pos_ - start));
  }

  std::optional<std::string> readQuoted(std::string& problem) {
    ++pos_;  // opening quote
    std::string out;
    uint32_t pendingHigh = 0;  // a high surrogate waiting for its low half
    auto flushHigh = [&] {
      if (pendingHigh) appendUtf8(out, kReplacement);
      pendingHigh = 0;
    };
    while (!atEnd()) {
      char c = text_[pos_++];
      if (c == '"') {
        flushHigh();
        return out;
      }
      if (c != '\\') {
        flushHigh();
        out += c;
        continue;
      }
      if (atEnd()) break;
      char e = text_[pos_++];
      if (e == 'U' || e == 'u') {
        uint32_t cp = 0;
        int digits = 0;
        while (digits < 4 && !atEnd() && hexValue(text_[pos_]) >= 0) {
          cp = cp * 16 + static_cast<uint32_t>(hexValue(text_[pos_++]));
          ++digits;
        }
        if (digits == 0) {
          flushHigh();
          out += e;
        } else if (cp >= 0xD800 && cp <= 0xDBFF) {
          flushHigh();
          pendingHigh = cp;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
          if (pendingHigh) {
            appendUtf8(out, 0x10000 + ((pendingHigh - 0xD800) << 10) + (cp - 0xDC00));
            pendingHigh = 0;
          } else {
            appendUtf8(out, kReplacement);
          }
        } else {
          flushHigh();
          appendUtf8(out, cp);
        }
        continue;
      }
      flushHigh();
      if (e >= '0' && e <= '7') {
        uint32_t cp = static_cast<uint32_t>(e - '0');
        for (int k = 0; k < 2 && !atEnd() && text_[pos_] >= '0' && text_[pos_] <= '7'; ++k)
          cp = cp * 8 + static_cast<uint32_t>(text_[pos_++] - '0');
        appendUtf8(out, cp);
        continue;
      }
      switch (e) {
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case 'a':
          out += '\a';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'v':
          out += '\v';
          break;
        default:
          out += e;
          break;  // \" \\ \' and any other character stand for themselves
      }
    }
    problem = "unterminated string";
    return std::nullopt;
  }

  std::string_view text_;
  const std::string& source_;
  size_t pos_ = 0;
};

bool looksLikeXml(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
  text.remove_prefix(i);
  return text.starts_with("<?xml") || text.starts_with("<plist") || text.starts_with("<!DOCTYPE plist");
}

Result<StringsTable> tableFromPlist(std::string_view bytes, const std::string& source) {
  auto parsed = parsePlist(bytes);
  if (!parsed.ok()) return parsed.error();
  const auto* dict = parsed.value().get<PropertyValue::Dictionary>();
  if (!dict) {
    return Error(kCocoaErrorDomain, CocoaError::kPropertyListReadCorrupt,
                 (source.empty() ? std::string("strings table") : source) + ": property list is not a dictionary");
  }
  StringsTable table;
  for (const auto& [key, value] : *dict) {
    if (const auto* text = value.get<std::string>()) {
      table[key] = *text;
    } else {
      log::warning(kCategory, (source.empty() ? std::string("strings table") : source) + ": value of \"" + key +
                                  "\" is not a string; entry skipped");
    }
  }
  return table;
}

}  // namespace

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    auto b0 = static_cast<unsigned char>(bytes[i]);
    auto b1 = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(static_cast<char16_t>(bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0)));
  }
  return text::toUtf8(units);
}

Result<StringsTable> parseStringsFile(std::string_view bytes, const std::string& sourceName) {
  if (bytes.starts_with("bplist")) return tableFromPlist(bytes, sourceName);

  std::string text;
  auto byteAt = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  bool utf16 = false;
  bool bigEndian = false;
  if (bytes.size() >= 2 && byteAt(0) == 0xFF && byteAt(1) == 0xFE) {
    utf16 = true;
    bytes.remove_prefix(2);
  } else if (bytes.size() >= 2 && byteAt(0) == 0xFE && byteAt(1) == 0xFF) {
    utf16 = true;
    bigEndian = true;
    bytes.remove_prefix(2);
  } else if (bytes.size() >= 2 && (byteAt(0) == 0) != (byteAt(1) == 0)) {
    // UTF-16 without a mark: ASCII text shows a zero byte in every pair.
    utf16 = true;
    bigEndian = byteAt(0) == 0;
  }
  if (utf16) {
    if (bytes.size() % 2 != 0) {
      log::warning(kCategory, (sourceName.empty() ? std::string("strings table") : sourceName) +
                                  ": UTF-16 text of odd length; last byte ignored");
    }
    text = utf16ToUtf8(bytes, bigEndian);
  } else {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    text = sanitizedUtf8(bytes);
  }
  if (looksLikeXml(text)) return tableFromPlist(text, sourceName);
  return TextParser(text, sourceName).parse();
}

}  // namespace platform
