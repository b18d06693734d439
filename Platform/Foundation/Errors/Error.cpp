#include "Foundation/Errors/Error.h"

#include <boost/json/serialize.hpp>

namespace platform {

Error::Error(std::string d, int64_t c, std::string description) : domain(std::move(d)), code(c) {
  if (!description.empty()) userInfo[kLocalizedDescriptionKey] = description;
}

std::optional<std::string> Error::userInfoString(const std::string& key) const {
  auto it = userInfo.find(key);
  if (it == userInfo.end() || !it->value().is_string()) return std::nullopt;
  return std::string(it->value().get_string());
}

std::string Error::localizedDescription() const {
  if (auto d = userInfoString(kLocalizedDescriptionKey)) return *d;
  return "The operation couldn't be completed. (" + domain + " error " + std::to_string(code) + ".)";
}

std::string Error::debugDescription() const {
  std::string text = "Error Domain=" + domain + " Code=" + std::to_string(code);
  if (!userInfo.empty()) text += " UserInfo=" + boost::json::serialize(userInfo);
  return text;
}

}  // namespace platform
