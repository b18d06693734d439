#include "Foundation/Time/Calendar.h"

#include <unicode/gregocal.h>

#include "Foundation/Text/IcuSupport.h"

namespace platform {

struct Calendar::Zone {
  std::shared_ptr<const icu::TimeZone> timeZone;
};

namespace {

// ICU calendars are mutable and not thread-safe, so each operation works on its own. A Gregorian calendar
// is cheap next to the zone it is given, which is shared.
std::unique_ptr<icu::GregorianCalendar> makeCalendar(const icu::TimeZone& zone) {
  UErrorCode status = U_ZERO_ERROR;
  auto calendar = std::make_unique<icu::GregorianCalendar>(zone, icu::Locale::getRoot(), status);
  if (U_FAILURE(status)) return nullptr;
  calendar->setLenient(true);
  return calendar;
}

std::unique_ptr<icu::GregorianCalendar> calendarAt(const icu::TimeZone& zone, Date date) {
  auto calendar = makeCalendar(zone);
  if (!calendar) return nullptr;
  UErrorCode status = U_ZERO_ERROR;
  calendar->setTime(icu_support::toUDate(date), status);
  if (U_FAILURE(status)) return nullptr;
  return calendar;
}

std::optional<Date> timeOf(icu::Calendar& calendar) {
  UErrorCode status = U_ZERO_ERROR;
  const UDate udate = calendar.getTime(status);
  if (U_FAILURE(status)) return std::nullopt;
  return icu_support::fromUDate(udate);
}

int32_t field(icu::Calendar& calendar, UCalendarDateFields f) {
  UErrorCode status = U_ZERO_ERROR;
  const int32_t value = calendar.get(f, status);
  return U_FAILURE(status) ? 0 : value;
}

}  // namespace

bool isKnownTimeZone(std::string_view identifier) { return icu_support::timeZone(identifier) != nullptr; }

Calendar::Calendar(std::shared_ptr<const Zone> zone) : zone_(std::move(zone)) {
  icu::UnicodeString id;
  zone_->timeZone->getID(id);
  identifier_ = icu_support::fromIcu(id);
}

std::optional<Calendar> Calendar::inTimeZone(std::string_view timeZoneIdentifier) {
  auto timeZone = icu_support::timeZone(timeZoneIdentifier);
  if (!timeZone) return std::nullopt;
  return Calendar(std::make_shared<const Zone>(Zone{std::move(timeZone)}));
}

Calendar Calendar::utc() {
  static const std::shared_ptr<const Zone> zone =
      std::make_shared<const Zone>(Zone{std::shared_ptr<const icu::TimeZone>(icu::TimeZone::getGMT()->clone())});
  return Calendar(zone);
}

int Calendar::secondsFromGMT(Date date) const {
  int32_t raw = 0;
  int32_t dst = 0;
  UErrorCode status = U_ZERO_ERROR;
  zone_->timeZone->getOffset(icu_support::toUDate(date), false, raw, dst, status);
  if (U_FAILURE(status)) return 0;
  return (raw + dst) / 1000;
}

bool Calendar::isDaylightSavingTime(Date date) const {
  int32_t raw = 0;
  int32_t dst = 0;
  UErrorCode status = U_ZERO_ERROR;
  zone_->timeZone->getOffset(icu_support::toUDate(date), false, raw, dst, status);
  return U_SUCCESS(status) && dst != 0;
}

DateComponents Calendar::components(Date date) const {
  DateComponents c;
  auto calendar = calendarAt(*zone_->timeZone, date);
  if (!calendar) return c;
  c.year = field(*calendar, UCAL_EXTENDED_YEAR);
  c.month = field(*calendar, UCAL_MONTH) + 1;
  c.day = field(*calendar, UCAL_DATE);
  c.hour = field(*calendar, UCAL_HOUR_OF_DAY);
  c.minute = field(*calendar, UCAL_MINUTE);
  c.second = field(*calendar, UCAL_SECOND);
  c.millisecond = field(*calendar, UCAL_MILLISECOND);
  c.weekday = field(*calendar, UCAL_DAY_OF_WEEK);
  return c;
}

std::optional<Date> Calendar::date(const DateComponents& c) const {
  auto calendar = makeCalendar(*zone_->timeZone);
  if (!calendar) return std::nullopt;
  calendar->clear();
  calendar->set(UCAL_EXTENDED_YEAR, c.year);
  calendar->set(UCAL_MONTH, c.month - 1);
  calendar->set(UCAL_DATE, c.day);
  calendar->set(UCAL_HOUR_OF_DAY, c.hour);
  calendar->set(UCAL_MINUTE, c.minute);
  calendar->set(UCAL_SECOND, c.second);
  calendar->set(UCAL_MILLISECOND, c.millisecond);
  return timeOf(*calendar);
}

Date Calendar::startOfDay(Date date) const {
  auto calendar = calendarAt(*zone_->timeZone, date);
  if (!calendar) return date;
  calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
  calendar->set(UCAL_HOUR_OF_DAY, 0);
  calendar->set(UCAL_MINUTE, 0);
  calendar->set(UCAL_SECOND, 0);
  calendar->set(UCAL_MILLISECOND, 0);
  return timeOf(*calendar).value_or(date);
}

bool Calendar::isSameDay(Date a, Date b) const { return daysBetween(a, b) == 0; }

int Calendar::daysBetween(Date from, Date to) const {
  auto a = calendarAt(*zone_->timeZone, from);
  auto b = calendarAt(*zone_->timeZone, to);
  if (!a || !b) return 0;
  // The Julian day number ICU computes is that of the local date.
  return field(*b, UCAL_JULIAN_DAY) - field(*a, UCAL_JULIAN_DAY);
}

std::optional<Date> Calendar::dateByAddingDays(Date date, int days) const {
  auto calendar = calendarAt(*zone_->timeZone, date);
  if (!calendar) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  calendar->add(UCAL_DATE, days, status);
  if (U_FAILURE(status)) return std::nullopt;
  return timeOf(*calendar);
}

std::optional<Date> Calendar::dateByAddingMonths(Date date, int months) const {
  auto calendar = calendarAt(*zone_->timeZone, date);
  if (!calendar) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  calendar->add(UCAL_MONTH, months, status);
  if (U_FAILURE(status)) return std::nullopt;
  return timeOf(*calendar);
}

}  // namespace platform
