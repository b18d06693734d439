#pragma once
// The two requests of the remote-resources API, both GET without the user's token:
//
//   image          <base>/image/<name>?type=image&density=2x&locale=es_AR   (the name encoded as one path segment)
//   refresh page   <base>/search?type=image&density=2x&locale=es_AR&updated_at=1768478400, then the page links
//
// A parameter whose value is missing (no known density, no locale) is left out. Every callback runs on the
// main loop. A refresh page that is not a valid page (see VDODPaginatedResponse) goes to the failure callback
// with the parse error.

#include <functional>
#include <optional>
#include <string>

#include "Foundation/Errors/Error.h"
#include "Foundation/Json/Json.h"
#include "VDNetworking/Operations/VDNetworkingOperation.h"
#include "VDOnDemandResources/Models/VDODDensity.h"
#include "VDOnDemandResources/Models/VDODPaginatedResponse.h"

class VDODImageRequestHandler {
 public:
  using PageSuccess = std::function<void(const VDODPaginatedResponse& page)>;
  using Failure = std::function<void(const platform::Error& error)>;

  static inline const std::string kImagePath = "/image/";
  static inline const std::string kSearchPath = "/search";

  // Sends the image request; returns the operation (already added to the shared operation manager).
  static platform::Ref<VDNetworkingOperation> getImageWithBaseUrl(const std::string& baseUrl,
                                                                  const std::string& imageName,
                                                                  const VDODDensity& density, const std::string& locale,
                                                                  VDNetworkingOperation::SuccessBlock success,
                                                                  VDNetworkingOperation::FailureBlock failure);
  // Sends the first refresh page request, for the resources changed since `updatedAt` (seconds since 1970).
  static platform::Ref<VDNetworkingOperation> getUpdatedResourcesWithBaseUrl(const std::string& baseUrl,
                                                                             const VDODDensity& density,
                                                                             const std::string& locale,
                                                                             double updatedAt, PageSuccess success,
                                                                             Failure failure);
  // Sends one refresh page request to a complete URL (a page link).
  static platform::Ref<VDNetworkingOperation> getUpdatedResourcesWithUrl(const std::string& url, PageSuccess success,
                                                                         Failure failure);

  // base + path + "?" + the query of queryParamsWithDensity, with updatedAt truncated to whole seconds.
  static std::string buildUrlWithBase(const std::string& base, const std::string& path, double updatedAt,
                                      const VDODDensity& density, const std::string& locale);
  // {"type": "image", "density": ..., "locale": ..., "updated_at": ...} in that order, missing values left out.
  static platform::json::Object queryParamsWithDensity(const VDODDensity& density, const std::string& locale,
                                                       std::optional<double> updatedAt);
};
