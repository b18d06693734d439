#include "VDCommons/UserDefaults/VDUserDefaults.h"

#include "Foundation/Errors/Log.h"

VD_REGISTER_ABSTRACT_CLASS(VDUserDefaults, Object);

namespace {
const std::string kSuitePrefix = "VDUserDefaults.";
}  // namespace

std::string VDUserDefaults::suiteNameForIdentifier(const std::string& identifier) { return kSuitePrefix + identifier; }

VDUserDefaults::VDUserDefaults(std::string identifier) : identifier_(std::move(identifier)) {
  if (!identifier_.empty()) store_ = platform::UserDefaults::suite(suiteNameForIdentifier(identifier_));
  if (!store_) {
    platform::log::warning("VDUserDefaults", "No store can be kept under the identifier \"" + identifier_ + "\"");
  }
}

std::optional<platform::PropertyValue> VDUserDefaults::objectForKey(const std::string& key) const {
  return store_ ? store_->object(key) : std::nullopt;
}

std::optional<std::string> VDUserDefaults::stringForKey(const std::string& key) const {
  return store_ ? store_->stringForKey(key) : std::nullopt;
}

std::optional<boost::json::array> VDUserDefaults::arrayForKey(const std::string& key) const {
  return store_ ? store_->arrayForKey(key) : std::nullopt;
}

std::optional<boost::json::object> VDUserDefaults::dictionaryForKey(const std::string& key) const {
  return store_ ? store_->dictionaryForKey(key) : std::nullopt;
}

bool VDUserDefaults::boolForKey(const std::string& key) const { return store_ && store_->boolForKey(key); }

int64_t VDUserDefaults::integerForKey(const std::string& key) const { return store_ ? store_->integerForKey(key) : 0; }

double VDUserDefaults::doubleForKey(const std::string& key) const { return store_ ? store_->doubleForKey(key) : 0; }

void VDUserDefaults::setObjectForKey(const platform::PropertyValue& value, const std::string& key) {
  if (store_) store_->set(key, value);
}

void VDUserDefaults::removeObjectForKey(const std::string& key) {
  if (store_) store_->removeObject(key);
}

bool VDUserDefaults::synchronize() { return store_ && store_->synchronize(); }
