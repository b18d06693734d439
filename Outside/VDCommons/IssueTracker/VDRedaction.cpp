#include "VDCommons/IssueTracker/VDRedaction.h"

#include <array>
#include <cctype>
#include <vector>

namespace json = platform::json;

namespace {

bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAlnum(char c) { return isLower(c) || isUpper(c) || isDigit(c); }
char lower(char c) { return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// Words of a key in lower case: split at non-alphanumerics and where a lower-case letter or digit meets an
// upper-case one ("refreshToken", "X-Api-Key", "one_time_code").
std::vector<std::string> wordsOf(std::string_view key) {
  std::vector<std::string> words;
  std::string current;
  char previous = 0;
  for (char c : key) {
    if (!isAlnum(c)) {
      if (!current.empty()) words.push_back(std::move(current));
      current.clear();
    } else {
      if (isUpper(c) && (isLower(previous) || isDigit(previous)) && !current.empty()) {
        words.push_back(std::move(current));
        current.clear();
      }
      current += lower(c);
    }
    previous = c;
  }
  if (!current.empty()) words.push_back(std::move(current));
  return words;
}

bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

template <size_t N>
bool oneOf(std::string_view word, const std::array<std::string_view, N>& list) {
  for (auto entry : list) {
    if (word == entry) return true;
  }
  return false;
}

constexpr std::array<std::string_view, 4> kSensitiveEndings = {"token", "password", "passwd", "secret"};
constexpr std::array<std::string_view, 11> kSensitiveWords = {
    "pwd", "pin", "otp", "totp", "passcode", "cookie", "apikey", "authorization", "secret", "credentials", "signature"};
constexpr std::array<std::string_view, 10> kCodeQualifiers = {"otp", "time", "verification", "security",     "auth",
                                                              "sms", "mfa",  "2fa",          "confirmation", "onetime"};

// Characters a key in free text may hold.
bool isKeyChar(char c) { return isAlnum(c) || c == '_' || c == '-' || c == '.'; }
// Characters that end an unquoted value.
bool endsValue(char c) {
  return std::isspace(static_cast<unsigned char>(c)) || c == '&' || c == ',' || c == ';' || c == '"' || c == '\'' ||
         c == '}' || c == ']' || c == ')' || c == '<' || c == '>';
}

bool startsWithIgnoringCase(std::string_view text, size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (lower(text[at + i]) != word[i]) return false;
  }
  return true;
}

}  // namespace

bool VDRedaction::isSensitiveKey(std::string_view key) {
  auto words = wordsOf(key);
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    for (auto ending : kSensitiveEndings) {
      if (endsWith(word, ending)) return true;
    }
    if (oneOf(word, kSensitiveWords)) return true;
    if (i > 0 && word == "key" && words[i - 1] == "api") return true;
    if (i > 0 && word == "code" && oneOf(words[i - 1], kCodeQualifiers)) return true;
    if (endsWith(word, "code") && word.size() > 4 && oneOf(word.substr(0, word.size() - 4), kCodeQualifiers)) {
      return true;  // "otpcode", "smscode" written as one word
    }
  }
  return false;
}

std::string VDRedaction::redactedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    // "Bearer <credential>" and "Basic <credential>".
    bool atWordStart = i == 0 || !isKeyChar(text[i - 1]);
    if (atWordStart) {
      for (std::string_view scheme : {std::string_view("bearer "), std::string_view("basic ")}) {
        if (startsWithIgnoringCase(text, i, scheme)) {
          size_t start = i + scheme.size();
          while (start < text.size() && text[start] == ' ') ++start;
          size_t end = start;
          while (end < text.size() && !endsValue(text[end])) ++end;
          if (end > start) {
            out.append(text.substr(i, start - i));
            out += kVDRedacted;
            i = end;
            atWordStart = false;
            break;
          }
        }
      }
      if (!atWordStart) continue;
    }
    if (!atWordStart || !isKeyChar(text[i])) {
      out += text[i++];
      continue;
    }
    // A key, then optionally a closing quote, spaces, a separator, spaces and an opening quote.
    size_t keyEnd = i;
    while (keyEnd < text.size() && isKeyChar(text[keyEnd])) ++keyEnd;
    std::string_view key = text.substr(i, keyEnd - i);
    size_t p = keyEnd;
    if (p < text.size() && (text[p] == '"' || text[p] == '\'')) ++p;
    while (p < text.size() && text[p] == ' ') ++p;
    bool separator = p < text.size() && (text[p] == '=' || text[p] == ':');
    if (!separator || !isSensitiveKey(key)) {
      out.append(key);
      i = keyEnd;
      continue;
    }
    ++p;
    while (p < text.size() && text[p] == ' ') ++p;
    // "Authorization: Bearer <credential>": the scheme stays, the credential goes.
    for (std::string_view scheme : {std::string_view("bearer "), std::string_view("basic ")}) {
      if (startsWithIgnoringCase(text, p, scheme)) {
        p += scheme.size();
        while (p < text.size() && text[p] == ' ') ++p;
        break;
      }
    }
    size_t valueStart = p;
    size_t valueEnd = p;
    if (p < text.size() && (text[p] == '"' || text[p] == '\'')) {
      char quote = text[p];
      valueStart = p + 1;
      valueEnd = valueStart;
      while (valueEnd < text.size() && text[valueEnd] != quote) {
        if (text[valueEnd] == '\\' && valueEnd + 1 < text.size()) ++valueEnd;
        ++valueEnd;
      }
    } else {
      while (valueEnd < text.size() && !endsValue(text[valueEnd])) ++valueEnd;
    }
    out.append(text.substr(i, valueStart - i));
    if (valueEnd > valueStart) out += kVDRedacted;
    i = valueEnd;
  }
  return out;
}

json::Value VDRedaction::redactedValue(std::string_view key, const json::Value& value) {
  if (isSensitiveKey(key) && !value.is_null()) return json::Value(kVDRedacted);
  if (auto object = value.if_object()) return redactedObject(*object);
  if (auto array = value.if_array()) {
    json::Array out;
    out.reserve(array->size());
    for (const auto& element : *array) out.push_back(redactedValue("", element));
    return out;
  }
  if (auto text = value.if_string()) return json::Value(redactedText(std::string_view(text->data(), text->size())));
  return value;
}

json::Object VDRedaction::redactedObject(const json::Object& object) {
  json::Object out;
  out.reserve(object.size());
  for (const auto& member : object) {
    std::string_view key(member.key().data(), member.key().size());
    out[member.key()] = redactedValue(key, member.value());
  }
  return out;
}
