#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "Foundation/Text/Decimal.h"
#include "Foundation/Text/NumberFormatter.h"

namespace platform {
namespace {

Decimal dec(const char* text) {
  const auto value = Decimal::fromString(text);
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(Decimal());
}

const std::string kNines38(38, '9');

// --- Decimal ---

TEST(Decimal, ParsesPlainAndExponentText) {
  struct Case {
    const char* text;
    const char* canonical;
  };
  const Case cases[] = {
      {"1234.50", "1234.5"},
      {"-0.01", "-0.01"},
      {"+7", "7"},
      {"1e3", "1000"},
      {"2.5E-2", "0.025"},
      {"1.5e+1", "15"},
      {".5", "0.5"},
      {"5.", "5"},
      {"-0", "0"},
      {"-0.000", "0"},
      {"000123.4500", "123.45"},
      {"0e999999999999", "0"},
      {"1e37", "10000000000000000000000000000000000000"},
      {"0.00000000000000000000000000000000000001", "0.00000000000000000000000000000000000001"},
      // Trailing zeros beyond the limits do not count: only significant digits do.
      {"1.000000000000000000000000000000000000000000000000", "1"},
  };
  for (const auto& c : cases) {
    const auto value = Decimal::fromString(c.text);
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(value->toString(), c.canonical) << c.text;
  }
  EXPECT_EQ(dec(kNines38.c_str()).toString(), kNines38);
  EXPECT_EQ(dec(("-" + kNines38).c_str()).toString(), "-" + kNines38);
}

TEST(Decimal, RefusesInvalidAndUnrepresentableText) {
  const std::string tooManyDigits = "1" + kNines38;
  const std::string tooSmall = "0." + std::string(38, '0') + "1";
  for (const std::string& text : std::vector<std::string>{
           "",      "-",        "+",    ".",     "-.",    "e5",          "1e",       "1e+",           "1e-", " 1",
           "1 ",    "1,5",      "0x10", "1_000", "NaN",   "inf",         "Infinity", "1.2.3",         "--1", "+-1",
           "1e3.5", "\xd9\xa1", "１",   "1e38",  "1e-39", tooManyDigits, tooSmall,   "1e999999999999"}) {
    EXPECT_FALSE(Decimal::fromString(text).has_value()) << "[" << text << "]";
  }
}

TEST(Decimal, ArithmeticIsExact) {
  EXPECT_EQ(dec("0.1") + dec("0.2"), dec("0.3"));
  EXPECT_NE(0.1 + 0.2, 0.3);  // what the type is for
  EXPECT_EQ(dec("1.10") - dec("1.1"), Decimal(0));
  EXPECT_EQ(dec("19.99") * Decimal(3), dec("59.97"));
  EXPECT_EQ(dec("-0.5") * dec("0.5"), dec("-0.25"));
  EXPECT_EQ(dec("0.07") * dec("0.07"), dec("0.0049"));
  EXPECT_EQ(dec("1000000.01") - dec("0.02"), dec("999999.99"));
  // Sums of many cents stay exact where doubles drift.
  std::optional<Decimal> total = Decimal(0);
  double drifting = 0;
  for (int i = 0; i < 1000; ++i) {
    total = total + dec("0.01");
    drifting += 0.01;
  }
  EXPECT_EQ(total, Decimal(10));
  EXPECT_NE(drifting, 10.0);
  // The smallest and largest magnitudes meet exactly when they fit.
  EXPECT_EQ((dec("0.5") + dec("0.00000000000000000000000000000000000005"))->toString(),
            "0.50000000000000000000000000000000000005");
}

TEST(Decimal, OverflowGivesNothingAndChainsCarryIt) {
  const Decimal max = dec(kNines38.c_str());
  EXPECT_FALSE((max + Decimal(1)).has_value());
  EXPECT_FALSE((max.negated() - Decimal(1)).has_value());
  EXPECT_EQ(max - Decimal(1), dec((std::string(37, '9') + "8").c_str()));
  EXPECT_FALSE((dec("1e20") * dec("1e18")).has_value());
  EXPECT_TRUE((dec("1e19") * dec("1e18")).has_value());
  // 39 significant digits: too many, even though the magnitude is small.
  EXPECT_FALSE((max + dec("0.5")).has_value());
  // An exact product with more than 38 fraction digits does not fit; rounding it to a scale does.
  const Decimal third = dec("0.3333333333333333333333333333");
  EXPECT_FALSE((third * third).has_value());
  EXPECT_EQ(third.multiplying(third, 4, RoundingMode::HalfUp), dec("0.1111"));
  EXPECT_FALSE(Decimal(std::numeric_limits<int64_t>::max()).multiplying(max, 2, RoundingMode::HalfUp).has_value());

  const std::optional<Decimal> chained = max * Decimal(2) + Decimal(1) - Decimal(1);
  EXPECT_FALSE(chained.has_value());
  EXPECT_EQ(dec("19.99") * Decimal(2) + dec("5.01") - Decimal(5), dec("39.99"));
}

// The classic table of rounding modes at scale 0, shared by Decimal and the formatter.
struct RoundingCase {
  RoundingMode mode;
  const char* name;
  std::vector<int> expected;  // for kRoundingInputs, in order
};
const std::vector<const char*> kRoundingInputs = {"5.5",  "2.5",  "1.6",  "1.1",  "1.0",
                                                  "-1.0", "-1.1", "-1.6", "-2.5", "-5.5"};
const std::vector<RoundingCase> kRoundingCases = {
    {RoundingMode::Up, "Up", {6, 3, 2, 2, 1, -1, -2, -2, -3, -6}},
    {RoundingMode::Down, "Down", {5, 2, 1, 1, 1, -1, -1, -1, -2, -5}},
    {RoundingMode::Ceiling, "Ceiling", {6, 3, 2, 2, 1, -1, -1, -1, -2, -5}},
    {RoundingMode::Floor, "Floor", {5, 2, 1, 1, 1, -1, -2, -2, -3, -6}},
    {RoundingMode::HalfUp, "HalfUp", {6, 3, 2, 1, 1, -1, -1, -2, -3, -6}},
    {RoundingMode::HalfDown, "HalfDown", {5, 2, 2, 1, 1, -1, -1, -2, -2, -5}},
    {RoundingMode::HalfEven, "HalfEven", {6, 2, 2, 1, 1, -1, -1, -2, -2, -6}},
};

TEST(Decimal, RoundsWithEveryMode) {
  for (const auto& c : kRoundingCases) {
    for (size_t i = 0; i < kRoundingInputs.size(); ++i) {
      EXPECT_EQ(dec(kRoundingInputs[i]).rounded(0, c.mode), Decimal(c.expected[i]))
          << c.name << " " << kRoundingInputs[i];
    }
  }
  // At a scale, on a tie in the last place.
  EXPECT_EQ(dec("2.345").rounded(2, RoundingMode::HalfUp), dec("2.35"));
  EXPECT_EQ(dec("2.345").rounded(2, RoundingMode::HalfEven), dec("2.34"));
  EXPECT_EQ(dec("2.3450001").rounded(2, RoundingMode::HalfDown), dec("2.35"));
  EXPECT_EQ(dec("9.995").rounded(2, RoundingMode::HalfUp), Decimal(10));
  EXPECT_EQ(dec("1.5").rounded(3, RoundingMode::Up), dec("1.5"));
  EXPECT_EQ(dec(("0." + kNines38).c_str()).rounded(0, RoundingMode::Up), Decimal(1));
}

TEST(Decimal, WritesAFixedScale) {
  EXPECT_EQ(dec("1234.5").toString(2), "1234.50");
  EXPECT_EQ(Decimal(7).toString(2), "7.00");
  EXPECT_EQ(dec("0.005").toString(2), "0.01");
  EXPECT_EQ(dec("0.005").toString(2, RoundingMode::HalfEven), "0.00");
  EXPECT_EQ(dec("-0.004").toString(2), "0.00");  // no negative zero
  EXPECT_EQ(dec("-1.25").toString(1, RoundingMode::HalfUp), "-1.3");
  EXPECT_EQ(dec("12.5").toString(0), "13");
  EXPECT_EQ(dec("0.001").toString(), "0.001");
}

TEST(Decimal, DividesToAScale) {
  struct Case {
    const char* a;
    const char* b;
    int scale;
    RoundingMode mode;
    const char* expected;
  };
  const Case cases[] = {
      {"10", "3", 2, RoundingMode::HalfUp, "3.33"},
      {"2", "3", 2, RoundingMode::HalfUp, "0.67"},
      {"2", "3", 2, RoundingMode::Down, "0.66"},
      {"-2", "3", 2, RoundingMode::Floor, "-0.67"},
      {"-2", "3", 2, RoundingMode::Ceiling, "-0.66"},
      {"2", "-3", 2, RoundingMode::HalfUp, "-0.67"},
      {"1", "8", 2, RoundingMode::HalfEven, "0.12"},
      {"1", "8", 2, RoundingMode::HalfUp, "0.13"},
      {"1234.56", "12", 2, RoundingMode::HalfUp, "102.88"},
      {"0.01", "0.0001", 0, RoundingMode::HalfUp, "100"},
      {"1", "3", 38, RoundingMode::Down, "0.33333333333333333333333333333333333333"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dec(c.a).dividing(dec(c.b), c.scale, c.mode), dec(c.expected)) << c.a << " / " << c.b;
  }
  EXPECT_FALSE(Decimal(1).dividing(Decimal(0), 2).has_value());
  EXPECT_FALSE(dec(kNines38.c_str()).dividing(dec("0.1"), 0).has_value());
}

TEST(Decimal, ComparesByValue) {
  EXPECT_EQ(dec("1.50"), dec("1.5"));
  EXPECT_LT(dec("-1"), dec("0.5"));
  EXPECT_GT(dec("0.3"), dec("0.29999999999999999999999999999"));
  EXPECT_LT(dec("-100.5"), dec("-100.25"));
  std::vector<Decimal> values = {dec("10"), dec("-0.5"), dec("2.25"), dec("2.2"), Decimal(0)};
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, (std::vector<Decimal>{dec("-0.5"), Decimal(0), dec("2.2"), dec("2.25"), dec("10")}));
  EXPECT_TRUE(Decimal(0).isZero());
  EXPECT_TRUE(dec("-0.1").isNegative());
  EXPECT_EQ(dec("-0.1").abs(), dec("0.1"));
  EXPECT_EQ(dec("123.450").scale(), 2);
}

TEST(Decimal, TakesJsonNumbersAtTheirShortestText) {
  EXPECT_EQ(Decimal::fromJsonNumber(0.1), dec("0.1"));
  EXPECT_EQ(Decimal::fromJsonNumber(1234.5), dec("1234.5"));
  EXPECT_EQ(Decimal::fromJsonNumber(-0.0), Decimal(0));
  EXPECT_EQ(Decimal::fromJsonNumber(1e21), dec("1e21"));
  // Not 0.3: the sum really is a different double, and its shortest text says so.
  EXPECT_EQ(Decimal::fromJsonNumber(0.1 + 0.2), dec("0.30000000000000004"));
  EXPECT_FALSE(Decimal::fromJsonNumber(std::nan("")).has_value());
  EXPECT_FALSE(Decimal::fromJsonNumber(std::numeric_limits<double>::infinity()).has_value());
  EXPECT_FALSE(Decimal::fromJsonNumber(1e300).has_value());
  EXPECT_FALSE(Decimal::fromJsonNumber(5e-324).has_value());
  EXPECT_EQ(dec("0.1").toDouble(), 0.1);
  EXPECT_EQ(static_cast<double>(dec("-1234.5")), -1234.5);
}

TEST(Decimal, BuildsFromIntegersAndMantissas) {
  EXPECT_EQ(Decimal(std::numeric_limits<int64_t>::min()).toString(), "-9223372036854775808");
  EXPECT_EQ(Decimal(std::numeric_limits<uint64_t>::max()).toString(), "18446744073709551615");
  EXPECT_EQ(Decimal::fromMantissa(12345, -2), dec("123.45"));
  EXPECT_EQ(Decimal::fromMantissa(-5, 3), Decimal(-5000));
  EXPECT_EQ(Decimal::fromMantissa(100, -40), dec("1e-38"));
  EXPECT_FALSE(Decimal::fromMantissa(1, 38).has_value());
  EXPECT_FALSE(Decimal::fromMantissa(1, -39).has_value());
  EXPECT_EQ(Decimal::fromMantissa(0, 1000), Decimal(0));
}

// --- NumberFormatter ---

NumberFormatter currency(const char* locale, const char* code) {
  NumberFormatter formatter(NumberStyle::Currency, locale);
  formatter.setCurrencyCode(code);
  return formatter;
}

TEST(NumberFormatter, FormatsCurrencyPerLocale) {
  struct Case {
    const char* locale;
    const char* code;
    const char* value;
    const char* expected;
  };
  // ICU separates symbol and digits with a no-break space where the locale puts a space.
  const Case cases[] = {
      {"es_AR", "ARS", "1234.5", "$\u00a01.234,50"},
      {"es_AR", "ARS", "-1234.5", "-$\u00a01.234,50"},
      {"es_AR", "USD", "1234.5", "US$\u00a01.234,50"},
      {"en_US", "USD", "1234.5", "$1,234.50"},
      {"en_US", "USD", "0.005", "$0.00"},  // half-even by default
      {"pt_BR", "BRL", "1234.5", "R$\u00a01.234,50"},
      {"es_MX", "MXN", "1234567.891", "$1,234,567.89"},
      {"en_US", "JPY", "1234.5", "¥1,234"},  // the yen has no fraction digits
      {"es_AR", "ARS", "0", "$\u00a00,00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(currency(c.locale, c.code).stringFromDecimal(dec(c.value)), c.expected) << c.locale << " " << c.value;
  }
}

TEST(NumberFormatter, FormatsDecimalAndPercentPerLocale) {
  struct Case {
    NumberStyle style;
    const char* locale;
    const char* value;
    const char* expected;
  };
  const Case cases[] = {
      {NumberStyle::Decimal, "en_US", "1234567.891", "1,234,567.891"},
      {NumberStyle::Decimal, "es_AR", "1234567.891", "1.234.567,891"},
      {NumberStyle::Decimal, "pt_BR", "-1234567.891", "-1.234.567,891"},
      {NumberStyle::Decimal, "es_MX", "1234567.891", "1,234,567.891"},
      {NumberStyle::Decimal, "en_US", "0.12345", "0.123"},
      {NumberStyle::Decimal, "en_US_POSIX", "1234567.891", "1234567.891"},
      {NumberStyle::Percent, "en_US", "0.256", "26%"},
      {NumberStyle::Percent, "es_AR", "0.256", "26\u00a0%"},
      {NumberStyle::Percent, "pt_BR", "1.5", "150%"},
      {NumberStyle::None, "en_US", "1234.56", "1235"},
  };
  for (const auto& c : cases) {
    const NumberFormatter formatter(c.style, c.locale);
    EXPECT_EQ(formatter.stringFromDecimal(dec(c.value)), c.expected) << c.locale << " " << c.value;
  }
}

TEST(NumberFormatter, FormatsDecimalsExactlyBeyondDoublePrecision) {
  NumberFormatter formatter(NumberStyle::Decimal, "en_US");
  formatter.setMaximumFractionDigits(12);
  EXPECT_EQ(formatter.stringFromDecimal(dec("12345678901234567890.123456789012")),
            "12,345,678,901,234,567,890.123456789012");
  EXPECT_EQ(formatter.stringFromDecimal(dec("0.30000000000000004")), "0.3");
  formatter.setMaximumFractionDigits(17);
  EXPECT_EQ(formatter.stringFromDecimal(dec("0.30000000000000004")), "0.30000000000000004");
  EXPECT_EQ(formatter.stringFromDouble(0.1), "0.1");
  EXPECT_EQ(formatter.stringFromInteger(std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808");
}

TEST(NumberFormatter, RoundsWithEveryMode) {
  NumberFormatter formatter(NumberStyle::Decimal, "en_US");
  formatter.setMaximumFractionDigits(0);
  for (const auto& c : kRoundingCases) {
    formatter.setRoundingMode(c.mode);
    for (size_t i = 0; i < kRoundingInputs.size(); ++i) {
      EXPECT_EQ(formatter.stringFromDecimal(dec(kRoundingInputs[i])), std::to_string(c.expected[i]))
          << c.name << " " << kRoundingInputs[i];
    }
  }
  // 2.675 is just below the tie as a double, exactly on it as a decimal.
  formatter.setMaximumFractionDigits(2);
  formatter.setRoundingMode(RoundingMode::HalfUp);
  EXPECT_EQ(formatter.stringFromDecimal(dec("2.675")), "2.68");
}

TEST(NumberFormatter, AppliesCustomSeparatorsDigitsAndAffixes) {
  NumberFormatter formatter(NumberStyle::Decimal, "en_US");
  formatter.setGroupingSeparator(".");
  formatter.setDecimalSeparator(",");
  formatter.setMinimumFractionDigits(2);
  formatter.setMaximumFractionDigits(2);
  EXPECT_EQ(formatter.stringFromDecimal(dec("1234567.5")), "1.234.567,50");
  formatter.setUsesGroupingSeparator(false);
  EXPECT_EQ(formatter.stringFromDecimal(dec("1234567.5")), "1234567,50");
  formatter.setUsesGroupingSeparator(true);
  formatter.setGroupingSize(2);
  EXPECT_EQ(formatter.stringFromDecimal(dec("1234567.5")), "1.23.45.67,50");

  NumberFormatter padded(NumberStyle::Decimal, "en_US");
  padded.setMinimumIntegerDigits(3);
  EXPECT_EQ(padded.stringFromDecimal(Decimal(7)), "007");
  padded.setMinimumIntegerDigits(0);
  EXPECT_EQ(padded.stringFromDecimal(dec("0.5")), ".5");

  NumberFormatter symbol = currency("es_AR", "USD");
  symbol.setCurrencySymbol("U$S");
  EXPECT_EQ(symbol.stringFromDecimal(dec("1234.5")), "U$S\u00a01.234,50");
  EXPECT_EQ(symbol.currencySymbol(), "U$S");

  NumberFormatter affixes = currency("en_US", "USD");
  affixes.setPositivePrefix("+ US$ ");
  affixes.setNegativePrefix("- US$ ");
  affixes.setNegativeSuffix(" !");
  EXPECT_EQ(affixes.stringFromDecimal(dec("12.5")), "+ US$ 12.50");
  EXPECT_EQ(affixes.stringFromDecimal(dec("-12.5")), "- US$ 12.50 !");
}

TEST(NumberFormatter, PriceFormatterOfTheSearchResults) {
  // Decimal style with the site's separators, no fraction digits and rounding down: the symbol is
  // added by the caller.
  NumberFormatter price(NumberStyle::Decimal, "en_US_POSIX");
  price.setCurrencySymbol("$");
  price.setDecimalSeparator(",");
  price.setGroupingSeparator(".");
  price.setUsesGroupingSeparator(true);
  price.setGroupingSize(3);
  price.setRoundingMode(RoundingMode::Floor);
  price.setMinimumFractionDigits(0);
  price.setMaximumFractionDigits(0);
  EXPECT_EQ(price.stringFromDecimal(dec("1234567.99")), "1.234.567");
  EXPECT_EQ(price.decimalSeparator(), ",");
  EXPECT_EQ(price.maximumFractionDigits(), 0);
}

TEST(NumberFormatter, ReportsTheSettingsInEffect) {
  const NumberFormatter argentine = currency("es_AR", "ARS");
  EXPECT_EQ(argentine.currencyCode(), "ARS");
  EXPECT_EQ(argentine.currencySymbol(), "$");
  EXPECT_EQ(argentine.decimalSeparator(), ",");
  EXPECT_EQ(argentine.groupingSeparator(), ".");
  EXPECT_EQ(argentine.minimumFractionDigits(), 2);
  EXPECT_EQ(argentine.maximumFractionDigits(), 2);
  EXPECT_TRUE(argentine.usesGroupingSeparator());
  EXPECT_EQ(argentine.groupingSize(), 3);
  EXPECT_EQ(argentine.positivePrefix(), "$\u00a0");
  EXPECT_EQ(argentine.negativePrefix(), "-$\u00a0");

  EXPECT_EQ(currency("pt_BR", "BRL").currencySymbol(), "R$");
  EXPECT_EQ(currency("en_US", "JPY").maximumFractionDigits(), 0);
  EXPECT_EQ(NumberFormatter(NumberStyle::Decimal, "pt-BR").decimalSeparator(), ",");
  // A code that is not one leaves the locale's currency.
  EXPECT_EQ(currency("es_AR", "dollars").currencyCode(), "ARS");
}

TEST(NumberFormatter, ParsesTheWholeTextForTheLocale) {
  struct Case {
    NumberStyle style;
    const char* locale;
    const char* text;
    const char* expected;  // null: nothing
  };
  const Case cases[] = {
      {NumberStyle::Decimal, "es_AR", "1.234,5", "1234.5"},
      {NumberStyle::Decimal, "es_AR", "1234,5", "1234.5"},
      {NumberStyle::Decimal, "es_AR", "-0,01", "-0.01"},
      {NumberStyle::Decimal, "es_AR", "  12  ", "12"},
      {NumberStyle::Decimal, "en_US", "1,234.5", "1234.5"},
      {NumberStyle::Decimal, "en_US", "98765432109876543210.123456789", "98765432109876543210.123456789"},
      {NumberStyle::Decimal, "en_US_POSIX", "0.1", "0.1"},
      {NumberStyle::Currency, "es_AR", "$\u00a01.234,50", "1234.5"},
      {NumberStyle::Currency, "es_AR", "$ 1.234,50", "1234.5"},  // typed with an ordinary space
      {NumberStyle::Currency, "pt_BR", "R$ 10,00", "10"},
      {NumberStyle::Percent, "en_US", "12.5%", "0.125"},
      {NumberStyle::Decimal, "es_AR", "12abc", nullptr},
      {NumberStyle::Decimal, "es_AR", "abc", nullptr},
      {NumberStyle::Decimal, "es_AR", "", nullptr},
      {NumberStyle::Decimal, "es_AR", "   ", nullptr},
      {NumberStyle::Decimal, "es_AR", "1.2.3", nullptr},
      {NumberStyle::Decimal, "en_US", "1e40", nullptr},  // does not fit a Decimal
      {NumberStyle::Decimal, "en_US", "NaN", nullptr},
      {NumberStyle::Decimal, "en_US", "\xff\xfe", nullptr},
      {NumberStyle::Currency, "es_AR", "1.234,50", nullptr},  // strict: the symbol is part of the format
  };
  for (const auto& c : cases) {
    NumberFormatter formatter(c.style, c.locale);
    const auto value = formatter.decimalFromString(c.text);
    if (c.expected) {
      EXPECT_EQ(value, dec(c.expected)) << c.locale << " [" << c.text << "]";
    } else {
      EXPECT_FALSE(value.has_value()) << c.locale << " [" << c.text << "] gave " << value.value_or(Decimal(-1));
    }
  }
  NumberFormatter lenient(NumberStyle::Currency, "es_AR");
  lenient.setLenient(true);
  EXPECT_EQ(lenient.decimalFromString("1.234,50"), dec("1234.5"));
}

TEST(NumberFormatter, RoundTripsItsOwnOutput) {
  for (const char* locale : {"en_US", "es_AR", "pt_BR", "es_MX", "fr_FR"}) {
    NumberFormatter formatter = currency(locale, "USD");
    for (const char* value : {"0", "1234.5", "-98765.43", "0.01"}) {
      const std::string text = formatter.stringFromDecimal(dec(value));
      EXPECT_EQ(formatter.decimalFromString(text), dec(value)) << locale << " " << text;
    }
  }
}

TEST(NumberFormatter, ChangingASettingRebuildsTheFormatter) {
  NumberFormatter formatter(NumberStyle::Decimal, "en_US");
  EXPECT_EQ(formatter.stringFromDecimal(dec("1234.5")), "1,234.5");
  formatter.setLocale("es_AR");
  EXPECT_EQ(formatter.stringFromDecimal(dec("1234.5")), "1.234,5");
  const NumberFormatter copy = formatter;
  formatter.setNumberStyle(NumberStyle::Percent);
  EXPECT_EQ(formatter.stringFromDecimal(dec("0.5")), "50\u00a0%");
  EXPECT_EQ(copy.stringFromDecimal(dec("0.5")), "0,5");
}

}  // namespace
}  // namespace platform
