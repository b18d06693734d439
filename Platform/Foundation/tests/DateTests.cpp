#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Foundation/Time/Calendar.h"
#include "Foundation/Time/DateFormatter.h"
#include "Testing/Fixture.h"

namespace platform {
namespace {

Date iso(const char* text) {
  const auto date = dateFromISO8601(text);
  EXPECT_TRUE(date.has_value()) << text;
  return date.value_or(Date());
}

Calendar calendarIn(const char* zone) {
  const auto calendar = Calendar::inTimeZone(zone);
  EXPECT_TRUE(calendar.has_value()) << zone;
  return calendar.value_or(Calendar::utc());
}

// --- ISO 8601 ---

TEST(ISO8601, ReadsUtcFractionsAndOffsets) {
  struct Case {
    const char* text;
    double secondsSince1970;
  };
  const Case cases[] = {
      {"2026-01-15T12:00:00Z", 1768478400},
      {"2026-01-15t12:00:00z", 1768478400},
      {"2026-01-15T12:00:00.250Z", 1768478400.25},
      {"2026-01-15T12:00:00.5Z", 1768478400.5},
      {"2026-01-15T12:00:00.123456789Z", 1768478400.123456789},
      {"2026-01-15T09:00:00-03:00", 1768478400},
      {"2026-01-15T09:00:00-0300", 1768478400},
      {"2026-01-15T15:00:00+03", 1768478400},
      {"2026-01-15T17:30:00+05:30", 1768478400},
      {"2026-01-14T23:00:00-13:00", 1768478400},  // the offset moves the date across midnight
      {"2024-02-29T00:00:00Z", 1709164800},
      {"1970-01-01T00:00:00Z", 0},
      {"1969-12-31T23:59:59Z", -1},
  };
  for (const auto& c : cases) {
    const auto date = dateFromISO8601(c.text);
    ASSERT_TRUE(date.has_value()) << c.text;
    EXPECT_NEAR(timeIntervalSince1970(*date), c.secondsSince1970, 1e-6) << c.text;
  }
}

TEST(ISO8601, RefusesMalformedAndImpossibleText) {
  for (const char* text : {"",
                           "2026-01-15",
                           "2026-01-15T12:00:00",
                           "2026-01-15T12:00Z",
                           "2026-01-15 12:00:00Z",
                           "2026-1-15T12:00:00Z",
                           "2026-01-15T12:00:00.Z",
                           "2026-01-15T12:00:00+3",
                           "2026-01-15T12:00:00+03:",
                           "2026-01-15T12:00:00+24:00",
                           "2026-01-15T12:00:00+03:60",
                           "2026-01-15T12:00:00Zjunk",
                           " 2026-01-15T12:00:00Z",
                           "2026-13-01T00:00:00Z",
                           "2026-02-29T00:00:00Z",
                           "2026-04-31T00:00:00Z",
                           "2026-01-15T24:00:00Z",
                           "2026-01-15T12:60:00Z",
                           "2026-01-15T12:00:60Z",
                           "9999-01-01T00:00:00Z",
                           "0001-01-01T00:00:00Z"}) {
    EXPECT_FALSE(dateFromISO8601(text).has_value()) << text;
  }
}

TEST(ISO8601, WritesUtcAndRoundTrips) {
  const Date date = testing::kStartDate + std::chrono::milliseconds(250);
  EXPECT_EQ(iso8601String(date), "2026-01-15T12:00:00Z");
  EXPECT_EQ(iso8601String(date, true), "2026-01-15T12:00:00.250Z");
  EXPECT_EQ(dateFromISO8601(iso8601String(date, true)), date);
  // Before 1970 the second is floored, not truncated towards zero.
  EXPECT_EQ(iso8601String(dateFromTimeIntervalSince1970(-0.5), true), "1969-12-31T23:59:59.500Z");
}

// --- DateFormatter ---

TEST(DateFormatter, FormatsPatternsInLocaleAndZone) {
  struct Case {
    const char* pattern;
    const char* locale;
    const char* zone;
    const char* date;
    const char* expected;
  };
  const Case cases[] = {
      {"yyyy-MM-dd'T'HH:mm:ss.SSSZ", "en_US_POSIX", "UTC", "2026-01-15T12:00:00.250Z", "2026-01-15T12:00:00.250+0000"},
      {"yyyy-MM-dd HH:mm:ss", "en_US_POSIX", "UTC", "2026-01-15T12:00:00Z", "2026-01-15 12:00:00"},
      {"dd/MM/yyyy HH:mm", "es_AR", "America/Argentina/Buenos_Aires", "2026-01-15T02:30:00Z", "14/01/2026 23:30"},
      {"EEEE d 'de' MMMM", "es_AR", "America/Argentina/Buenos_Aires", "2026-01-15T12:00:00Z", "jueves 15 de enero"},
      {"EEEE, d 'de' MMMM 'de' yyyy", "pt_BR", "America/Sao_Paulo", "2026-01-15T12:00:00Z",
       "quinta-feira, 15 de janeiro de 2026"},
      {"d 'de' MMMM", "es_MX", "America/Mexico_City", "2026-01-01T03:00:00Z", "31 de diciembre"},
      // Daylight saving time shows in the offset: summer in New York is -4, winter -5.
      {"yyyy-MM-dd HH:mm Z", "en_US_POSIX", "America/New_York", "2026-07-01T16:00:00Z", "2026-07-01 12:00 -0400"},
      {"yyyy-MM-dd HH:mm Z", "en_US_POSIX", "America/New_York", "2026-01-15T17:00:00Z", "2026-01-15 12:00 -0500"},
      {"hh:mm a", "en_US_POSIX", "UTC", "2026-01-15T00:05:00Z", "12:05 AM"},
  };
  for (const auto& c : cases) {
    const DateFormatter formatter(c.pattern, c.locale, c.zone);
    EXPECT_EQ(formatter.stringFromDate(iso(c.date)), c.expected) << c.pattern << " " << c.locale;
  }
}

TEST(DateFormatter, ParsesOnlyTheWholeTextOfAPossibleDate) {
  struct Case {
    const char* pattern;
    const char* zone;
    const char* text;
    const char* expected;  // null: no date
  };
  const Case cases[] = {
      {"yyyy-MM-dd'T'HH:mm:ss.SSSZ", "UTC", "2026-01-15T09:00:00.250-0300", "2026-01-15T12:00:00.250Z"},
      {"dd/MM/yyyy", "America/Argentina/Buenos_Aires", "15/01/2026", "2026-01-15T03:00:00Z"},
      {"yyyy-MM-dd HH:mm:ss", "America/New_York", "2026-07-01 12:00:00", "2026-07-01T16:00:00Z"},
      {"yyyy-MM-dd", "UTC", "2026-01-15x", nullptr},
      {"yyyy-MM-dd", "UTC", "2026-01-15 ", nullptr},
      {"yyyy-MM-dd", "UTC", "2026-01", nullptr},
      {"yyyy-MM-dd", "UTC", "", nullptr},
      {"yyyy-MM-dd", "UTC", "2026-02-30", nullptr},
      {"yyyy-MM-dd", "UTC", "2026-13-01", nullptr},
      {"yyyy-MM-dd", "UTC", "tomorrow", nullptr},
      {"yyyy-MM-dd HH:mm", "UTC", "2026-01-15 25:00", nullptr},
  };
  for (const auto& c : cases) {
    const DateFormatter formatter(c.pattern, "en_US_POSIX", c.zone);
    const auto date = formatter.dateFromString(c.text);
    if (c.expected) {
      EXPECT_EQ(date, dateFromISO8601(c.expected)) << c.pattern << " [" << c.text << "]";
    } else {
      EXPECT_FALSE(date.has_value()) << c.pattern << " [" << c.text << "]";
    }
  }
}

TEST(DateFormatter, LenientParsingRollsImpossibleDatesOver) {
  DateFormatter formatter("yyyy-MM-dd");
  formatter.setLenient(true);
  EXPECT_EQ(formatter.dateFromString("2026-02-30"), dateFromISO8601("2026-03-02T00:00:00Z"));
}

TEST(DateFormatter, ParsesLocalisedNamesBack) {
  const DateFormatter formatter("EEEE d 'de' MMMM 'de' yyyy", "es_AR", "America/Argentina/Buenos_Aires");
  EXPECT_EQ(formatter.dateFromString("jueves 15 de enero de 2026"), dateFromISO8601("2026-01-15T03:00:00Z"));
  EXPECT_FALSE(formatter.dateFromString("thursday 15 de enero de 2026").has_value());
}

TEST(DateFormatter, StylesFollowTheLocale) {
  struct Case {
    DateStyle date;
    DateStyle time;
    const char* locale;
    const char* expected;
  };
  // ICU puts a narrow no-break space (U+202F) before AM/PM in English.
  const Case cases[] = {
      {DateStyle::Short, DateStyle::Short, "en_US", "1/15/26, 9:00\u202fAM"},
      {DateStyle::Short, DateStyle::None, "es_AR", "15/1/26"},
      {DateStyle::Medium, DateStyle::None, "pt_BR", "15 de jan. de 2026"},
      {DateStyle::Long, DateStyle::None, "es_MX", "15 de enero de 2026"},
      {DateStyle::Full, DateStyle::None, "es_AR", "jueves, 15 de enero de 2026"},
      {DateStyle::None, DateStyle::Short, "es_AR", "09:00"},
  };
  for (const auto& c : cases) {
    const auto formatter = DateFormatter::withStyles(c.date, c.time, c.locale, "America/Argentina/Buenos_Aires");
    EXPECT_EQ(formatter.stringFromDate(testing::kStartDate), c.expected) << c.locale;
  }
  const auto shortDate = DateFormatter::withStyles(DateStyle::Short, DateStyle::None, "es_AR");
  EXPECT_EQ(shortDate.dateFormat(), "d/M/yy");
}

TEST(DateFormatter, SettingsReplaceTheCachedFormatter) {
  DateFormatter formatter("yyyy-MM-dd HH:mm");
  EXPECT_EQ(formatter.stringFromDate(testing::kStartDate), "2026-01-15 12:00");
  EXPECT_TRUE(formatter.setTimeZone("America/Argentina/Buenos_Aires"));
  EXPECT_EQ(formatter.stringFromDate(testing::kStartDate), "2026-01-15 09:00");
  EXPECT_TRUE(formatter.setTimeZone("GMT+05:30"));
  EXPECT_EQ(formatter.stringFromDate(testing::kStartDate), "2026-01-15 17:30");
  // An unknown zone is refused and the formatter keeps the one it had.
  EXPECT_FALSE(formatter.setTimeZone("Mars/Olympus_Mons"));
  EXPECT_EQ(formatter.timeZone(), "GMT+05:30");

  formatter.setDateFormat("MMMM");
  formatter.setLocale("pt_BR");
  EXPECT_EQ(formatter.stringFromDate(testing::kStartDate), "janeiro");

  DateFormatter copy = formatter;
  formatter.setLocale("en_US");
  EXPECT_EQ(copy.stringFromDate(testing::kStartDate), "janeiro");
  EXPECT_EQ(formatter.stringFromDate(testing::kStartDate), "January");

  formatter.setDateStyle(DateStyle::Short);  // a style replaces the pattern
  EXPECT_EQ(formatter.stringFromDate(testing::kStartDate), "1/15/26");
}

TEST(DateFormatter, WithoutPatternOrStyleFormatsNothing) {
  const DateFormatter empty;
  EXPECT_EQ(empty.stringFromDate(testing::kStartDate), "");
  EXPECT_FALSE(empty.dateFromString("2026-01-15").has_value());
}

TEST(DateFormatter, TemplateGivesTheLocalesOrder) {
  DateFormatter english("", "en_US");
  ASSERT_TRUE(english.setLocalizedDateFormatFromTemplate("MMMd"));
  EXPECT_EQ(english.stringFromDate(testing::kStartDate), "Jan 15");
  DateFormatter spanish("", "es_AR");
  ASSERT_TRUE(spanish.setLocalizedDateFormatFromTemplate("MMMMd"));
  EXPECT_EQ(spanish.stringFromDate(testing::kStartDate), "15 de enero");
}

TEST(DateFormatter, OneFormatterServesManyThreads) {
  const DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss.SSSZ", "en_US_POSIX", "America/Sao_Paulo");
  std::vector<std::thread> threads;
  threads.reserve(4);
  std::vector<int> failures(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 300; ++i) {
        const Date date = testing::kStartDate + std::chrono::hours(24 * (t * 300 + i));
        const auto back = formatter.dateFromString(formatter.stringFromDate(date));
        if (back != date) ++failures[static_cast<size_t>(t)];
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}

// --- Calendar ---

TEST(Calendar, KnowsZonesByNameAndOffset) {
  EXPECT_TRUE(isKnownTimeZone("UTC"));
  EXPECT_TRUE(isKnownTimeZone("America/Argentina/Buenos_Aires"));
  EXPECT_TRUE(isKnownTimeZone("GMT-03:00"));
  EXPECT_FALSE(isKnownTimeZone("Mars/Olympus_Mons"));
  EXPECT_FALSE(isKnownTimeZone(""));
  EXPECT_FALSE(Calendar::inTimeZone("../etc/passwd").has_value());
  EXPECT_EQ(calendarIn("America/Argentina/Buenos_Aires").secondsFromGMT(testing::kStartDate), -3 * 3600);
}

TEST(Calendar, ComponentsAreLocal) {
  const auto components = calendarIn("America/Argentina/Buenos_Aires").components(iso("2026-01-01T02:30:15.125Z"));
  EXPECT_EQ(components, (DateComponents{2025, 12, 31, 23, 30, 15, 125, /*Wednesday*/ 4}));
  const auto back = calendarIn("America/Argentina/Buenos_Aires").date(components);
  EXPECT_EQ(back, iso("2026-01-01T02:30:15.125Z"));
}

TEST(Calendar, DateFromComponentsCarriesOverflowAndSkippedTimes) {
  const Calendar utc = Calendar::utc();
  EXPECT_EQ(utc.date({2026, 13, 1}), iso("2027-01-01T00:00:00Z"));
  EXPECT_EQ(utc.date({2026, 3, 0}), iso("2026-02-28T00:00:00Z"));
  EXPECT_EQ(utc.date({2026, 1, 15, 12, 90}), iso("2026-01-15T13:30:00Z"));
  // 02:30 does not exist on 8 March 2026 in New York: read with the winter offset, it is 03:30 EDT.
  EXPECT_EQ(calendarIn("America/New_York").date({2026, 3, 8, 2, 30}), iso("2026-03-08T07:30:00Z"));
  // Beyond what Date holds.
  EXPECT_FALSE(utc.date({9999, 1, 1}).has_value());
}

TEST(Calendar, WholeDaysBetweenCountCalendarDays) {
  struct Case {
    const char* zone;
    const char* from;
    const char* to;
    int days;
  };
  const Case cases[] = {
      {"UTC", "2026-01-15T00:00:00Z", "2026-01-15T23:59:59Z", 0},
      {"UTC", "2026-01-31T23:59:00Z", "2026-02-01T00:01:00Z", 1},
      {"UTC", "2026-02-28T12:00:00Z", "2026-03-01T12:00:00Z", 1},
      {"UTC", "2024-02-28T12:00:00Z", "2024-03-01T12:00:00Z", 2},
      {"UTC", "2025-12-31T23:00:00Z", "2026-01-01T01:00:00Z", 1},
      {"UTC", "2026-01-01T00:00:00Z", "2027-01-01T00:00:00Z", 365},
      {"UTC", "2026-03-01T00:00:00Z", "2026-01-31T00:00:00Z", -29},
      // The same two moments are one day apart in Buenos Aires (14th 23:00 and 15th 09:00) but not in UTC.
      {"UTC", "2026-01-15T02:00:00Z", "2026-01-15T12:00:00Z", 0},
      {"America/Argentina/Buenos_Aires", "2026-01-15T02:00:00Z", "2026-01-15T12:00:00Z", 1},
      // Across a 23-hour day (spring forward) and a 25-hour day (fall back) in New York.
      {"America/New_York", "2026-03-07T23:30:00-05:00", "2026-03-08T23:30:00-04:00", 1},
      {"America/New_York", "2026-03-08T00:00:00-05:00", "2026-03-09T00:00:00-04:00", 1},
      {"America/New_York", "2026-10-31T23:00:00-04:00", "2026-11-01T23:30:00-05:00", 1},
      {"America/New_York", "2026-11-01T00:00:00-04:00", "2026-11-01T23:59:00-05:00", 0},
  };
  for (const auto& c : cases) {
    const Calendar calendar = calendarIn(c.zone);
    EXPECT_EQ(calendar.daysBetween(iso(c.from), iso(c.to)), c.days) << c.zone << " " << c.from << " → " << c.to;
    EXPECT_EQ(calendar.isSameDay(iso(c.from), iso(c.to)), c.days == 0) << c.from << " " << c.to;
  }
}

TEST(Calendar, StartOfDayAcrossDaylightSaving) {
  const Calendar newYork = calendarIn("America/New_York");
  const Date springForward = iso("2026-03-08T12:00:00-04:00");
  EXPECT_EQ(newYork.startOfDay(springForward), iso("2026-03-08T00:00:00-05:00"));
  const auto nextDay = newYork.dateByAddingDays(newYork.startOfDay(springForward), 1);
  ASSERT_TRUE(nextDay.has_value());
  EXPECT_EQ(*nextDay, iso("2026-03-09T00:00:00-04:00"));
  EXPECT_EQ(timeIntervalBetween(newYork.startOfDay(springForward), *nextDay), 23 * 3600);
  EXPECT_TRUE(newYork.isDaylightSavingTime(springForward));

  // São Paulo moved its clocks from 00:00 to 01:00 on 4 November 2018: that day began at 01:00.
  const Calendar saoPaulo = calendarIn("America/Sao_Paulo");
  const Date start = saoPaulo.startOfDay(iso("2018-11-04T15:00:00Z"));
  EXPECT_EQ(start, iso("2018-11-04T01:00:00-02:00"));
  EXPECT_EQ(saoPaulo.components(start).hour, 1);
  EXPECT_EQ(saoPaulo.startOfDay(iso("2018-11-03T15:00:00Z")), iso("2018-11-03T00:00:00-03:00"));
}

TEST(Calendar, AddingDaysKeepsWallTimeAndMonthsPinTheDay) {
  const Calendar newYork = calendarIn("America/New_York");
  // Noon the day before the change, plus one day, is noon after it: 23 hours later.
  const Date before = iso("2026-03-07T12:00:00-05:00");
  EXPECT_EQ(newYork.dateByAddingDays(before, 1), iso("2026-03-08T12:00:00-04:00"));
  EXPECT_EQ(newYork.dateByAddingDays(before, -7), iso("2026-02-28T12:00:00-05:00"));

  const Calendar utc = Calendar::utc();
  struct Case {
    const char* from;
    int months;
    const char* expected;
  };
  const Case cases[] = {
      {"2026-01-31T10:00:00Z", 1, "2026-02-28T10:00:00Z"},  {"2024-01-31T10:00:00Z", 1, "2024-02-29T10:00:00Z"},
      {"2024-02-29T10:00:00Z", 12, "2025-02-28T10:00:00Z"}, {"2026-03-31T10:00:00Z", -1, "2026-02-28T10:00:00Z"},
      {"2026-11-15T10:00:00Z", 3, "2027-02-15T10:00:00Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(utc.dateByAddingMonths(iso(c.from), c.months), iso(c.expected)) << c.from;

  EXPECT_FALSE(utc.dateByAddingDays(testing::kStartDate, 1000000).has_value());
}

}  // namespace
}  // namespace platform
