#include "VDKeltodata/Envelope/VDKeltodataTrackCompleter.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>

#include "Device/Hardware/Device.h"
#include "Device/Hardware/Screen.h"
#include "Device/Telephony/Telephony.h"
#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "VDReachability/Reachability/VDReachability.h"

VD_REGISTER_ABSTRACT_CLASS(VDKeltodataTrackCompleter, Object);

namespace {
const std::string kZeroUUID = "00000000-0000-0000-0000-000000000000";

std::string lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}
}  // namespace

std::string VDAdvertisingIdentifier::advertisingIdentifier() {
  if (!isAdvertisingTrackingEnabled()) return kZeroUUID;
  // Read once per data directory, then kept in memory.
  static std::mutex mutex;
  static platform::files::Path cachedFor;
  static std::string cached;
  std::lock_guard lock(mutex);
  auto path = platform::files::libraryDirectory() / "advertising-identifier";
  if (path == cachedFor) return cached;
  if (auto stored = platform::files::readFile(path); stored && platform::isUUIDString(*stored)) {
    cached = *stored;
  } else {
    cached = platform::makeUUIDString();
    if (auto written = platform::files::writeAtomically(path, cached); !written) {
      // Kept for this run; the next launch makes another one.
      platform::log::error("VDKeltodata",
                           "The advertising identifier could not be stored: " + written.error().localizedDescription());
    }
  }
  cachedFor = path;
  return cached;
}

bool VDAdvertisingIdentifier::isAdvertisingTrackingEnabled() {
  const char* value = std::getenv("VENDARO_ADVERTISING_TRACKING");
  return !value || std::string(value) != "0";
}

VDKeltodataTrackCompleter::VDKeltodataTrackCompleter(platform::Ref<VDKeltodataTrackeable> trackeable)
    : trackeable_(std::move(trackeable)) {}

void VDKeltodataTrackCompleter::completeInforForTrack(VDKeltodataTrackModel& track) const {
  track.userTime = platform::Clock::now();
  track.identifier = lowercase(platform::makeUUIDString());

  auto device = platform::Device::current();
  auto bounds = platform::Screen::main()->bounds();
  auto& d = track.device;
  d["platform"] = "/mobile/ios";
  if (auto id = getDeviceId()) {
    d["device_id"] = *id;
  } else {
    d.erase("device_id");
  }
  d["device_name"] = device->platformString();
  d["os_version"] = device->systemVersion();
  d["resolution_height"] = static_cast<double>(bounds.size.height);
  d["resolution_width"] = static_cast<double>(bounds.size.width);
  d["orientation"] = getOrientation();
  d["connectivity_type"] = getConnectivityType();

  auto& a = track.application;
  auto put = [](boost::json::object& o, const char* key, const std::optional<std::string>& value) {
    if (value) {
      o[key] = *value;
    } else {
      o.erase(key);
    }
  };
  if (trackeable_) {
    put(a, "business", trackeable_->getBusiness());
    put(a, "app_id", trackeable_->getAppId());
    put(a, "site_id", trackeable_->getSite());
  }
  put(a, "version", getAppVersion());

  auto& u = track.user;
  if (trackeable_) {
    put(u, "uid", trackeable_->getUniqueId());
    auto userId = trackeable_->getUserId();
    put(u, "user_id", userId);
    put(u, "user_nick", userId ? trackeable_->getUserNickname() : std::nullopt);
  }
  put(u, "advertiser_id", getAdvertiserId());
  u["advertising_enabled"] = isAdvertisingEnabled();
}

std::optional<std::string> VDKeltodataTrackCompleter::reachableViaWWANWithRadioAccess(const std::string& technology) {
  static const std::map<std::string, std::string> table = {
      {platform::kRadioAccessTechnologyGPRS, "2G"},         {platform::kRadioAccessTechnologyEdge, "2.5G"},
      {platform::kRadioAccessTechnologyWCDMA, "3G"},        {platform::kRadioAccessTechnologyHSDPA, "3.5G"},
      {platform::kRadioAccessTechnologyHSUPA, "3G"},        {platform::kRadioAccessTechnologyCDMA1x, "2G"},
      {platform::kRadioAccessTechnologyCDMAEVDORev0, "3G"}, {platform::kRadioAccessTechnologyCDMAEVDORevA, "3G"},
      {platform::kRadioAccessTechnologyCDMAEVDORevB, "3G"}, {platform::kRadioAccessTechnologyeHRPD, "3.5G"},
      {platform::kRadioAccessTechnologyLTE, "LTE"},
  };
  auto found = table.find(technology);
  if (found == table.end()) return std::nullopt;
  return found->second;
}

std::string VDKeltodataTrackCompleter::getConnectivityType() {
  auto reachability = VDReachability::reachabilityForInternetConnection();
  reachability->startNotifier();
  auto status = reachability->currentReachabilityStatus();
  reachability->stopNotifier();
  if (status == VDNetworkStatus::ReachableViaWiFi) return "WIFI";
  if (status == VDNetworkStatus::ReachableViaWWAN) {
    auto technology = platform::Telephony::shared()->currentRadioAccessTechnology();
    if (technology) {
      if (auto value = reachableViaWWANWithRadioAccess(*technology)) return *value;
    }
  }
  return "NONE";
}

int VDKeltodataTrackCompleter::getOrientation() {
  switch (platform::Device::current()->orientation()) {
    case platform::DeviceOrientation::Portrait:
      return 0;
    case platform::DeviceOrientation::LandscapeRight:
      return 1;
    case platform::DeviceOrientation::PortraitUpsideDown:
      return 2;
    case platform::DeviceOrientation::LandscapeLeft:
      return 4;
    default:
      return 5;
  }
}

std::optional<std::string> VDKeltodataTrackCompleter::getAdvertiserId() {
  return VDAdvertisingIdentifier::advertisingIdentifier();
}

bool VDKeltodataTrackCompleter::isAdvertisingEnabled() {
  return VDAdvertisingIdentifier::isAdvertisingTrackingEnabled();
}

std::optional<std::string> VDKeltodataTrackCompleter::getDeviceId() {
  auto id = platform::Device::current()->identifierForVendor();
  if (id.empty()) return std::nullopt;
  return id;
}

std::optional<std::string> VDKeltodataTrackCompleter::getAppVersion() {
  auto value = platform::Bundle::main()->objectForInfoDictionaryKey("CFBundleShortVersionString");
  if (!value) return std::nullopt;
  if (auto text = value->get<std::string>()) return *text;
  return std::nullopt;
}
