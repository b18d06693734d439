#include <gtest/gtest.h>

#include "Foundation/Bundles/Bundle.h"
#include "KeltoSDK/LibraryComponents/GA/VDSiteConfigManager.h"
#include "KeltoSDK/LibraryComponents/NSBundle/VDLocalizableOld.h"
#include "KeltoSDK/LibraryComponents/OnDemandResources/VDSDKLocaleProvider.h"
#include "KeltoSDK/LibraryComponents/SiteInternationalization/VDSiteInternationalization.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Testing/Fixture.h"
#include "VDCommons/Extensions/VDBundleExtensions.h"

namespace {

class SiteInternationalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Bundle::setMainBundlePath(platform::testing::fixturePath("SiteInternationalization"));
    VDSiteInternationalization::initializeWithDatasource(VDCoreUserDefaults::coreUserDefaults());
  }
  void selectSite(const std::string& site) { VDCoreUserDefaults::coreUserDefaults()->setSiteId(site); }
  static auto intl() { return VDSiteInternationalization::sharedSiteInternationalization(); }
};

}  // namespace

TEST_F(SiteInternationalizationTest, LanguageFollowsTheCurrentSite) {
  EXPECT_EQ(intl()->getLanguageBasedOnSite(), std::nullopt);
  selectSite("VDB");
  EXPECT_EQ(intl()->getLanguageBasedOnSite(), "pt-BR");
  selectSite("VDM");
  EXPECT_EQ(intl()->getLanguageBasedOnSite(), "es-MX");
  EXPECT_EQ(VDSDKLocaleProvider::provider()->currentLocale(), "es_MX");

  VDSiteInternationalization::initializeWithDatasource(nullptr);
  EXPECT_EQ(intl()->getLanguageBasedOnSite(), std::nullopt);
}

TEST_F(SiteInternationalizationTest, SectionFollowsTheDeviceLanguageNotTheSite) {
  selectSite("VDA");
  platform::Bundle::setPreferredLanguages({"pt-BR", "es"});
  EXPECT_EQ(intl()->getStringForKey("GREETING"), "Olá da Argentina");
  platform::Bundle::setPreferredLanguages({"es-AR"});
  EXPECT_EQ(intl()->getStringForKey("GREETING"), "Hola desde Argentina");
  EXPECT_EQ(intl()->getStringForKeyForPlistNameInBundle("GREETING", "Other", platform::Bundle::main()),
            "Hola desde otra lista");
}

TEST_F(SiteInternationalizationTest, MissingTextsFallBackToTheStringTable) {
  platform::Bundle::setPreferredLanguages({"en"});
  // No site: no composite key can match.
  EXPECT_EQ(intl()->getStringForKey("GREETING"), "Hello");
  selectSite("VDU");
  EXPECT_EQ(intl()->getStringForKey("GREETING"), "Hello");
  EXPECT_EQ(intl()->getStringForKey("NOWHERE"), "NOWHERE");
  EXPECT_EQ(intl()->getStringForKeyForPlistNameInBundleFromLocalizableTableName("FAREWELL", "MissingList",
                                                                                platform::Bundle::main(), "Screens"),
            "Bye from the table");
  EXPECT_EQ(intl()->getStringForKeyFromDictionary("FAREWELL", {}), "Bye");
}

TEST_F(SiteInternationalizationTest, LocalizableBundleOpensTheSiteLanguageFolderWhenThereIsOne) {
  selectSite("VDA");
  VDLocalizableOld::setLanguage();
  EXPECT_EQ(vd_language(), "es-AR");

  auto texts = VDLocalizableOld::vd_localizableBundleWithName("Texts");
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->bundlePath().filename(), "es.lproj");
  auto plain = VDLocalizableOld::vd_localizableBundleWithName("Plain");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->bundlePath().filename(), "Plain.bundle");
  EXPECT_EQ(VDLocalizableOld::vd_localizableBundleWithName("Missing"), nullptr);

  selectSite("VDB");  // "pt": Texts.bundle has no pt.lproj
  EXPECT_EQ(VDLocalizableOld::vd_localizableBundleWithName("Texts")->bundlePath().filename(), "Texts.bundle");
}

TEST(SiteConfigManager, DefaultsAndOverrides) {
  auto manager = VDSiteConfigManager::sharedInstance();
  EXPECT_EQ(manager, VDSiteConfigManager::sharedInstance());
  EXPECT_EQ(manager->trackingKeys().size(), 21u);
  auto config = manager->siteConfigForSiteId("VDA");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->trackingKey(), manager->trackingKeys().at("VDA"));
  EXPECT_EQ(config->sampleRate(), 100.0);
  EXPECT_EQ(config->eventTracking(), false);
  EXPECT_EQ(config->serverSideTracking(), false);

  manager->setSampleRateForSiteId(25.0, "VDA");
  manager->setEventTrackingForSiteId(true, "VDA");
  manager->setServerSideTrackingForSiteId(std::nullopt, "VDA");
  EXPECT_EQ(config->sampleRate(), 25.0);
  EXPECT_EQ(config->eventTracking(), true);
  EXPECT_EQ(config->serverSideTracking(), std::nullopt);

  // A site the list does not have stays without configuration.
  manager->setSampleRateForSiteId(5.0, "XXX");
  EXPECT_EQ(manager->siteConfigForSiteId("XXX"), nullptr);
}
