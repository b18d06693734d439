#pragma once
// The app identity the tracker is started with. The core SDK supplies the implementation; every getter
// answers a text or nothing, without side effects, and may be called from the tracker's work queue.

#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"

class VDKeltodataTrackeable : public platform::Object {
 public:
  virtual std::optional<std::string> getBusiness() = 0;
  virtual std::optional<std::string> getVersion() = 0;
  virtual std::optional<std::string> getAppId() = 0;
  virtual std::optional<std::string> getSite() = 0;
  // Nothing when no user is signed in.
  virtual std::optional<std::string> getUserId() = 0;
  virtual std::optional<std::string> getUserNickname() = 0;
  virtual std::optional<std::string> getUniqueId() = 0;
};
