#include "VDSearch/Preferences/VDSearchUserDefaultService.h"

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Archives/KeyedUnarchiver.h"
#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Time/Clock.h"

VD_REGISTER_CLASS(VDSearchUserDefaultService, platform::Object);

namespace {

using platform::PropertyValue;

std::optional<platform::Date> dateOf(const PropertyValue& entry) {
  const auto* pair = entry.get<PropertyValue::Array>();
  if (!pair || pair->size() < 2) return std::nullopt;
  const auto* date = (*pair)[1].get<platform::Date>();
  return date ? std::optional<platform::Date>(*date) : std::nullopt;
}

std::vector<std::string> storedHistory() {
  std::vector<std::string> blobs;
  auto stored = platform::UserDefaults::standard()->object(kLocationHistoryIndexKey);
  const auto* list = stored ? stored->get<PropertyValue::Array>() : nullptr;
  if (!list) return blobs;
  for (const auto& element : *list) {
    if (const auto* data = element.get<PropertyValue::Data>()) blobs.push_back(data->bytes);
  }
  return blobs;
}

std::optional<std::string> archiveOf(const platform::Ref<VDSearchSelectorLocationHistory>& history) {
  auto data = platform::KeyedArchiver::archivedData(history);
  if (!data) {
    platform::assertionFailure("A saved location could not be archived: " + data.error().localizedDescription());
    return std::nullopt;
  }
  return *data;
}

}  // namespace

platform::Ref<VDSearchUserDefaultService> VDSearchUserDefaultService::sharedServiceInstance() {
  static platform::SharedInstance<VDSearchUserDefaultService> shared("VDSearchUserDefaultService",
                                                                     [] { return initUserDefault(); });
  return shared.get();
}

platform::Ref<VDSearchUserDefaultService> VDSearchUserDefaultService::initUserDefault() {
  auto service = std::make_shared<VDSearchUserDefaultService>();
  auto stored = platform::UserDefaults::standard()->object(kSearchSelectionByCategoryIndexKey);
  if (const auto* modes = stored ? stored->get<PropertyValue::Dictionary>() : nullptr) {
    service->viewModesDictionary_ = *modes;
  }
  service->locationHistoryArray_ = storedHistory();
  return service;
}

void VDSearchUserDefaultService::addPreferedViewModeToCategory(int64_t viewMode, const std::string& categoryId) {
  viewModesDictionary_.erase(categoryId);
  if (viewModesDictionary_.size() >= kMaxCategories) removeEarlierCategory();
  viewModesDictionary_[categoryId] = PropertyValue(
      PropertyValue::Array{PropertyValue(static_cast<int32_t>(viewMode)), PropertyValue(platform::Clock::now())});
  writeViewModes();
}

std::optional<PropertyValue::Array> VDSearchUserDefaultService::preferedViewMode(const std::string& categoryId) const {
  auto found = viewModesDictionary_.find(categoryId);
  if (found == viewModesDictionary_.end()) return std::nullopt;
  const auto* pair = found->second.get<PropertyValue::Array>();
  return pair ? std::optional<PropertyValue::Array>(*pair) : std::nullopt;
}

void VDSearchUserDefaultService::removeEarlierCategory() {
  // The oldest date wins; an entry without a date counts as the oldest, and with the device clock set back
  // (every date in the future) the first entry goes, so the map never grows past its limit.
  auto candidate = viewModesDictionary_.end();
  std::optional<platform::Date> candidateDate;
  for (auto entry = viewModesDictionary_.begin(); entry != viewModesDictionary_.end(); ++entry) {
    auto date = dateOf(entry->second);
    if (candidate == viewModesDictionary_.end() || !date || (candidateDate && *date < *candidateDate)) {
      candidate = entry;
      candidateDate = date;
      if (!date) break;
    }
  }
  if (candidate != viewModesDictionary_.end()) viewModesDictionary_.erase(candidate);
}

void VDSearchUserDefaultService::addLastSeenView(int64_t viewMode) {
  platform::UserDefaults::standard()->set(kSelectionSegmentedControlIndexKey, viewMode);
}

std::optional<int64_t> VDSearchUserDefaultService::lastSeenViewMode() const {
  auto stored = platform::UserDefaults::standard()->object(kSelectionSegmentedControlIndexKey);
  const auto* number = stored ? stored->get<int64_t>() : nullptr;
  return number ? std::optional<int64_t>(*number) : std::nullopt;
}

bool VDSearchUserDefaultService::isHistoryIndex(int64_t index) const {
  if (index >= 0 && static_cast<std::size_t>(index) < locationHistoryArray_.size()) return true;
  platform::assertionFailure("No saved location at index " + std::to_string(index) + ".");
  return false;
}

void VDSearchUserDefaultService::addLocationHistoryReplacingIndex(
    const platform::Ref<VDSearchSelectorLocationHistory>& history, int64_t index) {
  auto archive = archiveOf(history);
  if (!archive) return;
  if (index == kFrontIndex) {
    if (locationHistoryArray_.size() >= kMaxLocations) locationHistoryArray_.pop_back();
  } else {
    if (!isHistoryIndex(index)) return;
    locationHistoryArray_.erase(locationHistoryArray_.begin() + index);
  }
  locationHistoryArray_.insert(locationHistoryArray_.begin(), std::move(*archive));
  writeHistory();
}

void VDSearchUserDefaultService::editLocationHistoryAtIndex(
    const platform::Ref<VDSearchSelectorLocationHistory>& history, int64_t index) {
  if (!isHistoryIndex(index)) return;
  auto archive = archiveOf(history);
  if (!archive) return;
  locationHistoryArray_[static_cast<std::size_t>(index)] = std::move(*archive);
  writeHistory();
}

void VDSearchUserDefaultService::removeLocationHistoryAtIndex(int64_t index) {
  if (!isHistoryIndex(index)) return;
  locationHistoryArray_.erase(locationHistoryArray_.begin() + index);
  writeHistory();
}

std::vector<platform::Ref<VDSearchSelectorLocationHistory>> VDSearchUserDefaultService::locationsHistory() const {
  std::vector<platform::Ref<VDSearchSelectorLocationHistory>> histories;
  for (const auto& blob : storedHistory()) {
    if (auto history = platform::KeyedUnarchiver::unarchiveObjectOfClass<VDSearchSelectorLocationHistory>(blob)) {
      histories.push_back(std::move(history));
    }
  }
  return histories;
}

void VDSearchUserDefaultService::synchronyze() {
  if (!platform::UserDefaults::standard()->synchronize()) {
    platform::log::error("VDSearch", "The search preferences could not be written.");
  }
}

void VDSearchUserDefaultService::writeViewModes() {
  platform::UserDefaults::standard()->set(kSearchSelectionByCategoryIndexKey, PropertyValue(viewModesDictionary_));
}

void VDSearchUserDefaultService::writeHistory() {
  PropertyValue::Array list;
  for (const auto& blob : locationHistoryArray_) list.emplace_back(PropertyValue::Data{blob});
  platform::UserDefaults::standard()->set(kLocationHistoryIndexKey, PropertyValue(std::move(list)));
}
