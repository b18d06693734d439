#include "VDKeltodata/Experiments/VDKeltodataVariant.h"

#include "VDCommons/Extensions/VDDictionaryExtensions.h"

VD_REGISTER_CLASS(VDKeltodataVariant, Object);

namespace json = platform::json;

VDKeltodataVariant::VDKeltodataVariant(const json::Object& dictionary) {
  // Ids are numbers; one sent as text is taken as it is.
  identifier_ = json::stringLike(dictionary, "id");
  if (const auto* configuration = vd_dictionaryForKey(dictionary, "configuration")) configuration_ = *configuration;
}

json::Value VDKeltodataVariant::getDataForKeyOrDefault(std::string_view key, json::Value defaultValue) const {
  if (!configuration_) return defaultValue;
  if (const auto* value = configuration_->if_contains(key)) return *value;
  return defaultValue;
}

json::Value VDKeltodataVariant::getDataOrDefault(json::Value defaultValue) const {
  if (configuration_ && configuration_->size() == 1) return configuration_->begin()->value();
  return defaultValue;
}

std::string VDKeltodataVariant::description() const {
  return "<VDKeltodataVariant id=" + identifier_.value_or("(none)") +
         " configuration=" + (configuration_ ? json::stringify(*configuration_) : "(none)") + ">";
}
