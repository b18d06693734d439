#include <gtest/gtest.h>

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Archives/KeyedUnarchiver.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/Shipping/VDShippingConfiguration.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/Shipping/VDShippingDestination.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Testing/Fixture.h"

namespace {
auto shipping() { return VDShippingConfiguration::sharedInstance(); }
}  // namespace

TEST(ShippingConfiguration, SiteIdsAndCountryIdsGiveTheSameAnswers) {
  EXPECT_TRUE(shipping()->isPortanoAvailableForSite("VDA"));
  EXPECT_TRUE(shipping()->isPortanoAvailableForSite("AR"));
  EXPECT_FALSE(shipping()->isPortanoAvailableForSite("VCU"));
  EXPECT_FALSE(shipping()->isPortanoAvailableForSite("CU"));
  EXPECT_FALSE(shipping()->isPortanoAvailableForSite(std::nullopt));

  EXPECT_EQ(shipping()->portanoCalculatorTypeForSite("BR"), "zip_code");
  EXPECT_EQ(shipping()->portanoCalculatorTypeForSite("VCO"), "city");
  EXPECT_EQ(shipping()->zipcodeMaximumSizeForCountry("VDB"), 9u);
  EXPECT_EQ(shipping()->zipcodeMaximumSizeForCountry("VCU"), 0u);
  EXPECT_TRUE(shipping()->portanoCarrierNameForCountry("MX"));
  EXPECT_TRUE(shipping()->zipcodeValidationExpressionForCountry("VDA"));
  EXPECT_TRUE(shipping()->portanoCalculatorZipCodeUrlForSite("VDA"));
  EXPECT_EQ(shipping()->portanoCarrierNameForCountry("VCU"), std::nullopt);

  auto destination = shipping()->portanoDefaultDestinationForCountry("VDA");
  ASSERT_TRUE(destination);
  EXPECT_EQ(VDShippingDestination::initWithDictionary(*destination)->countryId(), "AR");
  EXPECT_TRUE(shipping()->configurationLoaded());
}

TEST(ShippingConfiguration, CurrentSiteLookUps) {
  EXPECT_FALSE(shipping()->isPortanoAvailableForCurrentSite());
  EXPECT_EQ(shipping()->portanoOptinTrialModeForCurrentCountry(), std::nullopt);
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDM");
  EXPECT_TRUE(shipping()->isPortanoAvailableForCurrentSite());
  EXPECT_EQ(shipping()->portanoOptinTrialModeForCurrentCountry(), platform::PropertyValue(true));
}

TEST(ShippingDestination, FromJsonRecord) {
  auto full = VDShippingDestination::initWithDictionary({{"country", {{"id", "BR"}, {"name", "Brasil"}}},
                                                         {"state", {{"id", "BR-SP"}, {"name", "São Paulo"}}},
                                                         {"city", {{"id", "C9"}, {"name", "Campinas"}}},
                                                         {"zip_code", "13010-000"}});
  EXPECT_EQ(full->countryName(), "Brasil");
  EXPECT_EQ(full->stateId(), "BR-SP");
  EXPECT_EQ(full->cityId(), "C9");
  EXPECT_EQ(full->zipCode(), "13010-000");

  // Wrong shapes leave their fields unset instead of failing.
  auto odd = VDShippingDestination::initWithDictionary(
      {{"country", "AR"}, {"state", {{"id", 3}}}, {"city", nullptr}, {"zip_code", 1414}});
  EXPECT_EQ(odd->countryId(), std::nullopt);
  EXPECT_EQ(odd->stateId(), std::nullopt);
  EXPECT_EQ(odd->cityId(), std::nullopt);
  EXPECT_EQ(odd->zipCode(), std::nullopt);
}

TEST(ShippingDestination, KeyFollowsTheCalculatorTypeOfItsSite) {
  auto destination = VDShippingDestination::initWithDictionary(
      {{"city", {{"id", "CITY1"}, {"name", "Bogotá"}}}, {"zip_code", "110111"}});
  // No country and no site: no calculator type.
  EXPECT_EQ(destination->destinationKeyType(), VDShippingDestinationKeyTypeNone);
  EXPECT_EQ(destination->destinationKey(), std::nullopt);
  EXPECT_EQ(destination->destinationKeyTypeName(), std::nullopt);

  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VCO");  // the selected site's type: city
  EXPECT_EQ(destination->destinationKeyType(), VDShippingDestinationKeyTypeCity);
  EXPECT_EQ(destination->destinationKey(), "CITY1");
  EXPECT_EQ(destination->destinationKeyTypeName(), "city_id");

  destination->setCountryId("AR");  // its own country wins: zip code
  EXPECT_EQ(destination->destinationKeyType(), VDShippingDestinationKeyTypeZipCode);
  EXPECT_EQ(destination->destinationKey(), "110111");
  EXPECT_EQ(destination->destinationKeyTypeName(), "zip_code");
}

TEST(ShippingDestination, ZipCodeOnlyArchiveRoundTrip) {
  auto destination = VDShippingDestination::initWithZipCode("1414");
  auto bytes = platform::KeyedArchiver::archivedData(destination);
  ASSERT_TRUE(bytes.ok());
  auto back = platform::KeyedUnarchiver::unarchiveObjectOfClass<VDShippingDestination>(*bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->zipCode(), "1414");
  for (const auto* field : {&back->countryId(), &back->countryName(), &back->stateId(), &back->stateName(),
                            &back->cityId(), &back->cityName()})
    EXPECT_EQ(*field, std::nullopt);
}

TEST(ShippingDestination, IsNullOrEmpty) {
  platform::json::Value null = nullptr, empty = "", space = " ", number = 0, object = platform::json::Object{};
  EXPECT_TRUE(VDShippingDestination::isNullOrEmpty(nullptr));
  EXPECT_TRUE(VDShippingDestination::isNullOrEmpty(&null));
  EXPECT_TRUE(VDShippingDestination::isNullOrEmpty(&empty));
  EXPECT_FALSE(VDShippingDestination::isNullOrEmpty(&space));
  EXPECT_FALSE(VDShippingDestination::isNullOrEmpty(&number));
  EXPECT_FALSE(VDShippingDestination::isNullOrEmpty(&object));
}
