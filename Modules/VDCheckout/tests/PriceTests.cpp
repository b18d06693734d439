#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDCheckout/Common/Utils/VDCheckoutCommonPrice.h"
#include "VDCheckout/Common/Utils/VDCheckoutCommonPriceFormatter.h"
#include "VDUI/Extensions/VDFontExtensions.h"

using platform::AttributedText;
using platform::Decimal;
using platform::Font;
using platform::TextRun;
using Formatter = VDCheckoutCommonPriceFormatter;

namespace {

Decimal dec(const char* text) { return *Decimal::fromString(text); }
void selectSite(const char* site) { VDCoreUserDefaults::coreUserDefaults()->setSiteId(std::string(site)); }

TEST(CheckoutPrice, ArithmeticIsExact) {
  auto sum = VDCheckoutCommonPrice::priceWithJsonNumber(0.1);
  ASSERT_TRUE(sum->add(*VDCheckoutCommonPrice::priceWithJsonNumber(0.2)));
  EXPECT_EQ(sum->price(), dec("0.3"));
  EXPECT_EQ(sum->numberValue(), dec("0.3"));

  auto price = VDCheckoutCommonPrice::priceWithNumber(dec("100"));
  ASSERT_TRUE(price->substract(*VDCheckoutCommonPrice::priceWithNumber(dec("20.5"))));
  ASSERT_TRUE(price->multiply(dec("2")));
  EXPECT_EQ(price->price(), dec("159"));
  ASSERT_TRUE(price->addInterestRate(dec("10")));
  EXPECT_EQ(price->price(), dec("174.9"));
  ASSERT_TRUE(price->divide(dec("3")));
  EXPECT_EQ(price->price(), dec("58.3"));
  EXPECT_EQ(VDCheckoutCommonPrice::priceWithNumber(dec("2.0005"))->numberValue(), dec("2.001"));  // half away
  EXPECT_EQ(VDCheckoutCommonPrice::priceWithNumber(dec("-2.0005"))->numberValue(), dec("-2.001"));
  EXPECT_EQ(VDCheckoutCommonPrice::priceWithNumber(std::nullopt)->price(), dec("0"));
}

TEST(CheckoutPrice, AZeroDivisorLeavesTheAmountAndSaysSo) {
  auto price = VDCheckoutCommonPrice::priceWithNumber(dec("10"));
  EXPECT_FALSE(price->divide(dec("0")));
  EXPECT_EQ(price->price(), dec("10"));
  EXPECT_EQ(platform::failedAssertions().size(), 1u);
}

TEST(CheckoutPrice, MaxAndMinAnswerTheSecondOnEquality) {
  auto a = VDCheckoutCommonPrice::priceWithNumber(dec("5"));
  auto b = VDCheckoutCommonPrice::priceWithNumber(dec("5"));
  auto c = VDCheckoutCommonPrice::priceWithNumber(dec("7"));
  EXPECT_EQ(VDCheckoutCommonPrice::maxBetweenAndPrice(a, b), b);
  EXPECT_EQ(VDCheckoutCommonPrice::minBetweenAndPrice(a, b), b);
  EXPECT_EQ(VDCheckoutCommonPrice::maxBetweenAndPrice(c, a), c);
  EXPECT_EQ(VDCheckoutCommonPrice::minBetweenAndPrice(c, a), a);
}

TEST(CheckoutPriceFormatter, PlainTextUsesTheSiteSeparatorsAndRoundsHalfUp) {
  selectSite("VDA");
  EXPECT_EQ(Formatter::stringPriceFormattedWithCurrency("ARS", dec("1234.5")), "$ 1.234,50");
  EXPECT_EQ(Formatter::stringPriceFormattedWithCurrency("ARS", dec("1234.5"), false), "$ 1.235");
  EXPECT_EQ(Formatter::stringPriceFormattedWithCurrency("ARS", dec("1234.49"), false), "$ 1.234");
  EXPECT_EQ(Formatter::stringPriceFormattedWithCurrency("ARS", dec("0.125")), "$ 0,13");
  EXPECT_EQ(Formatter::stringPriceFormattedWithCurrency("UYD", dec("10")), "U$S 10,00");
}

TEST(CheckoutPriceFormatter, MissingTablesGetDefaultsNeverNull) {
  // No site chosen yet: no country record, so the default separators.
  EXPECT_EQ(Formatter::stringPriceFormattedWithCurrency("ARS", dec("1234.5")), "$ 1,234.50");
  selectSite("VDA");
  EXPECT_EQ(Formatter::stringPriceFormattedWithCurrency("XXX", dec("1234.5")), "XXX 1.235");  // unlisted: no decimals
  EXPECT_EQ(Formatter::stringPriceFormattedWithCurrency(std::nullopt, dec("12")), "12");
}

TEST(CheckoutPriceFormatter, StyledPriceRaisesTheCentsByTheCapHeights) {
  selectSite("VDA");
  const Font font = Font::system(20);
  AttributedText text = Formatter::priceFormattedWithCurrency("ARS", dec("1234.5"), true, font);
  ASSERT_EQ(text.size(), 2u);
  EXPECT_EQ(platform::plainText(text), "$\u00a01.23450");
  EXPECT_EQ(text[0].text, "$\u00a01.234");
  EXPECT_EQ(text[0].font, font);
  EXPECT_EQ(text[1].text, "50");
  EXPECT_EQ(text[1].font, Font::system(11));
  EXPECT_DOUBLE_EQ(text[1].baselineOffset, Font::system(20).capHeight() - Font::system(11).capHeight());

  // No font: 5 points up in the kit's regular 11-point font, the rest without a font.
  text = Formatter::priceFormattedWithCurrency("ARS", dec("3.1"), true, std::nullopt, platform::Color::black());
  ASSERT_EQ(text.size(), 2u);
  EXPECT_FALSE(text[0].font);
  EXPECT_EQ(text[1].font, vd_regularSystemFontOfSize(11));
  EXPECT_EQ(text[1].baselineOffset, 5);
  EXPECT_EQ(text[0].color, platform::Color::black());
  EXPECT_EQ(text[1].color, platform::Color::black());
}

TEST(CheckoutPriceFormatter, SymbolsStayWholeAndUnbroken) {
  selectSite("VDU");
  AttributedText text = Formatter::priceFormattedWithCurrency("UYD", dec("7.25"), true, Font::system(20));
  EXPECT_EQ(platform::plainText(text), "U\u2060$\u2060S\u00a0725");

  // "S/." on a "." site: the separator is the number's, not the symbol's dot.
  selectSite("VPE");
  text = Formatter::priceFormattedWithCurrency("PES", dec("1234.5"), true, Font::system(20));
  ASSERT_EQ(text.size(), 2u);
  EXPECT_EQ(text[0].text, "S\u2060/\u2060.\u00a01,234");
  EXPECT_EQ(text[1].text, "50");
}

TEST(CheckoutPriceFormatter, FontRulesWithoutDecimals) {
  selectSite("VCO");  // COP: no decimal places
  const Font font = Font::system(20);
  AttributedText none =
      Formatter::priceFormattedWithCurrency("COP", dec("1999.5"), true, font, platform::Color::white());
  EXPECT_EQ(none, (AttributedText{TextRun("$\u00a02.000", std::nullopt, platform::Color::white())}));
  AttributedText whole = Formatter::priceFormattedWithCurrency("COP", dec("1999.5"), false, font);
  EXPECT_EQ(whole, (AttributedText{TextRun("$\u00a02.000", font)}));
}

TEST(CheckoutPriceFormatter, DecimalTests) {
  struct Case {
    const char* amount;
    bool shows;
  };
  for (const Case& c : {Case{"10", false}, Case{"10.5", true}, Case{"10.004", false}, Case{"12.999", false},
                        Case{"99.9", true}, Case{"-3.25", true}}) {
    EXPECT_EQ(Formatter::shouldShowDecimals(dec(c.amount)), c.shows) << c.amount;
  }
  selectSite("VDA");
  EXPECT_FALSE(Formatter::hasZeroDecimals(std::nullopt, std::string("ARS")));
  EXPECT_FALSE(Formatter::hasZeroDecimals(dec("12"), std::nullopt));
  EXPECT_TRUE(Formatter::hasZeroDecimals(dec("12"), std::string("ARS")));
  EXPECT_FALSE(Formatter::hasZeroDecimals(dec("12.5"), std::string("ARS")));
  EXPECT_TRUE(Formatter::hasZeroDecimals(dec("12.5"), std::string("COP")));
}

}  // namespace
