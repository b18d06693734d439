#include <gtest/gtest.h>

#include "KeltoSDK/LibraryComponents/Country/VDCountryService.h"
#include "KeltoSDK/LibraryComponents/Currency/VDCurrencyService.h"
#include "Testing/Fixture.h"

namespace {
auto countries() { return VDCountryService::sharedServiceInstance(); }
}  // namespace

TEST(CountryService, EverySiteHasACompleteCountry) {
  for (const char* site : {"VDA", "VDB", "VCO", "VCR", "VEC", "VDC", "VDM", "VDU", "VDV", "VPA", "VPE",
                           "VPT", "VRD", "VBO", "VGT", "VPY", "VHN", "VNI", "VSV", "VPR", "VCU"}) {
    auto country = countries()->getCountryBySiteId(std::string(site));
    ASSERT_TRUE(country) << site;
    EXPECT_TRUE(country->countryId() && country->siteDomainSuffix() && country->decimalSeparator() &&
                country->thousandsSeparator() && country->geoInformation())
        << site;
    ASSERT_TRUE(country->locale()) << site;
    EXPECT_EQ(country->locale()->find('-'), 2u) << site;
    auto currency = VDCurrencyService::sharedServiceInstance()->getCurrencyWithId(country->defaultCurrencyId());
    EXPECT_TRUE(currency->symbol() && currency->decimalPlaces()) << site;
  }
  auto argentina = countries()->getCountryBySiteId(std::string("VDA"));
  EXPECT_EQ(argentina->countryId(), "AR");
  EXPECT_EQ(argentina->locale(), "es-AR");
  EXPECT_TRUE(argentina->isKbEnabled());
}

TEST(CountryService, LookUpsAreCachedButMissesAreNot) {
  auto first = countries()->getCountryBySiteId(std::string("VDB"));
  EXPECT_EQ(first, countries()->getCountryBySiteId(std::string("VDB")));
  EXPECT_EQ(countries()->getCountryBySiteId(std::string("XXX")), nullptr);
  EXPECT_EQ(countries()->getCountryBySiteId(std::nullopt), nullptr);
}

TEST(CountryService, MissingKeysLeaveFieldsUnset) {
  auto country = VDCountry::initWithDictionary({{"countryId", "AR"}, {"kb_enabled", "no"}, {"locale", 12}});
  EXPECT_EQ(country->countryId(), "AR");
  EXPECT_EQ(country->locale(), std::nullopt);
  EXPECT_EQ(country->siteDomainSuffix(), std::nullopt);
  EXPECT_FALSE(country->isKbEnabled());
  EXPECT_FALSE(country->geoInformation());
}

TEST(CountryService, ConvertToSiteId) {
  EXPECT_EQ(countries()->convertToSiteId("VDA"), "VDA");
  EXPECT_EQ(countries()->convertToSiteId("BR"), "VDB");
  EXPECT_EQ(countries()->convertToSiteId("MX"), "VDM");
  EXPECT_EQ(countries()->convertToSiteId("ZZ"), "ZZ");
  EXPECT_EQ(countries()->convertToSiteId("vda"), "vda");
}

TEST(CountryService, IsVendaroSite) {
  struct Case {
    std::optional<std::string> url;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"https://www.vendaro.com.ar/item/1", true},
      {"https://vendaro.com.ar", true},
      {"https://item.vendaro.com.mx/VDM-1?x=1", true},
      {"HTTPS://WWW.VENDARO.COM.BR/", true},
      {"https://myvendaro.com.ar/", false},  // the letters of the suffix without the dot before them
      {"https://vendaro.com.ar.evil.com/", false},
      {"https://evil.com/?next=https://www.vendaro.com.ar", false},
      {"https://www.vendaro.com.ar@evil.com/", false},
      {"http://www.vendaro.com.ar/item/1", false},  // https only, as the authorisation check
      {"kelto://www.vendaro.com.ar/", false},
      {"not a url", false},
      {"", false},
      {std::nullopt, false},
  };
  for (const auto& c : cases) EXPECT_EQ(countries()->isVendaroSite(c.url), c.expected) << c.url.value_or("<nil>");
}

TEST(CurrencyService, KnownUnknownAndMissingIds) {
  auto service = VDCurrencyService::sharedServiceInstance();
  auto real = service->getCurrencyWithId(std::string("BRL"));
  EXPECT_EQ(real->symbol(), "R$");
  EXPECT_EQ(real->decimalPlaces(), 2);
  EXPECT_EQ(real, service->getCurrencyWithId(std::string("BRL")));

  auto unknown = service->getCurrencyWithId(std::string("XXX"));
  EXPECT_EQ(unknown->symbol(), std::nullopt);
  EXPECT_EQ(unknown->decimalPlaces(), std::nullopt);
  EXPECT_EQ(unknown, service->getCurrencyWithId(std::string("XXX")));  // the empty currency is cached too

  auto none = service->getCurrencyWithId(std::nullopt);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->symbol(), std::nullopt);
}
