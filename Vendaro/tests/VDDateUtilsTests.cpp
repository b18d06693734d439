#include <gtest/gtest.h>

#include <cstdlib>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Time/DateFormatter.h"
#include "KeltoSDK/LibraryComponents/SiteInternationalization/VDSiteInternationalization.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Testing/Fixture.h"
#include "Vendaro/Utilities/VDDateUtils.h"

using platform::Date;

namespace {

Date utc(const char* iso) { return *platform::dateFromISO8601(iso); }

class DateUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Bundle::setMainBundlePath(platform::testing::fixturePath("MainBundle"));
    platform::Bundle::setPreferredLanguages({"en"});
    setenv("TZ", "America/Argentina/Buenos_Aires", 1);  // UTC-3, no daylight saving
  }
  void TearDown() override { unsetenv("TZ"); }
  void selectSite(const std::string& site) {
    VDCoreUserDefaults::coreUserDefaults()->setSiteId(site);
    VDSiteInternationalization::initializeWithDatasource(VDCoreUserDefaults::coreUserDefaults());
  }
};

TEST_F(DateUtilsTest, IsoTextsKeepTheirOffset) {
  struct Case {
    std::optional<std::string> text;
    std::optional<Date> date;
  };
  const Case cases[] = {
      {"2017-03-05T10:20:30.000-0400", utc("2017-03-05T14:20:30Z")},
      {"2017-03-05T10:20:30.250+0000", utc("2017-03-05T10:20:30.250Z")},
      {"2017-03-05T10:20:30.000-04:00", utc("2017-03-05T14:20:30Z")},
      {"2017-03-05", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vd_isoFormattedDateTimeFromString(c.text), c.date) << c.text.value_or("(none)");
  }
  EXPECT_EQ(vd_isoFormattedDateTimeString(utc("2017-03-05T14:20:30Z")), "2017-03-05T11:20:30.000-0300");
}

TEST_F(DateUtilsTest, DateFromStringTakesTheDayOfLongTexts) {
  EXPECT_EQ(vd_dateFromString(std::string("2017-03-05T23:59:00.000Z")), utc("2017-03-05T03:00:00Z"));
  EXPECT_FALSE(vd_dateFromString(std::string("2017-03-05")));
  EXPECT_FALSE(vd_dateFromString(std::string("not a date at all, really")));
  EXPECT_FALSE(vd_dateFromString(std::nullopt));
}

TEST_F(DateUtilsTest, CalendarPartsAndNamesInTheSiteLanguage) {
  Date date = utc("2017-03-05T15:30:00Z");  // 12:30 in Buenos Aires, a Sunday
  EXPECT_EQ(vd_hourOfDay(date), 12);
  EXPECT_EQ(vd_dayOfMonth(date), 5);
  EXPECT_EQ(vd_dateWithoutTime(date), utc("2017-03-05T03:00:00Z"));
  EXPECT_EQ(vd_localizedDayOfWeek(date), "Sunday");
  selectSite("VDA");
  EXPECT_EQ(vd_localizedDayOfWeek(date), "domingo");
  EXPECT_EQ(vd_localizedMonth(date), "marzo");
  EXPECT_EQ(vd_localizedDayAndMonth(date), "5 de marzo");
  EXPECT_EQ(vd_localizedDayAndMonthNumber(date), "05/03");
  EXPECT_EQ(vd_localizedHourWithSuffix(date), "12 del mediodía");
  EXPECT_EQ(vd_localizedHourWithSuffix(utc("2017-03-05T03:15:00Z")), "0 hs");
}

TEST_F(DateUtilsTest, RelativeDayTexts) {
  selectSite("VDA");
  Date now = platform::Clock::now();  // 2026-01-15 09:00 in Buenos Aires, a Thursday
  Date laterToday = platform::dateByAdding(now, 3600);
  EXPECT_TRUE(vd_isTodayDate(laterToday));
  EXPECT_EQ(vd_relativeDayOfWeekPrepositionBeforeTodayAndTomorrowPrepositionBeforeDayOfWeek(laterToday, "", "el"),
            "hoy");
  EXPECT_EQ(vd_relativeDayOfWeekPrepositionBeforeTodayAndTomorrowPrepositionBeforeDayOfWeek(laterToday, "para", "el"),
            "para hoy");
  EXPECT_EQ(vd_relativeDayOfWeekPrepositionBeforeTodayAndTomorrowPrepositionBeforeDayOfWeek(
                platform::dateByAdding(now, 86400), "para", std::nullopt),
            "para mañana");
  EXPECT_EQ(vd_relativeDayOfWeekPrepositionBeforeTodayAndTomorrowPrepositionBeforeDayOfWeek(
                platform::dateByAdding(now, -86400), "para", "el"),
            "el miércoles");
  EXPECT_FALSE(vd_isTodayDate(platform::dateByAdding(now, -86400)));
}

}  // namespace
