#include "VDNetworking/Operations/VDNetworkingConfiguration.h"

#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Url/Url.h"
#include "VDNetworking/Errors/VDNetworkingOperationError.h"
#include "VDNetworking/Operations/VDNetworkingConfigurationDataJSON.h"

VD_REGISTER_CLASS(VDNetworkingConfiguration, Object);
VD_REGISTER_CLASS(VDNetworkingConfigurationDataJSON, VDNetworkingConfiguration);

namespace {

std::string joined(const std::string& base, const std::string& path) {
  if (path.empty()) return base;
  const bool baseSlash = !base.empty() && base.back() == '/';
  const bool pathSlash = path.front() == '/';
  if (baseSlash && pathSlash) return base + path.substr(1);
  if (!baseSlash && !pathSlash) return base + "/" + path;
  return base + path;
}

std::optional<std::string> parameterText(const boost::json::value& value) {
  if (value.is_null()) return std::string();
  if (value.is_bool()) return std::string(value.get_bool() ? "true" : "false");
  if (auto text = platform::json::asStringLike(value)) return text;
  return platform::json::stringify(value);
}

}  // namespace

std::optional<std::string> VDNetworkingConfiguration::httpMethodName(int code) {
  switch (code) {
    case VDNetworkingHttpMethodGET:
      return "GET";
    case VDNetworkingHttpMethodPOST:
      return "POST";
    case VDNetworkingHttpMethodPUT:
      return "PUT";
    case VDNetworkingHttpMethodPATCH:
      return "PATCH";
    case VDNetworkingHttpMethodDELETE:
      return "DELETE";
    default:
      return std::nullopt;
  }
}

platform::Result<std::string> VDNetworkingConfiguration::urlString() const {
  auto badURL = [this] {
    auto error = vdnetworking::makeError(platform::URLError::kBadURL, "The request's URL is not valid.");
    error.userInfo[platform::kErrorFailingURLStringKey] = joined(baseURLString_, path_);
    return error;
  };
  auto url = platform::Url::parse(joined(baseURLString_, path_));
  if (!url && !path_.empty()) {
    url = platform::Url::parse(joined(baseURLString_, platform::percentEncode(path_, platform::Allowed::Path)));
  }
  if (!url || (url->scheme() != "http" && url->scheme() != "https") || !url->host()) return badURL();
  if (queryParams_.empty()) return url->absoluteString();

  std::vector<platform::QueryItem> items;
  items.reserve(queryParams_.size());
  for (const auto& entry : queryParams_) {
    items.push_back({std::string(entry.key()), parameterText(entry.value())});
  }
  return url->byAppendingQueryItems(items).absoluteString();
}

platform::Result<platform::HttpRequest> VDNetworkingConfiguration::makeRequest() const {
  auto method = httpMethodName(httpMethod_);
  if (!method) {
    return vdnetworking::makeError(platform::URLError::kUnsupportedURL,
                                   "Unknown HTTP method code " + std::to_string(httpMethod_) + ".");
  }
  auto url = urlString();
  if (!url) return url.error();

  platform::HttpRequest request(std::move(*url), *method);
  if (timeoutInterval_ > 0) request.timeout = timeoutInterval_;
  if (auto accept = acceptHeader()) request.setHeader("Accept", *accept);
  if (bodyDic_) {
    request.body = platform::json::stringify(*bodyDic_);
    request.setHeader("Content-Type", "application/json");
  } else if (body_) {
    request.body = *body_;
    if (auto type = rawBodyContentType()) request.setHeader("Content-Type", *type);
  }
  for (const auto& entry : aditionalHeaders_) {
    auto value = parameterText(entry.value());
    // A line break would end the header early and start another one.
    if (!value || value->find_first_of("\r\n") != std::string::npos) continue;
    request.setHeader(std::string(entry.key()), *value);
  }
  return request;
}
