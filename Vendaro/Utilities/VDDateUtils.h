#pragma once
// Date parsing and printing of the older screens: the API's date-time texts, calendar parts of a date in
// the device's time zone, day and month names in the site's language (the device's when no site language
// is known), and the short relative texts (today, tomorrow, a weekday) of shipping promises and orders.
//
// Parsing keeps the offset the text carries ("...-04:00" is read as that moment); printing uses the
// device's time zone. The device's time zone is the TZ environment setting when the platform knows it,
// else UTC; its locale is "en_US". Every parser gives nothing for text that does not match.

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Time/Clock.h"

inline const std::string kVDISODateTimeFormat = "yyyy-MM-dd'T'HH:mm:ss.SSSZ";

std::string vd_deviceTimeZoneIdentifier();

// ---- Parsing ----
// The date the text denotes in `format`, read with the locale "en_US"; nothing for absent or empty text.
std::optional<platform::Date> vd_dateFromStringWithFormat(const std::optional<std::string>& text,
                                                          const std::string& format);
std::optional<platform::Date> vd_isoFormattedDateTimeFromString(const std::optional<std::string>& text);
// A date-time text of 19 characters or more: the start of the day its first ten characters name, else the
// whole text read as "yyyy-MM-dd'T'HH:mm:SSZZZZ". Nothing for shorter text.
std::optional<platform::Date> vd_dateFromString(const std::optional<std::string>& text);

// ---- Printing and calendar parts ----
std::string vd_isoFormattedDateTimeString(platform::Date date);
std::string vd_formattedDateTimeStringWithFormat(platform::Date date, const std::string& format);
platform::Date vd_dateWithoutTime(platform::Date date);
int64_t vd_hourOfDay(platform::Date date);
int64_t vd_dayOfMonth(platform::Date date);
std::string vd_localizedDayOfWeek(platform::Date date);
std::string vd_localizedDayOfMonth(platform::Date date);
std::string vd_localizedMonth(platform::Date date);
std::string vd_localizedShortMonth(platform::Date date);
// "<day> <DATE_DAY_MONTH_SEPARATOR> <month>".
std::string vd_localizedDayAndMonth(platform::Date date);
std::string vd_localizedDayAndMonthNumber(platform::Date date);
std::string vd_localizedHour(platform::Date date);
// "<hour> <DATE_SUFFIX_FOR_MIDDAY>" at 12, else "<hour> <DATE_SUFFIX_FOR_HOUR>".
std::string vd_localizedHourWithSuffix(platform::Date date);
bool vd_isTodayDate(platform::Date date);
// "DATE_TODAY" / "DATE_TOMORROW" after the first preposition, or the weekday name after the second; a
// preposition that is absent or empty is left out.
std::string vd_relativeDayOfWeekPrepositionBeforeTodayAndTomorrowPrepositionBeforeDayOfWeek(
    platform::Date date, const std::optional<std::string>& todayAndTomorrowPreposition,
    const std::optional<std::string>& dayOfWeekPreposition);
