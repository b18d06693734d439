#include <gtest/gtest.h>

#include "Foundation/Files/Files.h"
#include "Foundation/Threads/MainLoop.h"
#include "Testing/Fixture.h"
#include "VDPMS/Campaign/VDPMSManager.h"

namespace {

using platform::json::Value;
using platform::testing::kStartDate;

constexpr double kDay = 86400;

class CampaignStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { manager = VDPMSManager::sharedInstance(); }
  void TearDown() override { drain(manager); }

  // Waits for the manager's background file work.
  static void drain(const platform::Ref<VDPMSManager>& m) {
    m->pmsQueue()->sync([] {});
  }
  static void moveClock(double seconds) { platform::Clock::setVirtualNow(platform::dateByAdding(kStartDate, seconds)); }
  static platform::Ref<platform::Bundle> providersFixture() {
    return platform::Bundle::atPath(platform::testing::fixturePath("Providers"));
  }

  platform::Ref<VDPMSManager> manager;
};

TEST_F(CampaignStoreTest, ToolIdMustBeOneDecimalIntegerWithoutLeadingZero) {
  struct Case {
    std::optional<std::string> toolId;
    bool valid;
  };
  for (const auto& c : {Case{"12345", true}, Case{"0", true}, Case{" 42 ", true}, Case{"-7", true}, Case{"0123", false},
                        Case{"12a", false}, Case{"1 2", false}, Case{"", false}, Case{std::nullopt, false},
                        Case{"+", false}, Case{"12.5", false}}) {
    EXPECT_EQ(VDPMSManager::isValidToolId(c.toolId), c.valid) << c.toolId.value_or("(nil)");
  }
}

TEST_F(CampaignStoreTest, TimeToLiveSetsTheExpiryUpToThirtyDays) {
  struct Case {
    std::optional<Value> ttl;
    double seconds;
  };
  const double month = 2592000;
  for (const auto& c :
       {Case{Value(86400), kDay}, Case{Value("86400"), kDay}, Case{Value(" 3600abc"), 3600}, Case{Value(7200.9), 7200},
        Case{Value(0), month}, Case{Value(-5), month}, Case{std::nullopt, month}, Case{Value("abc"), month},
        Case{Value(99999999), month}, Case{Value("99999999999999999999999"), month}}) {
    auto campaign =
        manager->saveCampaignWithToolIdAndQueryAndTypeAndProviderAndTtl("1", std::nullopt, 0, nullptr, c.ttl);
    ASSERT_TRUE(campaign);
    EXPECT_EQ(platform::timeIntervalBetween(kStartDate, campaign->expireDate()), c.seconds)
        << (c.ttl ? platform::json::stringify(*c.ttl) : "(nil)");
  }
}

TEST_F(CampaignStoreTest, InvalidToolIdChangesNothing) {
  auto first = manager->saveCampaignWithToolIdAndQueryAndTypeAndProviderAndTtl("77", "lamp", 1, nullptr, std::nullopt);
  ASSERT_TRUE(first);
  EXPECT_EQ(manager->saveCampaignWithToolIdAndQueryAndTypeAndProviderAndTtl("077", "x", 2, nullptr, std::nullopt),
            nullptr);
  EXPECT_EQ(manager->currentPMS(), first);
  drain(manager);
  auto restored = std::make_shared<VDPMSManager>();
  restored->initialize();
  drain(restored);
  ASSERT_TRUE(restored->currentPMS());
  EXPECT_EQ(restored->currentPMS()->toolId(), "77");
}

TEST_F(CampaignStoreTest, ExpiredCampaignStaysUntilAWholeDayHasPassedThenLeavesMemoryAndFile) {
  ASSERT_TRUE(
      manager->saveCampaignWithToolIdAndQueryAndTypeAndProviderAndTtl("5", std::nullopt, 0, nullptr, Value(3600)));
  drain(manager);
  ASSERT_TRUE(platform::files::exists(manager->path()));

  moveClock(3600 + 23 * 3600);
  EXPECT_TRUE(manager->currentPMS());
  moveClock(3600 + kDay);
  EXPECT_EQ(manager->currentPMS(), nullptr);
  drain(manager);
  EXPECT_FALSE(platform::files::exists(manager->path()));
}

TEST_F(CampaignStoreTest, SavedCampaignIsRestoredByTheNextLaunch) {
  auto providerType = std::make_shared<VDPMSProviderType>("linkhub", "lh_id");
  auto saved = manager->saveCampaignWithToolIdAndQueryAndTypeAndProviderAndTtl(
      "12345", "red lamp", 2, std::make_shared<VDPMSProvider>("abc", providerType), Value("86400"));
  ASSERT_TRUE(saved);
  drain(manager);
  EXPECT_EQ(manager->path(), platform::files::documentsDirectory() / "vd_pms_data.dat");

  auto next = std::make_shared<VDPMSManager>();
  next->initialize();
  drain(next);
  auto restored = next->currentPMS();
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->toolId(), "12345");
  EXPECT_EQ(restored->query(), "red lamp");
  EXPECT_EQ(restored->type(), 2);
  EXPECT_EQ(restored->expireDate(), saved->expireDate());
  ASSERT_TRUE(restored->thirdPartyProvider());
  EXPECT_EQ(restored->thirdPartyProvider()->identifier(), "abc");
  ASSERT_TRUE(restored->thirdPartyProvider()->type());
  EXPECT_EQ(restored->thirdPartyProvider()->type()->name(), "linkhub");
  EXPECT_EQ(restored->thirdPartyProvider()->type()->urlParameterName(), "lh_id");
}

TEST_F(CampaignStoreTest, DamagedFileLeavesNoCampaign) {
  for (std::string bytes : {std::string("not an archive"), std::string("bplist00\x01\x02", 10)}) {
    ASSERT_TRUE(platform::files::writeAtomically(manager->path(), bytes));
    auto launched = std::make_shared<VDPMSManager>();
    launched->initialize();
    drain(launched);
    EXPECT_EQ(launched->currentPMS(), nullptr);
  }
}

TEST_F(CampaignStoreTest, CampaignSavedDuringTheLaunchLoadIsNotReplacedByTheFile) {
  ASSERT_TRUE(manager->saveCampaignWithToolIdAndQueryAndTypeAndProviderAndTtl("1", "old", 0, nullptr, std::nullopt));
  drain(manager);

  auto launched = std::make_shared<VDPMSManager>();
  launched->initialize();
  ASSERT_TRUE(launched->saveCampaignWithToolIdAndQueryAndTypeAndProviderAndTtl("2", "new", 1, nullptr, std::nullopt));
  drain(launched);
  ASSERT_TRUE(launched->currentPMS());
  EXPECT_EQ(launched->currentPMS()->toolId(), "2");

  auto again = std::make_shared<VDPMSManager>();
  again->initialize();
  drain(again);
  ASSERT_TRUE(again->currentPMS());
  EXPECT_EQ(again->currentPMS()->toolId(), "2");
}

TEST_F(CampaignStoreTest, LastListedProviderInTheLinkWins) {
  platform::json::Object both{{"tool", "1"}, {"lh_id", "A1"}, {"af_ref", 99}};
  EXPECT_EQ(manager->getAffiliateProviderFromDictionary(both), nullptr) << "before the providers are loaded";

  manager->setProvidersBundle(providersFixture());
  manager->initialize();
  drain(manager);
  auto providers = manager->campaignProviders();
  ASSERT_TRUE(providers);
  ASSERT_EQ(providers->size(), 2u) << "an entry without a parameter name is left out";

  auto provider = manager->getAffiliateProviderFromDictionary(both);
  ASSERT_TRUE(provider);
  EXPECT_EQ(provider->type()->name(), "afiliados");
  EXPECT_EQ(provider->identifier(), "99");
  auto one = manager->getAffiliateProviderFromDictionary({{"lh_id", "A1"}, {"af_ref", nullptr}});
  ASSERT_TRUE(one);
  EXPECT_EQ(one->type()->name(), "linkhub");
  EXPECT_EQ(manager->getAffiliateProviderFromDictionary({{"word", "lamp"}}), nullptr);
}

TEST_F(CampaignStoreTest, MissingProvidersFileMeansNoProviders) {
  manager->setProvidersBundle(platform::Bundle::atPath(platform::testing::testDataDirectory()));
  manager->initialize();
  drain(manager);
  EXPECT_EQ(manager->campaignProviders(), std::nullopt);
  EXPECT_EQ(manager->getAffiliateProviderFromDictionary({{"lh_id", "A1"}}), nullptr);
}

}  // namespace
