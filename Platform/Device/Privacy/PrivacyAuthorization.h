#pragma once
// Permission to the photo library, the contacts and the camera. The status before any prompt and the
// user's answer to the prompt come from DeviceSettings; answers arrive on the main loop. The system asks
// only once: a request when the status is already decided answers with that status.

#include <functional>
#include <optional>

#include "Foundation/Errors/Error.h"
#include "UI/Application/DeviceSettings.h"

namespace platform {

inline const std::string kPrivacyErrorDomain = "PrivacyErrorDomain";
namespace PrivacyError {
inline constexpr int64_t kAccessDenied = 100;
}  // namespace PrivacyError

class PhotoLibraryAuthorization {
 public:
  static PrivacyAuthorizationStatus status();
  static void requestAuthorization(std::function<void(PrivacyAuthorizationStatus)> completion);
};

class ContactsAuthorization {
 public:
  static PrivacyAuthorizationStatus status();
  // granted for authorized (or limited); a denial comes with a kPrivacyErrorDomain error.
  static void requestAccess(std::function<void(bool granted, std::optional<Error> error)> completion);
};

class CameraAuthorization {
 public:
  static PrivacyAuthorizationStatus status();
  static void requestAccess(std::function<void(bool granted)> completion);
};

}  // namespace platform
