#include "Vendaro/Utilities/VDJSONAndURL.h"

#include <vector>

namespace {

void writeIndented(const platform::json::Value& value, int level, std::string& out) {
  auto indent = [&out](int n) { out.append(static_cast<size_t>(n) * 2, ' '); };
  if (const auto* object = value.if_object()) {
    if (object->empty()) {
      out += "{\n\n";
      indent(level);
      out += "}";
      return;
    }
    out += "{\n";
    size_t i = 0;
    for (const auto& member : *object) {
      indent(level + 1);
      out += platform::json::stringify(boost::json::value(member.key()));
      out += " : ";
      writeIndented(member.value(), level + 1, out);
      if (++i < object->size()) out += ",";
      out += "\n";
    }
    indent(level);
    out += "}";
  } else if (const auto* array = value.if_array()) {
    if (array->empty()) {
      out += "[\n\n";
      indent(level);
      out += "]";
      return;
    }
    out += "[\n";
    for (size_t i = 0; i < array->size(); ++i) {
      indent(level + 1);
      writeIndented((*array)[i], level + 1, out);
      if (i + 1 < array->size()) out += ",";
      out += "\n";
    }
    indent(level);
    out += "]";
  } else {
    out += platform::json::stringify(value);
  }
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

std::optional<std::string> JSONString(const platform::json::Value& value) {
  if (!value.is_object() && !value.is_array()) return std::nullopt;
  std::string out;
  writeIndented(value, 0, out);
  return out;
}

std::optional<std::string> urlDecodeString(const std::string& text) {
  std::string plus = text;
  for (char& c : plus) {
    if (c == '+') c = ' ';
  }
  return platform::percentDecode(plus);
}

platform::json::Object queryDictionary(const platform::Url& url, platform::Error* error) {
  platform::json::Object result;
  auto query = url.query();
  if (!query) return result;
  for (const auto& piece : split(*query, '&')) {
    auto parts = split(piece, '=');
    if (parts.size() != 2) continue;
    auto key = urlDecodeString(parts[0]);
    auto value = urlDecodeString(parts[1]);
    const char* problem = nullptr;
    const std::string* raw = nullptr;
    if (!key || key->empty()) {
      problem = "Invalid key [";
      raw = &parts[0];
    } else if (!value || value->empty()) {
      problem = "Invalid value [";
      raw = &parts[1];
    }
    if (problem) {
      if (error) {
        *error = platform::Error(kURLDictionaryQueryErrorDomain, kURLDictionaryQueryInvalidPairCode);
        error->userInfo["reason"] = std::string(problem) + *raw + "]";
        error->userInfo["url"] = *query;
      }
      continue;
    }
    result[*key] = *value;
  }
  return result;
}

std::optional<platform::Url> vd_URLByAppendingQueryString(const platform::Url& url,
                                                          const std::optional<std::string>& query) {
  if (!query || query->empty()) return url;
  const std::string& text = url.absoluteString();
  size_t hash = text.find('#');
  std::string beforeFragment = text.substr(0, hash);
  std::string fragment = hash == std::string::npos ? "" : text.substr(hash);
  size_t question = beforeFragment.find('?');
  std::string base = beforeFragment.substr(0, question);
  // The path loses a trailing slash, as the legacy helper gave it.
  size_t authorityEnd = base.find("://");
  size_t pathStart = authorityEnd == std::string::npos ? std::string::npos : base.find('/', authorityEnd + 3);
  if (pathStart != std::string::npos && base.size() > pathStart + 1 && base.back() == '/') base.pop_back();
  if (pathStart != std::string::npos && base.size() == pathStart + 1) base.pop_back();
  std::string result = base + "?";
  auto existing = url.query();
  if (existing && !existing->empty()) result += *existing + "&";
  result += *query + fragment;
  return platform::Url::parse(result);
}
