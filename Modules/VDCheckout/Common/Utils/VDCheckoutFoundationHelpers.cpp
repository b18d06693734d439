#include "VDCheckout/Common/Utils/VDCheckoutFoundationHelpers.h"

#include <unicode/uchar.h>

#include <cctype>
#include <charconv>
#include <limits>

#include "Foundation/Errors/Log.h"
#include "Foundation/Text/Text.h"
#include "Foundation/Url/Url.h"
#include "UI/Application/Pasteboard.h"
#include "UI/Controls/Label.h"

namespace json = platform::json;

namespace {

const boost::json::string* nonEmptyText(const json::Value& value) {
  const auto* text = value.if_string();
  return text && !text->empty() ? text : nullptr;
}

bool isPresent(const json::Value* value) { return value && !value->is_null(); }

std::optional<double> numberOf(const json::Value& value) {
  if (value.is_bool()) return std::nullopt;
  return json::asNumber(value);
}

// Both operands as doubles when they are of one comparable kind (two numbers or two texts).
std::optional<std::pair<double, double>> orderedPair(const json::Value& receiver, const json::Value* other) {
  if (!other) return std::nullopt;
  if (receiver.is_string() && other->is_string()) {
    return std::pair{vd_doubleValue(std::string(receiver.get_string())),
                     vd_doubleValue(std::string(other->get_string()))};
  }
  auto left = numberOf(receiver);
  auto right = numberOf(*other);
  if (!left || !right) return std::nullopt;
  return std::pair{*left, *right};
}

}  // namespace

void vd_setObjectIfNotNilWithValue(json::Object& dictionary, const json::Value* value, const json::Value& key) {
  const boost::json::string* text = nonEmptyText(key);
  if (!isPresent(value) || !text) return;
  dictionary[*text] = *value;
}

void vd_setObjectIfNotNilWithValue(json::Object& dictionary, const json::Value* value,
                                   const std::optional<std::string>& key) {
  if (!key) return;
  vd_setObjectIfNotNilWithValue(dictionary, value, json::Value(*key));
}

void vd_setStringIfNotNilWithValue(json::Object& dictionary, const json::Value* value, const json::Value& key) {
  if (!value || !value->is_string() || value->get_string().empty()) return;
  vd_setObjectIfNotNilWithValue(dictionary, value, key);
}

void vd_appendString(std::string& receiver, const std::optional<std::string>& text) {
  if (text) receiver += *text;
}

bool VDCheckoutUtils::isNullOrEmpty(const json::Value* value) {
  if (!value || value->is_null()) return true;
  return value->is_string() && value->get_string().empty();
}

void copyToPasteboard(const std::string& text) { platform::Pasteboard::general().setString(text); }

double vd_stringGetHeightWithFont(const std::string& text, const platform::Font& font, const platform::Size& size) {
  platform::Label label(text);
  label.setFont(font);
  label.setNumberOfLines(0);
  label.setLineBreakMode(platform::LineBreakMode::WordWrap);
  return label.sizeThatFits(size).height;
}

std::string vd_stringDeleteSubstring(const std::string& text, const std::string& substring) {
  if (substring.empty()) return text;
  std::string result;
  size_t from = 0;
  for (size_t at = text.find(substring); at != std::string::npos; at = text.find(substring, from)) {
    result.append(text, from, at - from);
    from = at + substring.size();
  }
  result.append(text, from, std::string::npos);
  return result;
}

std::vector<std::string> vd_convertToArray(const std::string& text) {
  std::vector<std::string> units;
  std::u16string wide = platform::text::toUtf16(text);
  for (char16_t unit : wide) {
    auto decoded = platform::percentDecode(platform::text::toUtf8(std::u16string(1, unit)));
    if (decoded) units.push_back(*decoded);
  }
  return units;
}

std::string vd_numbersFromString(const std::string& text) {
  std::string digits;
  for (char32_t c : platform::text::decodeUtf8(text)) {
    if (u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER) platform::text::appendUtf8(digits, c);
  }
  return digits;
}

double maxNumber() { return std::numeric_limits<double>::max(); }

void vd_ThrowExceptionNotImplementedMethod(const std::string& operation) {
  platform::assertionFailure("You must override " + operation + " in a subclass");
}

bool vd_isEqualToValue(const json::Value& receiver, const json::Value* other) {
  if (!other) return false;
  if (receiver.is_string()) return other->is_string() && receiver.get_string() == other->get_string();
  auto left = numberOf(receiver);
  auto right = numberOf(*other);
  return left && right && *left == *right;
}

bool vd_isGreaterThanOrEqual(const json::Value& receiver, const json::Value* other) {
  auto pair = orderedPair(receiver, other);
  return pair && pair->first >= pair->second;
}

bool vd_isGreaterThan(const json::Value& receiver, const json::Value* other) {
  auto pair = orderedPair(receiver, other);
  return pair && pair->first > pair->second;
}

bool vd_isLowerThan(const json::Value& receiver, const json::Value* other) {
  auto pair = orderedPair(receiver, other);
  return pair && pair->first < pair->second;
}

double vd_doubleValue(const std::string& text) {
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) return 0;
  double value = 0;
  auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value, std::chars_format::general);
  if (error != std::errc()) return 0;
  (void)end;
  return negative ? -value : value;
}
