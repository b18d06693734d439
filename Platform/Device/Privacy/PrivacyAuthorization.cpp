#include "Device/Privacy/PrivacyAuthorization.h"

#include "Foundation/Threads/MainLoop.h"

namespace platform {
namespace {

using StatusMember = PrivacyAuthorizationStatus DeviceSettings::*;

// Decides the status (the configured answer while undetermined) on the main loop, then calls `done`.
void answer(StatusMember status, StatusMember answerMember, std::function<void(PrivacyAuthorizationStatus)> done) {
  MainLoop::main().post([status, answerMember, done = std::move(done)] {
    auto settings = DeviceSettings::shared();
    auto& current = (*settings).*status;
    if (current == PrivacyAuthorizationStatus::NotDetermined) current = (*settings).*answerMember;
    if (done) done(current);
  });
}

bool isGranted(PrivacyAuthorizationStatus s) {
  return s == PrivacyAuthorizationStatus::Authorized || s == PrivacyAuthorizationStatus::Limited;
}

}  // namespace

PrivacyAuthorizationStatus PhotoLibraryAuthorization::status() { return DeviceSettings::shared()->photoLibraryStatus; }

void PhotoLibraryAuthorization::requestAuthorization(std::function<void(PrivacyAuthorizationStatus)> completion) {
  answer(&DeviceSettings::photoLibraryStatus, &DeviceSettings::photoLibraryAnswer, std::move(completion));
}

PrivacyAuthorizationStatus ContactsAuthorization::status() { return DeviceSettings::shared()->contactsStatus; }

void ContactsAuthorization::requestAccess(std::function<void(bool, std::optional<Error>)> completion) {
  answer(&DeviceSettings::contactsStatus, &DeviceSettings::contactsAnswer,
         [completion = std::move(completion)](PrivacyAuthorizationStatus s) {
           if (!completion) return;
           if (isGranted(s)) {
             completion(true, std::nullopt);
           } else {
             completion(false, Error(kPrivacyErrorDomain, PrivacyError::kAccessDenied, "Access to contacts denied"));
           }
         });
}

PrivacyAuthorizationStatus CameraAuthorization::status() { return DeviceSettings::shared()->cameraStatus; }

void CameraAuthorization::requestAccess(std::function<void(bool)> completion) {
  answer(&DeviceSettings::cameraStatus, &DeviceSettings::cameraAnswer,
         [completion = std::move(completion)](PrivacyAuthorizationStatus s) {
           if (completion) completion(isGranted(s));
         });
}

}  // namespace platform
