#include "Vendaro/Utilities/VDDateUtils.h"

#include <cstdlib>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Text/Text.h"
#include "Foundation/Time/Calendar.h"
#include "Foundation/Time/DateFormatter.h"
#include "KeltoSDK/LibraryComponents/SiteInternationalization/VDSiteInternationalization.h"

using platform::Date;

namespace {

constexpr const char* kDeviceLocale = "en_US";
constexpr const char* kParsingLocale = "en_US";

platform::Calendar deviceCalendar() {
  return platform::Calendar::inTimeZone(vd_deviceTimeZoneIdentifier()).value_or(platform::Calendar::utc());
}

std::string siteLocale() {
  auto language = VDSiteInternationalization::sharedSiteInternationalization()->getLanguageBasedOnSite();
  return language && !language->empty() ? *language : kDeviceLocale;
}

std::string format(Date date, const std::string& pattern, const std::string& locale) {
  return platform::DateFormatter(pattern, locale, vd_deviceTimeZoneIdentifier()).stringFromDate(date);
}

std::string localized(const std::string& key) { return platform::Bundle::main()->localizedString(key, "", ""); }

std::string withPreposition(const std::optional<std::string>& preposition, const std::string& text) {
  if (preposition && !preposition->empty()) return *preposition + " " + text;
  return text;
}

}  // namespace

std::string vd_deviceTimeZoneIdentifier() {
  const char* zone = std::getenv("TZ");
  if (zone && *zone && platform::isKnownTimeZone(zone)) return zone;
  return "UTC";
}

std::optional<Date> vd_dateFromStringWithFormat(const std::optional<std::string>& text, const std::string& pattern) {
  if (!text || text->empty()) return std::nullopt;
  return platform::DateFormatter(pattern, kParsingLocale, vd_deviceTimeZoneIdentifier()).dateFromString(*text);
}

std::optional<Date> vd_isoFormattedDateTimeFromString(const std::optional<std::string>& text) {
  return vd_dateFromStringWithFormat(text, kVDISODateTimeFormat);
}

std::optional<Date> vd_dateFromString(const std::optional<std::string>& text) {
  if (!text || platform::text::utf16Length(*text) < 19) return std::nullopt;
  std::string zone = vd_deviceTimeZoneIdentifier();
  platform::DateFormatter day("yyyy-MM-dd", kDeviceLocale, zone);
  if (auto parsed = day.dateFromString(text->substr(0, 10))) return deviceCalendar().startOfDay(*parsed);
  return platform::DateFormatter("yyyy-MM-dd'T'HH:mm:SSZZZZ", kDeviceLocale, zone).dateFromString(*text);
}

std::string vd_isoFormattedDateTimeString(Date date) { return format(date, kVDISODateTimeFormat, kDeviceLocale); }

std::string vd_formattedDateTimeStringWithFormat(Date date, const std::string& pattern) {
  return format(date, pattern, kDeviceLocale);
}

Date vd_dateWithoutTime(Date date) { return deviceCalendar().startOfDay(date); }

int64_t vd_hourOfDay(Date date) { return deviceCalendar().components(date).hour; }

int64_t vd_dayOfMonth(Date date) { return deviceCalendar().components(date).day; }

std::string vd_localizedDayOfWeek(Date date) { return format(date, "EEEE", siteLocale()); }

std::string vd_localizedDayOfMonth(Date date) { return std::to_string(vd_dayOfMonth(date)); }

std::string vd_localizedMonth(Date date) { return format(date, "MMMM", siteLocale()); }

std::string vd_localizedShortMonth(Date date) { return format(date, "MMM", siteLocale()); }

std::string vd_localizedDayAndMonth(Date date) {
  return std::to_string(vd_dayOfMonth(date)) + " " + localized("DATE_DAY_MONTH_SEPARATOR") + " " +
         vd_localizedMonth(date);
}

std::string vd_localizedDayAndMonthNumber(Date date) { return format(date, "dd/MM", kDeviceLocale); }

std::string vd_localizedHour(Date date) { return std::to_string(vd_hourOfDay(date)); }

std::string vd_localizedHourWithSuffix(Date date) {
  int64_t hour = vd_hourOfDay(date);
  return std::to_string(hour) + " " + localized(hour == 12 ? "DATE_SUFFIX_FOR_MIDDAY" : "DATE_SUFFIX_FOR_HOUR");
}

bool vd_isTodayDate(Date date) {
  auto calendar = deviceCalendar();
  return calendar.startOfDay(platform::Clock::now()) == calendar.startOfDay(date);
}

std::string vd_relativeDayOfWeekPrepositionBeforeTodayAndTomorrowPrepositionBeforeDayOfWeek(
    Date date, const std::optional<std::string>& todayAndTomorrowPreposition,
    const std::optional<std::string>& dayOfWeekPreposition) {
  auto calendar = deviceCalendar();
  Date now = platform::Clock::now();
  Date today = calendar.startOfDay(now);
  Date tomorrow = calendar.startOfDay(platform::dateByAdding(now, 86400));
  Date day = calendar.startOfDay(date);
  if (day == today) return withPreposition(todayAndTomorrowPreposition, localized("DATE_TODAY"));
  if (day == tomorrow) return withPreposition(todayAndTomorrowPreposition, localized("DATE_TOMORROW"));
  return withPreposition(dayOfWeekPreposition, vd_localizedDayOfWeek(date));
}
