#include "VDNetworking/Extensions/VDNetworkingStringEncoding.h"

#include "Foundation/Json/Json.h"

namespace {

bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

std::string valueText(const boost::json::value& value) {
  if (value.is_null()) return {};
  if (value.is_bool()) return value.get_bool() ? "true" : "false";
  if (auto text = platform::json::asStringLike(value)) return *text;
  return platform::json::stringify(value);
}

}  // namespace

std::string vdNetworking_URLEncodedString(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (isUnreserved(c)) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

std::string vdNetworking_queryString(const boost::json::object& dictionary) {
  std::string out;
  for (const auto& entry : dictionary) {
    if (!out.empty()) out.push_back('&');
    out += vdNetworking_URLEncodedString(std::string_view(entry.key().data(), entry.key().size()));
    out.push_back('=');
    out += vdNetworking_URLEncodedString(valueText(entry.value()));
  }
  return out;
}
