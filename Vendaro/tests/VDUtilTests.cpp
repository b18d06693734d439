#include <gtest/gtest.h>

#include "Foundation/Bundles/Bundle.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Testing/Fixture.h"
#include "VDCommons/GateKeeper/VDCGateKeeper.h"
#include "Vendaro/Utilities/VDStringUtils.h"
#include "Vendaro/Utilities/VDUtil.h"

using platform::Decimal;

namespace {

Decimal dec(const char* text) { return *Decimal::fromString(text); }

class VDUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Bundle::setMainBundlePath(platform::testing::fixturePath("MainBundle"));
    platform::Bundle::setPreferredLanguages({"en"});
  }
  void selectSite(const std::string& site) { VDCoreUserDefaults::coreUserDefaults()->setSiteId(site); }
};

TEST_F(VDUtilTest, SiteAndCountryCodesConvertBothWays) {
  EXPECT_EQ(VDUtil::convertToSiteId("BR"), "VDB");
  EXPECT_EQ(VDUtil::convertToSiteId("VDA"), "VDA");
  EXPECT_EQ(VDUtil::convertToSiteId("ZZ"), "ZZ");
  EXPECT_EQ(VDUtil::getAlternativeNomenclatureForCountry("VCO"), "CO");
  EXPECT_EQ(VDUtil::getAlternativeNomenclatureForCountry("CO"), "CO");
}

TEST_F(VDUtilTest, ConfiguredSiteAnswersFollowTheSelectedSite) {
  EXPECT_FALSE(VDUtil::getConfiguredCountry());
  EXPECT_FALSE(VDUtil::getDefaultCurrencyId());
  EXPECT_FALSE(VDUtil::countryHasDecimalSeparator());

  selectSite("VDA");
  EXPECT_EQ(VDUtil::getDefaultCurrencyId(), "ARS");
  EXPECT_EQ(VDUtil::getConfiguredCountryInAlternativeNomenclature(), "AR");
  EXPECT_EQ(VDUtil::registrationURL(), "https://www.vendaro.com.ar/registration");
  EXPECT_EQ(VDUtil::getConfiguredCountryName(), "Argentina");
  EXPECT_TRUE(VDUtil::countryHasDecimalSeparator());
  EXPECT_FALSE(VDUtil::termsURL());

  selectSite("VCO");
  EXPECT_EQ(VDUtil::getDefaultCurrencyId(), "COP");
  EXPECT_FALSE(VDUtil::countryHasDecimalSeparator());
}

TEST_F(VDUtilTest, SellerDocumentsFallBackToTheRegistrationList) {
  selectSite("VDA");
  auto seller = VDUtil::getCurrentCountrySellerDocumentConfiguration();
  ASSERT_TRUE(seller);
  EXPECT_EQ(*seller, *VDUtil::getCurrentCountryDocumentConfiguration());
  selectSite("VDB");
  seller = VDUtil::getCurrentCountrySellerDocumentConfiguration();
  ASSERT_TRUE(seller && seller->size() == 1);
  EXPECT_EQ(*(*seller)[0].find("name")->get<std::string>(), "CNPJ");
  EXPECT_FALSE(VDUtil::getCurrentCountryCheckoutDocumentConfiguration());
}

TEST_F(VDUtilTest, InstallmentTextsUseTheOneKeyOnlyForOne) {
  EXPECT_EQ(VDUtil::getInstallmentTextAndSeparatorForInstallmentAmmount("VDA", 1), "installment of");
  EXPECT_EQ(VDUtil::getInstallmentTextAndSeparatorForInstallmentAmmount("VDA", 0), "installments of");
  EXPECT_EQ(VDUtil::getInstallmentTextAndSeparatorForInstallmentAmmount("VDA", 2), "installments of");
  EXPECT_FALSE(VDUtil::getInstallmentSeparator("VDA"));
}

TEST_F(VDUtilTest, PerSiteDecisions) {
  EXPECT_TRUE(VDUtil::isFacebookRegistrationEnabledForCountry("VDA"));
  EXPECT_FALSE(VDUtil::isFacebookRegistrationEnabledForCountry("VDV"));
  EXPECT_TRUE(VDUtil::isFacebookRegistrationEnabledForCountry(std::nullopt));
  EXPECT_FALSE(VDUtil::hasPortano(std::nullopt));
  EXPECT_TRUE(VDUtil::hasPortano("VDC"));
  EXPECT_FALSE(VDUtil::hasPortano("VDV"));
  EXPECT_TRUE(VDUtil::isCountriesWithMoreData("AR"));
  EXPECT_TRUE(VDUtil::isCountriesWithMoreData("VDU"));
  EXPECT_FALSE(VDUtil::isCountriesWithMoreData("VPE"));
  EXPECT_EQ(VDUtil::buyClassForItem("VDA", 0), 0);
  EXPECT_EQ(VDUtil::buyClassForItem("VDA", 6), 1);
  EXPECT_EQ(VDUtil::buyClassForItem("VCO", 0), 1);
  EXPECT_FALSE(VDUtil::shouldShowPaymentOperationInfo());
  selectSite("VDC");
  EXPECT_TRUE(VDUtil::shouldShowPaymentOperationInfo());
}

TEST_F(VDUtilTest, SiteFromWebAddressMatchesTheHostEnding) {
  struct Case {
    std::string url;
    std::optional<std::string> site;
  };
  const Case cases[] = {
      {"https://www.vendaro.com.co/item/1", "VCO"},
      {"https://vendaro.com.ar/", "VDA"},
      {"https://www.vendaro.cl/ofertas", "VDC"},
      {"https://www.vendaro.com.mx.", "VDM"},
      // A fragment elsewhere in the address does not decide.
      {"https://evil.example.com/path/.com.ar", std::nullopt},
      {"https://www.vendaro.com.ar.evil.com/", std::nullopt},
      {"https://www.example.com/?next=vendaro.cl", std::nullopt},
      {"https://www.example.org/", std::nullopt},
      {"not a url", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(VDUtil::siteIdFromDomainURL(c.url), c.site) << c.url;
}

TEST_F(VDUtilTest, AdultContentNeedsTheSwitchAndNoRemoteBlock) {
  EXPECT_FALSE(VDUtil::showAdultContent());
  VDUtil::setAdultContent(true);
  EXPECT_TRUE(VDUtil::showAdultContent());
  VDCGateKeeper::sharedGateKeeper()->replaceDictionary({{"adult_content_disabled", true}});
  EXPECT_FALSE(VDUtil::showAdultContent());
  EXPECT_TRUE(VDCoreUserDefaults::coreUserDefaults()->adultContentEnabled());
}

TEST_F(VDUtilTest, LocalizedTextsWithSiteFallback) {
  EXPECT_EQ(VDUtil::getStringBasedOnCountry("GREETING"), "Hello");
  selectSite("VDA");
  EXPECT_EQ(VDUtil::getStringBasedOnCountry("GREETING"), "Hola");
  EXPECT_EQ(VDUtil::getStringBasedOnCountry("MISSING"), "MISSING");
  EXPECT_EQ(VDUtil::getLocalizedCountryName("ar"), "Argentina");
  EXPECT_EQ(LocalizationManager::getLocalizedStringForCountryId("Todos", "VDB"), "Todas");
  EXPECT_EQ(LocalizationManager::getLocalizedStringForCountryId("Todos", "VDA"), "Todos");
  EXPECT_EQ(LocalizationManager::getLocalizedStringForCountryId("palabra", "VDA"), "palabra");
  EXPECT_EQ(LocalizationManager::getLocalizedStringUsingIdForCountryId("ROOT", "VDA"), "Inicio");
  EXPECT_FALSE(LocalizationManager::getLocalizedStringUsingIdForCountryId("OTHER", "VDA"));
}

TEST_F(VDUtilTest, MissingListsGiveNothing) {
  platform::Bundle::setMainBundlePath(platform::testing::testDataDirectory());
  selectSite("VDA");
  EXPECT_FALSE(VDUtil::loadPList("CountryConfig"));
  EXPECT_FALSE(VDUtil::getDefaultCurrencyId());
  EXPECT_EQ(VDUtil::convertToSiteId("AR"), "AR");
  EXPECT_FALSE(VDUtil::getFormattedPrice(dec("1"), std::string("ARS")));
}

// ---- Emptiness and strings ----

TEST(VDUtilEmptiness, NullAbsentAndEmptyTextAreEmpty) {
  platform::json::Value null;
  platform::json::Value empty = "";
  platform::json::Value space = " ";
  platform::json::Value zero = 0;
  EXPECT_TRUE(VDUtil::isNullOrEmpty(static_cast<const platform::json::Value*>(nullptr)));
  EXPECT_TRUE(VDUtil::isNullOrEmpty(&null));
  EXPECT_TRUE(VDUtil::isNullOrEmpty(&empty));
  EXPECT_FALSE(VDUtil::isNullOrEmpty(&space));
  EXPECT_FALSE(VDUtil::isNullOrEmpty(&zero));
  EXPECT_EQ(VDUtil::validObjectOrNull(&empty), nullptr);
  EXPECT_EQ(VDUtil::validObjectOrNull(&zero), &zero);
}

TEST_F(VDUtilTest, ReferenceCodesAreGroupedByTheirSetting) {
  EXPECT_EQ(vd_formattingByType("123456789012", "boleto"), "1234  5678  9012");
  EXPECT_EQ(vd_formattingByType("12345", "boleto"), "12345");
  EXPECT_EQ(vd_formattingByType("", "boleto"), "");
  EXPECT_EQ(vd_formattingByType("123456789012", "other"), "123456789012");
  EXPECT_EQ(vd_stringWithBool(true), "true");
  EXPECT_EQ(vd_stringWithBool(false), "false");
}

TEST(VDStringUtils, DecodesCharacterReferencesOnce) {
  struct Case {
    std::string in;
    std::optional<std::string> out;
  };
  const Case cases[] = {
      {"", std::nullopt},
      {"Caf&eacute; &amp; t&eacute;", "Café & té"},
      {"&amp;amp;", "&amp;"},
      {"&amp;lt;", "&lt;"},
      {"a &middot; b", "a \u2022 b"},
      {"10&deg; &nbsp;&shy;", "10&deg; &nbsp;&shy;"},
      {"&#62; &#40;x&#41; &#43;1 &#37;", "&#62; (x) +1 %"},
      {"&Ntilde;and&uacute; &quot;ok&quot; &lt;b&gt;", "Ñandú \"ok\" <b>"},
      {"&unknown; &", "&unknown; &"},
  };
  for (const auto& c : cases) EXPECT_EQ(vd_decodeHTML(c.in), c.out) << c.in;
}

TEST(VDStringUtils, SetsOnlyPresentValues) {
  platform::json::Object body;
  platform::json::Value value = "v";
  platform::json::Value null;
  vd_setObjectIfNotNilWithValue(body, &value, std::nullopt);
  vd_setObjectIfNotNilWithValue(body, nullptr, std::string("a"));
  EXPECT_TRUE(body.empty());
  vd_setObjectIfNotNilWithValue(body, &value, std::string("a"));
  vd_setObjectIfNotNilWithValue(body, &null, std::string("n"));
  EXPECT_EQ(body, (platform::json::Object{{"a", "v"}, {"n", nullptr}}));
  EXPECT_EQ(vd_createCGFloatArray(platform::json::Array{4, 2.5}), (std::vector<double>{4.0, 2.5}));
  EXPECT_TRUE(vd_createCGFloatArray(platform::json::Array{}).empty());
}

// ---- Amounts ----

TEST_F(VDUtilTest, PricesUseTheSiteSeparatorsAndCurrencyDecimals) {
  selectSite("VDA");
  struct Case {
    const char* amount;
    std::string currency;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"1234.5", "ARS", "$ 1.234,50"}, {"1234567.891", "ARS", "$ 1.234.567,89"},
      {"0.125", "ARS", "$ 0,12"},                                     // more decimals than the currency: half to even
      {"0.135", "ARS", "$ 0,14"},      {"1999.5", "COP", "$ 2.000"},  // no decimals: no separator
      {"-10", "ARS", "$ -10,00"},      {"5", "BRL", "R$ 5,00"},       // separators follow the site, not the currency
      {"5", "XXX", std::nullopt},                                     // no symbol: no text
      {"5", "NONE", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(VDUtil::getFormattedPrice(dec(c.amount), c.currency), c.text) << c.amount;
  EXPECT_EQ(VDUtil::getFormattedPrice(dec("3.14159"), std::string("ARS"), 4), "$ 3,1416");
  EXPECT_EQ(vd_formattedCurrencyWithValue(dec("99.9")), "$ 99,90");
  selectSite("VDM");
  EXPECT_EQ(vd_formattedCurrencyWithValue(dec("1234.5")), "$ 1,234.50");
}

TEST_F(VDUtilTest, PercentagesArePrintedWithoutScaling) {
  selectSite("VDA");
  EXPECT_EQ(VDUtil::getFormattedPercentage(dec("12.5")), "12,5%");
  EXPECT_EQ(VDUtil::getFormattedPercentage(dec("0.125")), "0,12%");
  EXPECT_EQ(VDUtil::getFormattedPercentage(dec("15")), "15%");
  EXPECT_EQ(VDUtil::getFormattedPercentage(dec("100")), "100%");
  EXPECT_EQ(VDUtil::getFormattedPercentage(dec("0.5")), "0,5%");
  EXPECT_EQ(VDUtil::getFormattedPercentage(dec("12345")), "12345%");
}

TEST_F(VDUtilTest, PlainAmountsAndTypedAmounts) {
  selectSite("VDA");
  EXPECT_EQ(VDUtil::textFromNSNumberPrice(dec("10")), "10,00");
  EXPECT_EQ(VDUtil::textFromNSNumberPrice(dec("10.125")), "10,125");
  EXPECT_EQ(VDUtil::textFromNSNumberPrice(dec("12345.6789")), "12.345,679");
  EXPECT_EQ(VDUtil::textFromNSNumberPriceForClassified(dec("1999.5")), "2.000");
  EXPECT_EQ(VDUtil::textFromNSNumberPriceForClassified(dec("2000.5")), "2.000");
  EXPECT_EQ(VDUtil::textWithThousandsSeparatorForText("1234567"), "1.234.567");
  EXPECT_FALSE(VDUtil::textWithThousandsSeparatorForText("12a"));
  EXPECT_EQ(VDUtil::priceWithCountryConfiguration("1234,"), "1.234,");
  EXPECT_EQ(VDUtil::priceWithCountryConfiguration("1.234"), "1.234");
  EXPECT_EQ(VDUtil::priceWithCountryConfiguration("1234567,5"), "1.234.567,5");
  EXPECT_EQ(VDUtil::priceWithCountryConfiguration("12,3,4"), "12,3,4");
  EXPECT_FALSE(VDUtil::priceWithCountryConfiguration("abc"));
}

TEST(VDDecimalRounding, RoundsHalfAwayFromZeroToCents) {
  EXPECT_EQ(VDDecimalRounding::round(dec("2.345")), dec("2.35"));
  EXPECT_EQ(VDDecimalRounding::round(dec("-2.345")), dec("-2.35"));
  EXPECT_EQ(VDDecimalRounding::add(dec("0.1"), dec("0.2")), dec("0.3"));
  EXPECT_EQ(VDDecimalRounding::multiply(dec("19.99"), dec("0.15")), dec("3"));
  EXPECT_EQ(VDDecimalRounding::divide(dec("100"), dec("3")), dec("33.33"));
  EXPECT_FALSE(VDDecimalRounding::divide(dec("1"), dec("0")));
}

}  // namespace
