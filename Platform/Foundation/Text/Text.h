#pragma once
// Unicode text helpers over UTF-8 strings: case mapping for a locale, trimming, case- and
// diacritic-insensitive comparison for search, and UTF-16 offsets for editable text (text fields count
// and select in UTF-16 code units, so an emoji outside the BMP is two units long).
//
// Invalid UTF-8 never fails these functions: each maximal invalid byte sequence reads as U+FFFD.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A span of UTF-16 code units: `location` from the start, `length` units long.
struct Utf16Range {
  size_t location = 0;
  size_t length = 0;

  size_t end() const { return location + length; }
  friend bool operator==(const Utf16Range&, const Utf16Range&) = default;
};

namespace text {

// Case mapping with the rules of a locale ("" is the root locale; "tr" maps i to İ, for instance).
// Title case capitalises the first letter of each word and lowers the rest.
std::string uppercased(std::string_view text, const std::string& locale = "");
std::string lowercased(std::string_view text, const std::string& locale = "");
std::string titlecased(std::string_view text, const std::string& locale = "");

// Without leading and trailing Unicode white space and line breaks (including U+00A0 and U+2028).
std::string trimmed(std::string_view text);
// Whether the text is empty or only white space and line breaks.
bool isBlank(std::string_view text);

struct CompareOptions {
  bool caseInsensitive = false;       // full Unicode case folding: "STRASSE" equals "straße"
  bool diacriticInsensitive = false;  // marks are dropped: "Café" equals "cafe"
};

// The form two strings are compared in: canonically composed (NFC), then folded as the options ask.
// Folding both sides once and comparing the results is what a search over many rows should do.
std::string folded(std::string_view text, CompareOptions options);
// <0, 0 or >0, by code point of the folded forms (canonically equivalent strings are equal).
int compare(std::string_view a, std::string_view b, CompareOptions options = {});
bool equals(std::string_view a, std::string_view b, CompareOptions options = {});
// Whether `needle` occurs in `haystack`, compared as the options ask. An empty needle is never found.
bool contains(std::string_view haystack, std::string_view needle, CompareOptions options = {});
bool hasPrefix(std::string_view text, std::string_view prefix, CompareOptions options = {});

// Shorthands for the common search comparisons.
inline bool equalsIgnoringCase(std::string_view a, std::string_view b) { return equals(a, b, {true, false}); }
inline bool containsIgnoringCase(std::string_view h, std::string_view n) { return contains(h, n, {true, false}); }

// UTF-8 <-> UTF-16. Invalid input (bad UTF-8 bytes, lone surrogates) becomes U+FFFD.
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);
bool isValidUtf8(std::string_view text);

// UTF-8 <-> code points, under the same rules. A code point that is not a Unicode scalar value (a
// surrogate, or past U+10FFFF) is written as U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view codePoints);
void appendUtf8(std::string& out, char32_t codePoint);

// The length of the text in UTF-16 code units.
size_t utf16Length(std::string_view text);
// The part of the text in a UTF-16 range, or nothing when the range runs past the end or cuts a
// surrogate pair (half an emoji) in two.
std::optional<std::string> substringUtf16(std::string_view text, Utf16Range range);
// The text with the range replaced, under the same conditions. This is what a text field does with an
// edit it is told about in UTF-16 units.
std::optional<std::string> replaceUtf16Range(std::string_view text, Utf16Range range, std::string_view replacement);
// The UTF-16 range of a UTF-8 byte range, or nothing when the byte range does not fall on character
// boundaries or runs past the end.
std::optional<Utf16Range> utf16RangeOfBytes(std::string_view text, size_t byteOffset, size_t byteLength);

}  // namespace text
}  // namespace platform
