#include "VDAppRater/model/status/VDAppRatingStatus.h"

#include <array>
#include <utility>

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Errors/Log.h"

VD_REGISTER_CLASS(VDAppRatingStatus, Object);

namespace {

using DateField = std::optional<platform::Date> VDAppRatingStatus::*;

const std::array<std::pair<const std::string*, DateField>, 3> kFields{{
    {&kAppRatingRatedVersionDate, &VDAppRatingStatus::ratedDate},
    {&kAppRatingDeclinedToRateDate, &VDAppRatingStatus::declinedToRateDate},
    {&kAppRatingReminderRequestDate, &VDAppRatingStatus::reminderRequestDate},
}};

void flush(const platform::Ref<platform::UserDefaults>& defaults) {
  if (!defaults->synchronize()) platform::log::error("VDAppRater", "The rating status could not be written to disk");
}

}  // namespace

void VDAppRatingStatus::saveToUserDefaults() const {
  auto defaults = platform::UserDefaults::standard();
  for (const auto& [key, field] : kFields) {
    if (const auto& date = this->*field)
      defaults->set(*key, *date);
    else
      defaults->removeObject(*key);
  }
  flush(defaults);
}

void VDAppRatingStatus::loadFromUserDefaults() {
  auto defaults = platform::UserDefaults::standard();
  for (const auto& [key, field] : kFields) this->*field = defaults->dateForKey(*key);
}

void VDAppRatingStatus::resetUserDefaults() {
  auto defaults = platform::UserDefaults::standard();
  for (const auto& [key, field] : kFields) {
    defaults->removeObject(*key);
    this->*field = std::nullopt;
  }
  flush(defaults);
}
