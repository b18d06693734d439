#include "Foundation/Text/Text.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <utility>

#include "Foundation/Text/IcuSupport.h"

namespace platform::text {

namespace {

// Calls f(byteStart, byteEnd, codePoint) for each code point; an invalid sequence reads as U+FFFD.
template <class F>
void forEachCodePoint(std::string_view text, F&& f) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const size_t length = text.size();
  size_t i = 0;
  while (i < length) {
    const size_t start = i;
    UChar32 c;
    U8_NEXT_OR_FFFD(s, i, length, c);
    if (!f(start, i, c)) return;
  }
}

size_t unitsOf(UChar32 c) { return c > 0xFFFF ? 2 : 1; }

// The byte span of a UTF-16 range, or nothing when it runs past the end or splits a surrogate pair.
std::optional<std::pair<size_t, size_t>> byteSpan(std::string_view text, Utf16Range range) {
  if (range.length > SIZE_MAX - range.location) return std::nullopt;
  const size_t wantStart = range.location;
  const size_t wantEnd = range.end();
  std::optional<size_t> start;
  std::optional<size_t> end;
  size_t unit = 0;
  bool split = false;
  bool stoppedEarly = false;
  auto mark = [&](size_t units, size_t byte) {
    if (units == wantStart && !start) start = byte;
    if (units == wantEnd && !end) end = byte;
  };
  forEachCodePoint(text, [&](size_t byteStart, size_t, UChar32 c) {
    mark(unit, byteStart);
    const size_t next = unit + unitsOf(c);
    if ((wantStart > unit && wantStart < next) || (wantEnd > unit && wantEnd < next)) {
      split = true;
      return false;
    }
    unit = next;
    stoppedEarly = unit > wantEnd;
    return !stoppedEarly;
  });
  if (split) return std::nullopt;
  if (!stoppedEarly) mark(unit, text.size());
  if (!start || !end) return std::nullopt;
  return std::make_pair(*start, *end);
}

icu::UnicodeString normalizedNFC(const icu::UnicodeString& s) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return s;
  icu::UnicodeString out = nfc->normalize(s, status);
  return U_FAILURE(status) ? s : out;
}

icu::UnicodeString withoutMarks(const icu::UnicodeString& s) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status)) return s;
  const icu::UnicodeString decomposed = nfd->normalize(s, status);
  if (U_FAILURE(status)) return s;
  icu::UnicodeString out;
  for (int32_t i = 0; i < decomposed.length();) {
    const UChar32 c = decomposed.char32At(i);
    if (u_charType(c) != U_NON_SPACING_MARK) out.append(c);
    i += U16_LENGTH(c);
  }
  return out;
}

}  // namespace

std::string uppercased(std::string_view text, const std::string& locale) {
  return icu_support::fromIcu(icu_support::toIcu(text).toUpper(icu_support::locale(locale)));
}

std::string lowercased(std::string_view text, const std::string& locale) {
  return icu_support::fromIcu(icu_support::toIcu(text).toLower(icu_support::locale(locale)));
}

std::string titlecased(std::string_view text, const std::string& locale) {
  // With no break iterator ICU uses the locale's word breaks.
  return icu_support::fromIcu(icu_support::toIcu(text).toTitle(nullptr, icu_support::locale(locale)));
}

std::string trimmed(std::string_view text) {
  std::optional<size_t> first;
  size_t last = 0;
  forEachCodePoint(text, [&](size_t start, size_t end, UChar32 c) {
    if (!u_isUWhiteSpace(c)) {
      if (!first) first = start;
      last = end;
    }
    return true;
  });
  if (!first) return {};
  return std::string(text.substr(*first, last - *first));
}

bool isBlank(std::string_view text) {
  bool blank = true;
  forEachCodePoint(text, [&](size_t, size_t, UChar32 c) {
    blank = u_isUWhiteSpace(c);
    return blank;
  });
  return blank;
}

std::string folded(std::string_view text, CompareOptions options) {
  icu::UnicodeString s = normalizedNFC(icu_support::toIcu(text));
  if (!options.caseInsensitive && !options.diacriticInsensitive) return icu_support::fromIcu(s);
  if (options.caseInsensitive) s.foldCase(U_FOLD_CASE_DEFAULT);
  if (options.diacriticInsensitive) s = withoutMarks(s);
  return icu_support::fromIcu(normalizedNFC(s));
}

int compare(std::string_view a, std::string_view b, CompareOptions options) {
  // UTF-8 byte order is code point order.
  const int c = folded(a, options).compare(folded(b, options));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool equals(std::string_view a, std::string_view b, CompareOptions options) {
  if (a == b) return true;
  return folded(a, options) == folded(b, options);
}

bool contains(std::string_view haystack, std::string_view needle, CompareOptions options) {
  if (needle.empty()) return false;
  const std::string n = folded(needle, options);
  if (n.empty()) return false;
  return folded(haystack, options).find(n) != std::string::npos;
}

bool hasPrefix(std::string_view text, std::string_view prefix, CompareOptions options) {
  if (prefix.empty()) return false;
  const std::string p = folded(prefix, options);
  if (p.empty()) return false;
  return folded(text, options).starts_with(p);
}

std::u16string toUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  forEachCodePoint(utf8, [&](size_t, size_t, UChar32 c) {
    if (c <= 0xFFFF) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      out.push_back(static_cast<char16_t>(U16_LEAD(c)));
      out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    }
    return true;
  });
  return out;
}

std::string toUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  const char16_t* s = utf16.data();
  const size_t length = utf16.size();
  size_t i = 0;
  while (i < length) {
    UChar32 c;
    U16_NEXT(s, i, length, c);
    appendUtf8(out, static_cast<char32_t>(c));
  }
  return out;
}

std::u32string decodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  forEachCodePoint(utf8, [&](size_t, size_t, UChar32 c) {
    out.push_back(static_cast<char32_t>(c));
    return true;
  });
  return out;
}

std::string encodeUtf8(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t c : codePoints) appendUtf8(out, c);
  return out;
}

void appendUtf8(std::string& out, char32_t codePoint) {
  const UChar32 c = codePoint > 0x10FFFF || U_IS_SURROGATE(codePoint) ? 0xFFFD : static_cast<UChar32>(codePoint);
  uint8_t buffer[4];
  int32_t n = 0;
  U8_APPEND_UNSAFE(buffer, n, c);
  out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(n));
}

bool isValidUtf8(std::string_view text) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const size_t length = text.size();
  size_t i = 0;
  while (i < length) {
    UChar32 c;
    U8_NEXT(s, i, length, c);
    if (c < 0) return false;
  }
  return true;
}

size_t utf16Length(std::string_view text) {
  size_t units = 0;
  forEachCodePoint(text, [&](size_t, size_t, UChar32 c) {
    units += unitsOf(c);
    return true;
  });
  return units;
}

std::optional<std::string> substringUtf16(std::string_view text, Utf16Range range) {
  const auto span = byteSpan(text, range);
  if (!span) return std::nullopt;
  return std::string(text.substr(span->first, span->second - span->first));
}

std::optional<std::string> replaceUtf16Range(std::string_view text, Utf16Range range, std::string_view replacement) {
  const auto span = byteSpan(text, range);
  if (!span) return std::nullopt;
  std::string out;
  out.reserve(text.size() - (span->second - span->first) + replacement.size());
  out.append(text.substr(0, span->first));
  out.append(replacement);
  out.append(text.substr(span->second));
  return out;
}

std::optional<Utf16Range> utf16RangeOfBytes(std::string_view text, size_t byteOffset, size_t byteLength) {
  if (byteOffset > text.size() || byteLength > text.size() - byteOffset) return std::nullopt;
  const size_t byteEnd = byteOffset + byteLength;
  std::optional<size_t> start;
  std::optional<size_t> end;
  size_t unit = 0;
  bool inside = false;
  forEachCodePoint(text, [&](size_t b0, size_t b1, UChar32 c) {
    if (b0 == byteOffset) start = unit;
    if (b0 == byteEnd) end = unit;
    if ((byteOffset > b0 && byteOffset < b1) || (byteEnd > b0 && byteEnd < b1)) {
      inside = true;
      return false;
    }
    unit += unitsOf(c);
    return b1 <= byteEnd;
  });
  if (inside) return std::nullopt;
  if (!start && byteOffset == text.size()) start = unit;
  if (!end && byteEnd == text.size()) end = unit;
  if (!start || !end) return std::nullopt;
  return Utf16Range{*start, *end - *start};
}

}  // namespace platform::text
