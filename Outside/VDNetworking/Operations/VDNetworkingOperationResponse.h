#pragma once
// A successful exchange's answer as the networking layer hands it on: the body (responseData), the status,
// the headers and the URL that answered.

#include <optional>
#include <string>

#include "Foundation/Http/HttpClient.h"
#include "Foundation/Objects/Object.h"

class VDNetworkingOperationResponse : public platform::Object {
  VD_OBJECT(VDNetworkingOperationResponse)

 public:
  VDNetworkingOperationResponse() = default;
  explicit VDNetworkingOperationResponse(platform::HttpResponse response) : response_(std::move(response)) {}

  // The body bytes; nothing when the answer had no body.
  std::optional<std::string> responseData() const {
    if (response_.body.empty()) return std::nullopt;
    return response_.body;
  }
  int statusCode() const { return response_.statusCode; }
  const platform::HttpHeaders& headers() const { return response_.headers; }
  std::optional<std::string> header(std::string_view name) const { return response_.header(name); }
  const std::string& url() const { return response_.url; }
  const platform::HttpResponse& httpResponse() const { return response_; }

 private:
  platform::HttpResponse response_;
};
