#pragma once
// The app identity the first-party tracker reads whenever it completes a track; every answer is read fresh
// (site, session, version), and any thread may ask.
//
//   getBusiness "vendaro"; getVersion the main bundle's "CFBundleShortVersionString"; getAppId VDSDKAppId();
//   getSite the current site id or "UNKNOWN"; getUserId / getUserNickname of the signed-in session (nothing
//   without one); getUniqueId the device's vendor identifier.

#include <mutex>
#include <optional>
#include <string>

#include "VDKeltodata/Tracker/VDKeltodataTrackeable.h"

class VDKeltodataTrackeableIOS : public VDKeltodataTrackeable {
  VD_OBJECT(VDKeltodataTrackeableIOS)

 public:
  VDKeltodataTrackeableIOS() = default;

  std::optional<std::string> getBusiness() override;
  std::optional<std::string> getVersion() override;
  std::optional<std::string> getAppId() override;
  std::optional<std::string> getSite() override;
  std::optional<std::string> getUserId() override;
  std::optional<std::string> getUserNickname() override;
  std::optional<std::string> getUniqueId() override;

 private:
  std::mutex uniqueIdMutex_;
};
