#pragma once
// The Gregorian calendar in a time zone: what day a moment falls on there, where that day starts, how
// many calendar days lie between two moments, and moving by days or months in local time (so adding one
// day across a daylight-saving change keeps the wall-clock time, and the day has 23 or 25 hours).
//
// A Calendar is a small immutable value; copies share the zone, and any thread may use one.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Time/Clock.h"

namespace platform {

// Whether ICU knows the zone: an Olson name ("America/Argentina/Buenos_Aires"), "UTC", "GMT", or a fixed
// offset ("GMT-03:00", "GMT+5").
bool isKnownTimeZone(std::string_view identifier);

struct DateComponents {
  int year = 1970;
  int month = 1;  // 1 = January
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  // 1 = Sunday ... 7 = Saturday. Read from a date; ignored when making one.
  int weekday = 0;

  friend bool operator==(const DateComponents&, const DateComponents&) = default;
};

class Calendar {
 public:
  // The calendar in a zone ICU knows; nothing otherwise.
  static std::optional<Calendar> inTimeZone(std::string_view timeZoneIdentifier);
  static Calendar utc();

  const std::string& timeZoneIdentifier() const { return identifier_; }
  // The zone's offset from UTC at that moment, in seconds (daylight saving included).
  int secondsFromGMT(Date date) const;
  bool isDaylightSavingTime(Date date) const;

  DateComponents components(Date date) const;
  // The moment of those local date and time fields. Fields out of range carry over as on a calendar
  // (month 13 is January of the next year, day 0 the last day of the previous month). A wall time that a
  // daylight-saving change skips is read with the offset in force before the change. Nothing when the
  // moment is outside what Date can hold.
  std::optional<Date> date(const DateComponents& components) const;

  // The first moment of the local day (midnight, or the first moment after it when a daylight-saving
  // change skips midnight).
  Date startOfDay(Date date) const;
  bool isSameDay(Date a, Date b) const;
  // Whole calendar days from the day of `from` to the day of `to` (negative when `to` is on an earlier
  // day): 23:59 to 00:01 the next day is one day.
  int daysBetween(Date from, Date to) const;
  // The same local time `days` days later; the same day of the month `months` months later, or the
  // month's last day when it is shorter (31 January + 1 month = 28 or 29 February).
  std::optional<Date> dateByAddingDays(Date date, int days) const;
  std::optional<Date> dateByAddingMonths(Date date, int months) const;

 private:
  struct Zone;
  explicit Calendar(std::shared_ptr<const Zone> zone);
  std::shared_ptr<const Zone> zone_;
  std::string identifier_;
};

}  // namespace platform
