#include <gtest/gtest.h>

#include "Foundation/Bundles/Bundle.h"
#include "Testing/Fixture.h"
#include "Vendaro/Configuration/VDApplicationConfiguration.h"

namespace {

// The address strategy the test fixture's "CountryConfig" names for "VDA".
class VDAddressStrategyTest : public platform::Object {
  VD_OBJECT(VDAddressStrategyTest)
};
VD_REGISTER_CLASS(VDAddressStrategyTest, Object);

struct LoadDelegate : VDApplicationConfigurationDelegate {
  int told = 0;
  void configurationLoadDidFinish() override { ++told; }
};

class ApplicationConfigurationTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Bundle::setMainBundlePath(platform::testing::fixturePath("MainBundle")); }
};

TEST_F(ApplicationConfigurationTest, LoadSignalIsGivenOnceToTheFirstDelegate) {
  auto configuration = VDApplicationConfiguration::sharedInstance();
  auto first = std::make_shared<LoadDelegate>();
  auto second = std::make_shared<LoadDelegate>();
  configuration->loadConfigurationIfNeededWithDelegate(first);
  configuration->loadConfigurationIfNeededWithDelegate(second);
  EXPECT_EQ(first->told, 1);
  EXPECT_EQ(second->told, 0);
  EXPECT_EQ(configuration->applicationConfigurationDelegate().lock(), second);
}

TEST_F(ApplicationConfigurationTest, LoadWithoutDelegateUsesUpTheSignal) {
  auto configuration = std::make_shared<VDApplicationConfiguration>();
  configuration->loadConfigurationIfNeeded();
  auto late = std::make_shared<LoadDelegate>();
  configuration->loadConfigurationIfNeededWithDelegate(late);
  EXPECT_TRUE(configuration->configurationLoaded());
  EXPECT_EQ(late->told, 0);
}

TEST_F(ApplicationConfigurationTest, AddressStrategyIsANewObjectPerCall) {
  auto configuration = VDApplicationConfiguration::sharedInstance();
  auto bySite = configuration->addressStrategyForCountry("VDA");
  auto byCode = configuration->addressStrategyForCountry("AR");
  ASSERT_TRUE(bySite && byCode);
  EXPECT_EQ(bySite->className(), "VDAddressStrategyTest");
  EXPECT_EQ(byCode->className(), "VDAddressStrategyTest");
  EXPECT_NE(bySite, byCode);
  EXPECT_FALSE(configuration->addressStrategyForCountry("VDB"));  // no class named
  EXPECT_FALSE(configuration->addressStrategyForCountry("ZZ"));
}

TEST_F(ApplicationConfigurationTest, ShippingAnswersComeFromTheCoreConfiguration) {
  auto configuration = VDApplicationConfiguration::sharedInstance();
  auto shipping = VDShippingConfiguration::sharedInstance();
  for (const char* site : {"VDA", "AR", "VPE", "ZZ"}) {
    EXPECT_EQ(configuration->isPortanoAvailableForSite(site), shipping->isPortanoAvailableForSite(site)) << site;
    EXPECT_EQ(configuration->zipcodeMaximumSizeForCountry(site), shipping->zipcodeMaximumSizeForCountry(site));
    EXPECT_EQ(configuration->portanoCalculatorTypeForSite(site), shipping->portanoCalculatorTypeForSite(site));
  }
  EXPECT_TRUE(configuration->isPortanoAvailableForSite("AR"));
  EXPECT_EQ(configuration->portanoCalculatorTypeForSite("VDA"), "zip_code");
}

}  // namespace
