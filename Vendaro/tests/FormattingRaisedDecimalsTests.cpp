#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Bundles/Bundle.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Testing/Fixture.h"
#include "VDVIP/Utils/VDVIPUtils.h"
#include "Vendaro/Utilities/VDUtil.h"

using platform::Decimal;
using platform::Font;

namespace {

Decimal dec(const char* text) { return *Decimal::fromString(text); }

class RaisedDecimalsTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Bundle::setMainBundlePath(platform::testing::fixturePath("MainBundle")); }
  void selectSite(const std::string& site) { VDCoreUserDefaults::coreUserDefaults()->setSiteId(site); }
};

TEST_F(RaisedDecimalsTest, PriceFormatterTakesCurrencyFromTheCurrencyAndSeparatorsFromTheSite) {
  selectSite("VDA");
  auto pesos = VDVIPUtils::priceFormatterWithCurrencyId(std::string("ARS"));
  EXPECT_EQ(pesos.currencySymbol(), "$");
  EXPECT_EQ(pesos.decimalSeparator(), ",");
  EXPECT_EQ(pesos.groupingSeparator(), ".");
  EXPECT_EQ(pesos.minimumFractionDigits(), 2);
  EXPECT_EQ(pesos.maximumFractionDigits(), 2);
  EXPECT_EQ(pesos.stringFromDecimal(dec("1234567.125")), "1.234.567,12");  // half to even

  // Another site's currency keeps this site's separators.
  selectSite("VDM");
  auto reais = VDVIPUtils::priceFormatterWithCurrencyId(std::string("BRL"));
  EXPECT_EQ(reais.currencySymbol(), "R$");
  EXPECT_EQ(reais.stringFromDecimal(dec("1234.5")), "1,234.50");

  // Unknown currency: no symbol, no decimals.
  for (const std::optional<std::string>& id : {std::optional<std::string>("XXX"), std::optional<std::string>()}) {
    auto unknown = VDVIPUtils::priceFormatterWithCurrencyId(id);
    EXPECT_EQ(unknown.currencySymbol(), "");
    EXPECT_EQ(unknown.stringFromDecimal(dec("1234.5")), "1,234");
  }
}

TEST_F(RaisedDecimalsTest, DecimalsFollowWithoutSeparatorSmallerAndRaised) {
  struct Case {
    const char* site;
    const char* currency;
    const char* amount;
    std::string whole;
    std::optional<std::string> decimals;  // nothing: one plain run
  };
  const Case cases[] = {
      {"VDA", "ARS", "1234.5", "$ 1.234", "50"},
      {"VDM", "MXN", "1234.5", "$ 1,234", "50"},
      {"VDA", "ARS", "-10", "$ -10", "00"},
      {"VDA", "ARS", "0.125", "$ 0", "12"},
      {"VDA", "USD", "99.999", "US$ 100", "00"},
      {"VCO", "COP", "1999.5", "$ 2.000", std::nullopt},  // no decimals: nothing smaller
      {"VPY", "PYG", "1500", "₲ 1.500", std::nullopt},
      {"VPE", "VES", "1234.5", "Bs. 1,234", "50"},  // the symbol's dot stays
  };
  const Font font = Font::system(20);
  for (const auto& c : cases) {
    selectSite(c.site);
    auto text = vd_attributedStringWithAmountCurrencyIdFont(dec(c.amount), std::string(c.currency), font);
    ASSERT_TRUE(text) << c.amount << " " << c.currency;
    if (!c.decimals) {
      EXPECT_EQ(*text, platform::AttributedText{platform::TextRun(c.whole)}) << c.amount;
      continue;
    }
    ASSERT_EQ(text->size(), 2u) << c.amount;
    EXPECT_EQ((*text)[0], platform::TextRun(c.whole)) << c.amount;
    EXPECT_EQ((*text)[1].text, *c.decimals) << c.amount;
    EXPECT_EQ((*text)[1].font, Font::system(12)) << c.amount;
    EXPECT_DOUBLE_EQ((*text)[1].baselineOffset, 6.4) << c.amount;  // 16 − 9.6
    EXPECT_FALSE((*text)[1].color || (*text)[1].link || (*text)[1].underline || (*text)[1].strikethrough);
  }
}

TEST_F(RaisedDecimalsTest, SmallFontKeepsNameAndWeightOfTheGivenFont) {
  selectSite("VDB");
  auto text = vd_attributedStringWithAmountCurrencyIdFont(dec("7.3"), std::string("BRL"),
                                                          Font::named("Display", 30, platform::FontWeight::Bold));
  ASSERT_TRUE(text && text->size() == 2);
  EXPECT_EQ(platform::plainText(*text), "R$ 730");
  EXPECT_EQ((*text)[1].font, Font::named("Display", 18, platform::FontWeight::Bold));
  EXPECT_DOUBLE_EQ((*text)[1].baselineOffset, 9.6);
}

TEST_F(RaisedDecimalsTest, WithoutSiteTheDeviceLanguageSeparatorsApply) {
  auto text = vd_attributedStringWithAmountCurrencyIdFont(dec("1234.5"), std::string("ARS"), Font::system(20));
  ASSERT_TRUE(text && text->size() == 2);
  EXPECT_EQ((*text)[0].text, "$ 1,234");
  EXPECT_EQ((*text)[1].text, "50");
}

TEST_F(RaisedDecimalsTest, CurrencyWithoutSymbolGivesNothing) {
  selectSite("VDA");
  EXPECT_FALSE(vd_attributedStringWithAmountCurrencyIdFont(dec("10"), std::string("XXX"), Font::system(17)));
  EXPECT_FALSE(vd_attributedStringWithAmountCurrencyIdFont(dec("10"), std::nullopt, Font::system(17)));
}

}  // namespace
