#pragma once
// The user's answers to the rating prompt: when they accepted to rate, declined, or asked to be reminded
// later (also set when the store's own review request was made). Kept in the standard user defaults under the
// three keys below; each is a date, and an unset date has no key.

#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"

inline const std::string kAppRatingRatedVersionDate = "kAppRatingRatedVersionDate";
inline const std::string kAppRatingDeclinedToRateDate = "kAppRatingDeclinedToRateDate";
inline const std::string kAppRatingReminderRequestDate = "kAppRatingReminderRequestDate";

class VDAppRatingStatus : public platform::Object {
  VD_OBJECT(VDAppRatingStatus)

 public:
  std::optional<platform::Date> ratedDate;
  std::optional<platform::Date> declinedToRateDate;
  std::optional<platform::Date> reminderRequestDate;

  // Writes the three dates (an unset one removes its key) and flushes the user defaults to disk.
  void saveToUserDefaults() const;
  // Reads the three keys (a missing key leaves the date unset).
  void loadFromUserDefaults();
  // Removes the three keys, flushes, and clears the dates.
  void resetUserDefaults();
};
