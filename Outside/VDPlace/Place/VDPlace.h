#pragma once
// Deep-link places: classes register for a deep link, and when a screen has been shown for a matching link,
// a fresh object of each registered class is told (VDPlaceProtocol::didExcecuteDeepLinkURL).
//
// Matching: a registration for "kelto://item" covers every link whose scheme and host are the same
// (ASCII case-insensitively), whatever its path, query and fragment; a registration with a path
// ("kelto://item/questions") covers the links whose path starts with the same whole segments. Handlers run
// synchronously, in the order their classes were registered, each class once per link.
//
// Registrations live for the whole process (a class registers at load time, through
// VD_REGISTER_PLACE_HANDLER), like the class registry: a test that registers its own handlers removes them
// again. The error handler belongs to the shared instance and is set at start-up.
//
// The framework's failures go to the error handler as platform::Error values of VDPlaceErrorDomain, with
// the link under kVDPlaceURLKey and the class under kVDPlaceHandlerClassKey: a class that is not in the
// class registry (or cannot be made by name), a class that does not adopt VDPlaceProtocol, and a handler
// that threw. One failing handler does not keep the others from running. Without an error handler the
// failure is logged.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Errors/Error.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Url/Url.h"
#include "VDPlace/Place/VDPlaceProtocol.h"

inline const std::string VDPlaceErrorDomain = "VDPlaceErrorDomain";
inline constexpr int64_t kVDPlaceErrorUnknownHandlerClass = 1;
inline constexpr int64_t kVDPlaceErrorNotAPlaceHandler = 2;
inline constexpr int64_t kVDPlaceErrorHandlerFailed = 3;
inline const std::string kVDPlaceURLKey = "url";
inline const std::string kVDPlaceHandlerClassKey = "handlerClass";

using VDPlaceErrorHandler = std::function<void(const platform::Error&)>;

class VDPlace : public platform::Object {
  VD_OBJECT(VDPlace)
 public:
  static platform::Ref<VDPlace> sharedInstance();

  // Receives every failure of the framework (see above), on the thread where it happened.
  void setPlaceErrorHandler(VDPlaceErrorHandler handler);

  // Registers the class (its name in the class registry) for the link. Registering the same class for
  // the same link again changes nothing. The class is looked up only when a link is shown, so a class may
  // register before the class registry knows it.
  void registerHandlerClassForDeepLinkURL(const std::string& handlerClassName, const platform::Url& url);
  void unregisterHandlerClassForDeepLinkURL(const std::string& handlerClassName, const platform::Url& url);
  // The classes that a link reaches, in the order they run.
  std::vector<std::string> handlerClassesForDeepLinkURL(const platform::Url& url) const;

  // The notice that a screen for the deep link is now shown: runs the handlers of the link.
  void didShowViewControllerWithDeepLinkURL(const platform::Url& url);

 private:
  void report(const platform::Error& error) const;

  mutable std::mutex mutex_;
  VDPlaceErrorHandler errorHandler_;
};

// Registers a handler class when its library loads: only records, so load order never matters.
struct VDPlaceHandlerRegistration {
  VDPlaceHandlerRegistration(const std::string& handlerClassName, std::string_view url);
};

#define VD_PLACE_CONCAT_(a, b) a##b
#define VD_PLACE_CONCAT(a, b) VD_PLACE_CONCAT_(a, b)
#define VD_REGISTER_PLACE_HANDLER(Name, URL) \
  static const ::VDPlaceHandlerRegistration VD_PLACE_CONCAT(vdPlaceRegistration_, __LINE__) { #Name, URL }
