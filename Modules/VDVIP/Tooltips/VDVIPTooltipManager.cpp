#include "VDVIP/Tooltips/VDVIPTooltipManager.h"

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "VDNetworking/Session/VDRestClientManager.h"

VD_REGISTER_ABSTRACT_CLASS(VDVIPTooltipManager, Object);

namespace {

// The signed-in user's id, nothing when nobody (or an empty id) is signed in.
std::optional<std::string> currentUserId() {
  auto userId = VDRestClientManager::sharedInstance()->authenticatedUserId();
  if (!userId || userId->empty()) return std::nullopt;
  return userId;
}

}  // namespace

platform::Ref<VDVIPTooltipManager> VDVIPTooltipManager::sharedManager() {
  static platform::SharedInstance<VDVIPTooltipManager> instance("VDVIPTooltipManager");
  return instance.get();
}

bool VDVIPTooltipManager::tooltipHasDisplayed(const std::string& tooltipId) const {
  auto found = cache_.find(tooltipId);
  return found != cache_.end() && found->second;
}

void VDVIPTooltipManager::setTooltipHasDisplayed(const std::string& tooltipId) { cache_[tooltipId] = true; }

void VDVIPTooltipManager::resetTooltipHasDisplayed(const std::string& tooltipId) {
  auto found = cache_.find(tooltipId);
  if (found != cache_.end()) found->second = false;
}

std::string VDVIPTooltipManager::userSpecificTooltip(const std::string& tooltipId) {
  return currentUserId().value_or("(null)") + "." + tooltipId;
}

platform::json::Object VDVIPTooltipManager::storedCounts() {
  return platform::UserDefaults::standard()
      ->dictionaryForKey(kVDVIPTooltipsDefaultsKey)
      .value_or(platform::json::Object{});
}

void VDVIPTooltipManager::writeCounts(const platform::json::Object& counts) {
  auto defaults = platform::UserDefaults::standard();
  defaults->set(kVDVIPTooltipsDefaultsKey, counts);
  if (!defaults->synchronize()) platform::assertionFailure("the tooltip counts could not be written");
}

void VDVIPTooltipManager::saveTooltipLocalStorage(const std::string& tooltipId) {
  auto counts = storedCounts();
  auto key = userSpecificTooltip(tooltipId);
  counts[key] = getTooltipFromLocalStorage(tooltipId) + 1;
  writeCounts(counts);
}

int64_t VDVIPTooltipManager::getTooltipFromLocalStorage(const std::string& tooltipId) const {
  auto counts = storedCounts();
  return platform::json::int64Like(counts, userSpecificTooltip(tooltipId)).value_or(0);
}

std::optional<platform::json::Object> VDVIPTooltipManager::getTooltipsFromLocalStorage() const {
  return platform::UserDefaults::standard()->dictionaryForKey(kVDVIPTooltipsDefaultsKey);
}

std::optional<std::string> VDVIPTooltipManager::getFormatedStringTooltipsFromLocalStorageForCurrentUser() const {
  auto userId = currentUserId();
  if (!userId) return std::nullopt;
  const std::string prefix = *userId + ".";
  std::string joined;
  for (const auto& entry : storedCounts()) {
    std::string key(entry.key());
    auto count = platform::json::asInt64Like(entry.value());
    if (!key.starts_with(prefix) || !count) continue;
    if (!joined.empty()) joined += ",";
    joined += key.substr(prefix.size()) + ":" + std::to_string(*count);
  }
  return joined;
}

void VDVIPTooltipManager::removeAllTooltipsFromLocalStorage() { writeCounts({}); }

void VDVIPTooltipManager::removeTooltipByIdFromLocalStorage(const std::string& tooltipId) {
  auto counts = storedCounts();
  counts.erase(userSpecificTooltip(tooltipId));
  writeCounts(counts);
}
