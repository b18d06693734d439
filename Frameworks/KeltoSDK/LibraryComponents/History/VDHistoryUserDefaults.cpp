#include "KeltoSDK/LibraryComponents/History/VDHistoryUserDefaults.h"

#include "Foundation/Testing/Reset.h"

VD_REGISTER_CLASS(VDHistoryUserDefaults, VDUserDefaults);

VDHistoryUserDefaults::VDHistoryUserDefaults() : VDUserDefaults(kVDHistoryUserDefaultsIdentifier) {}

platform::Ref<VDHistoryUserDefaults> VDHistoryUserDefaults::historyUserDefaults() {
  static platform::SharedInstance<VDHistoryUserDefaults> shared("VDHistoryUserDefaults");
  return shared.get();
}

std::optional<platform::PropertyValue::Array> VDHistoryUserDefaults::listForKey(const std::string& key) const {
  auto value = objectForKey(key);
  if (!value) return std::nullopt;
  if (const auto* array = value->get<platform::PropertyValue::Array>()) return *array;
  return std::nullopt;
}
