#include "Vendaro/Shell/FlagHelper.h"

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Archives/KeyedUnarchiver.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDNotifications/Devices/VDDeviceTokenManager.h"
#include "VDNotifications/Devices/VDDeviceUserDefaults.h"
#include "Vendaro/Utilities/EnviromentSettings.h"

using platform::PropertyValue;
using platform::Ref;

VD_REGISTER_CLASS(FlagHelper, Object);

namespace {

const std::string kFileName = "first_init.dat";
const std::string kFirstOpenFlagsKey = "firstOpenFlags";

struct Shared {
  std::mutex mutex;
  Ref<FlagHelper> instance;
  bool made = false;
};

Shared& shared() {
  static Shared* s = [] {
    auto* made = new Shared;
    platform::registerReset("FlagHelper", [made] {
      std::lock_guard lock(made->mutex);
      made->instance.reset();
      made->made = false;
    });
    return made;
  }();
  return *s;
}

// Serialises the writes of the file (the lock on the class of the original).
std::optional<std::string> stringFlag(const FlagHelper::Flags& flags, const std::string& key) {
  auto it = flags.find(key);
  if (it == flags.end()) return std::nullopt;
  if (auto* text = it->second.get<std::string>()) return *text;
  return std::nullopt;
}

}  // namespace

Ref<FlagHelper> FlagHelper::sharedFlagHelper() {
  auto& s = shared();
  std::lock_guard lock(s.mutex);
  if (!s.made) {
    s.instance = getFlagHelper();
    s.made = true;
  }
  return s.instance;
}

Ref<FlagHelper> FlagHelper::getFlagHelper() {
  if (platform::files::exists(path())) {
    platform::Error error;
    auto loaded = std::dynamic_pointer_cast<FlagHelper>(
        platform::KeyedUnarchiver::unarchiveFromFile(path(), {FlagHelper::staticClassName()}, &error));
    if (loaded) return loaded;
    platform::log::warning("FlagHelper",
                           "cannot read " + path().string() + ", starting afresh: " + error.localizedDescription());
  }
  return std::make_shared<FlagHelper>();
}

void FlagHelper::setSharedFlagHelper(Ref<FlagHelper> helper) {
  auto& s = shared();
  std::lock_guard lock(s.mutex);
  s.instance = std::move(helper);
  s.made = true;
}

platform::files::Path FlagHelper::path() { return platform::files::documentsDirectory() / kFileName; }

std::string FlagHelper::getVersionKey() { return "Version" + appVersionShort().value_or(""); }

// One serial queue: saves are written one at a time and in the order they were made, so an older copy never
// lands over a newer one.
Ref<platform::DispatchQueue> FlagHelper::queueForSaving() {
  static Ref<platform::DispatchQueue> queue = platform::DispatchQueue::create("FlagHelper.save");
  return queue;
}

FlagHelper::FlagHelper() {
  firstOpenFlags_ = {
      {kMustLogout, false}, {kMustPutToken, false}, {kSecondTimeOpenedApp, false}, {kThirdTimeOpenedApp, false}};
  initialiceChangeVersionFlags();
}

void FlagHelper::initialiceChangeVersionFlags() { changeVersionFlags_ = {{kMustMergeNotifications, true}}; }

bool FlagHelper::boolFlag(const Flags& flags, const std::string& key) {
  auto it = flags.find(key);
  if (it == flags.end()) return false;
  if (auto* b = it->second.get<bool>()) return *b;
  if (auto* i = it->second.get<int64_t>()) return *i != 0;
  if (auto* d = it->second.get<double>()) return *d != 0;
  return false;
}

void FlagHelper::configureFlagAskPermission() {
  if (!firstOpenFlag(kIsFirstInitialization)) return;
  VDCoreUserDefaults::coreUserDefaults()->setAskedOSPermissionForNotifications(true);
  setFirstOpenFlag(kIsFirstInitialization, false);
}

void FlagHelper::configureTokenToDeviceManager() {
  auto manager = VDDeviceTokenManager::sharedInstance();
  if (firstOpenFlag(kMustPutToken)) {
    manager->updateDeviceTokenForce(VDDeviceUserDefaults::deviceUserDefaults()->notificationsToken(), true);
    setFirstOpenFlag(kMustPutToken, false);
  } else if (firstOpenFlag(kMustLogout)) {
    manager->deleteDeviceTokenWithUserId(stringFlag(firstOpenFlags_, kDeviceTokenForLogout),
                                         stringFlag(firstOpenFlags_, kUserIdForLogout));
    firstOpenFlags_.erase(kDeviceTokenForLogout);
    firstOpenFlags_.erase(kUserIdForLogout);
    setFirstOpenFlag(kMustLogout, false);
  }
  manager->notifyManager();
}

void FlagHelper::save() {
  // The background write archives a copy, so the main loop may go on changing the flags.
  auto copy = std::make_shared<FlagHelper>();
  copy->firstOpenFlags_ = firstOpenFlags_;
  copy->changeVersionFlags_ = changeVersionFlags_;
  auto file = path();
  queueForSaving()->async([copy, file] {
    auto status = platform::KeyedArchiver::archiveToFile(file, copy);
    if (!status)
      platform::log::warning("FlagHelper",
                             "cannot write " + file.string() + ": " + status.error().localizedDescription());
  });
}

void FlagHelper::encodeWithCoder(platform::KeyedArchiver& coder) const {
  coder.encodeDictionary(kFirstOpenFlagsKey, firstOpenFlags_);
  coder.encodeDictionary(getVersionKey(), changeVersionFlags_);
}

bool FlagHelper::initWithCoder(platform::KeyedUnarchiver& coder) {
  firstOpenFlags_ = coder.decodeDictionary(kFirstOpenFlagsKey).value_or(Flags{});
  changeVersionFlags_ = coder.decodeDictionary(getVersionKey()).value_or(Flags{});
  if (changeVersionFlags_.empty()) initialiceChangeVersionFlags();
  return true;
}
