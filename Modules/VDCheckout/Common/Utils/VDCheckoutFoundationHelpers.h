#pragma once
// The checkout's helpers on foundation values: how an absent value, the JSON null, an empty text and a
// value of the wrong kind are treated, so every checkout screen, delegate and rule behaves the same at
// those edges. Free functions named as the system names them; "absent" is nullptr or std::nullopt.
//
//   json::Object dictionary;
//   vd_setObjectIfNotNilWithValue(dictionary, &value, json::Value("id"));  // stored: value present, key text
//   VDCheckoutUtils::isNullOrEmpty(dictionary.if_contains("name"));       // true for absent, null and ""
//
// Pure and thread-safe, except copyToPasteboard and vd_stringGetHeightWithFont (main loop: they use the
// pasteboard and a label).

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "UI/Views/Font.h"
#include "UI/Views/Geometry.h"

// --- Collections and dictionaries ------------------------------------------------------------------------

// The element at `index`, or nothing when the index is past the end.
template <class T>
const T* vd_objectAtIndex(const std::vector<T>& array, size_t index) {
  return index < array.size() ? &array[index] : nullptr;
}
// Appends a present object; an absent one is ignored.
template <class T>
void vd_addObject(std::vector<T>& array, const std::optional<T>& object) {
  if (object) array.push_back(*object);
}

// Stores `value` under `key` only when the value is present (not nullptr, not JSON null) and the key is a
// text of one character or more; any other key (absent, empty, a number...) leaves the dictionary as it was.
// This is the rule every caller of the name gets.
void vd_setObjectIfNotNilWithValue(platform::json::Object& dictionary, const platform::json::Value* value,
                                   const platform::json::Value& key);
void vd_setObjectIfNotNilWithValue(platform::json::Object& dictionary, const platform::json::Value* value,
                                   const std::optional<std::string>& key);
// Stores only a text value of one character or more under a text key of one character or more.
void vd_setStringIfNotNilWithValue(platform::json::Object& dictionary, const platform::json::Value* value,
                                   const platform::json::Value& key);
// Appends `text` when it has one character or more.
void vd_appendString(std::string& receiver, const std::optional<std::string>& text);

// --- Texts (NSString(VDCheckoutUtils)) --------------------------------------------------------------------

class VDCheckoutUtils {
 public:
  // True for an absent value, JSON null and the empty text; false for anything else (" ", 0, {}).
  static bool isNullOrEmpty(const platform::json::Value* value);
  static bool isNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
  // Both absent, or both present and equal (case-sensitive).
  static bool isEqualToString(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    return a == b;
  }
  // The same object (both absent included), else the first's equality with the second.
  template <class T>
  static bool isEqualToObject(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
    if (a == b) return true;
    return a && b && *a == *b;
  }
};

inline bool isNotEmpty(const std::optional<std::string>& text) { return text && !text->empty(); }
// Puts the text on the general pasteboard (main loop).
void copyToPasteboard(const std::string& text);
// The height a wrapping label of `font` needs for `text` within `size` (main loop).
double vd_stringGetHeightWithFont(const std::string& text, const platform::Font& font, const platform::Size& size);
// A copy with every occurrence of `substring` removed (an empty substring removes nothing).
std::string vd_stringDeleteSubstring(const std::string& text, const std::string& substring);
// One text per UTF-16 unit, each percent-decoded; a unit that does not decode (a lone "%") is dropped.
std::vector<std::string> vd_convertToArray(const std::string& text);
// Only the Unicode decimal digits, in order.
std::string vd_numbersFromString(const std::string& text);

// The largest finite double: the amount that stands for no limit.
double maxNumber();

// A checkout base class operation that the flow's subclass must answer was not: reports the failed
// assertion "You must override <operation> in a subclass" (logged, never fatal) and the caller answers its
// empty value.
void vd_ThrowExceptionNotImplementedMethod(const std::string& operation);

// --- Comparisons (VDCheckoutCommonComparisonProtocol on numbers and texts) ----------------------------------
// The receiver is the left operand. A number compares only with a number, a text only with a text; any
// other pairing (absent, a number with a text) answers false. Texts compare by their leading decimal number
// (white space skipped, "abc" reads as 0) except for equality, which is exact text equality.
bool vd_isEqualToValue(const platform::json::Value& receiver, const platform::json::Value* other);
bool vd_isGreaterThanOrEqual(const platform::json::Value& receiver, const platform::json::Value* other);
bool vd_isGreaterThan(const platform::json::Value& receiver, const platform::json::Value* other);
bool vd_isLowerThan(const platform::json::Value& receiver, const platform::json::Value* other);
// The platform's double reading of a text: the longest leading decimal number, 0 when there is none.
double vd_doubleValue(const std::string& text);
