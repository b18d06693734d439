#include "VDKeltodata/Experiments/VDKeltodataExperiment.h"

#include "VDCommons/Extensions/VDDictionaryExtensions.h"

VD_REGISTER_CLASS(VDKeltodataExperiment, Object);

namespace json = platform::json;

VDKeltodataExperiment::VDKeltodataExperiment(const json::Object& dictionary) {
  // Ids are numbers; one sent as text is taken as it is.
  identifier_ = json::stringLike(dictionary, "id");
  path_ = vd_stringForKey(dictionary, "path");
  status_ = vd_stringForKey(dictionary, "status");
  name_ = vd_stringForKey(dictionary, "name");
  const auto* variant = vd_dictionaryForKey(dictionary, "variant");
  variant_ = variant ? std::make_shared<VDKeltodataVariant>(*variant) : std::make_shared<VDKeltodataVariant>();
}

bool VDKeltodataExperiment::isActive() const { return status_ && *status_ == "active"; }

std::string VDKeltodataExperiment::description() const {
  return "<VDKeltodataExperiment name=" + name_.value_or("(none)") + " id=" + identifier_.value_or("(none)") +
         " status=" + status_.value_or("(none)") + " variant=" + (variant_ ? variant_->description() : "(none)") + ">";
}
