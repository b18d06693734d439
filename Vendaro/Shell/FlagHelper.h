#pragma once
// Small facts that must survive from one launch to the next and that belong to the app shell: whether the app
// was opened a second and a third time, push-device work a launch must finish, a one-time mark that the system
// push prompt was shown, and a set of flags that is fresh for every app version.
//
// The flags live in memory in one shared object (read and changed on the main loop only) and are written to
// "first_init.dat" in the documents folder when the app resigns active and when it terminates: save() archives a
// copy taken at the call on the global queue, one write at a time, replacing the file atomically. A file that is
// missing or cannot be decoded gives a new set of flags.

#include <mutex>
#include <optional>
#include <string>

#include "Foundation/Archives/Coding.h"
#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Threads/DispatchQueue.h"

inline const std::string kMustLogout = "kMustLogout";
inline const std::string kMustPutToken = "kMustPutToken";
inline const std::string kUserIdForLogout = "kUserIdForLogout";
inline const std::string kDeviceTokenForLogout = "kDeviceTokenForLogout";
inline const std::string kIsFirstInitialization = "kIsFirstInitialization";
inline const std::string kSecondTimeOpenedApp = "kSecondTimeOpenedApp";
inline const std::string kThirdTimeOpenedApp = "kThirdTimeOpenedApp";
inline const std::string kMustMergeNotifications = "kMustMergeNotifications";
inline const std::string kFirstOpenAppForThisVersion = "kFirstOpenAppForThisVersion";

class FlagHelper : public platform::Object, public platform::Coding {
  VD_OBJECT(FlagHelper)

 public:
  using Flags = platform::PropertyValue::Dictionary;

  // The shared instance, made once by getFlagHelper.
  static platform::Ref<FlagHelper> sharedFlagHelper();
  // Loads the flags from the file when it exists and decodes, else a new set.
  static platform::Ref<FlagHelper> getFlagHelper();
  static void setSharedFlagHelper(platform::Ref<FlagHelper> helper);
  // The full path of "first_init.dat" in the documents folder.
  static platform::files::Path path();
  // "Version" followed by the app's short version string.
  static std::string getVersionKey();
  // The global concurrent queue the file is written on.
  static platform::Ref<platform::DispatchQueue> queueForSaving();

  // New first-open flags (kMustLogout, kMustPutToken, kSecondTimeOpenedApp, kThirdTimeOpenedApp all NO) and a new
  // per-version set.
  FlagHelper();
  void initialiceChangeVersionFlags();

  Flags& firstOpenFlags() { return firstOpenFlags_; }
  const Flags& firstOpenFlags() const { return firstOpenFlags_; }
  Flags& changeVersionFlags() { return changeVersionFlags_; }
  const Flags& changeVersionFlags() const { return changeVersionFlags_; }

  // A missing flag, or one that is not a number, reads as NO.
  static bool boolFlag(const Flags& flags, const std::string& key);
  bool firstOpenFlag(const std::string& key) const { return boolFlag(firstOpenFlags_, key); }
  void setFirstOpenFlag(const std::string& key, bool value) { firstOpenFlags_[key] = value; }

  // "kIsFirstInitialization" YES: records that the system push prompt was requested, then the flag becomes NO.
  void configureFlagAskPermission();
  // Hands over push-device work left by an earlier release, then runs the device-token manager's pending tasks.
  void configureTokenToDeviceManager();
  // Writes the file in the background (a copy of the flags as they are now).
  void save();

  void encodeWithCoder(platform::KeyedArchiver& coder) const override;
  bool initWithCoder(platform::KeyedUnarchiver& coder) override;

 private:
  Flags firstOpenFlags_;
  Flags changeVersionFlags_;
};
