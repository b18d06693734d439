#include <gtest/gtest.h>

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Files/Files.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Testing/Fixture.h"
#include "VDNotifications/Devices/VDDeviceTokenManager.h"
#include "Vendaro/Shell/FlagHelper.h"

namespace {

void waitForSaves() {
  FlagHelper::queueForSaving()->barrierSync([] {});
}

TEST(ShellFlagHelper, FirstLaunchWithoutAFileGivesTheDefaultFlags) {
  ASSERT_FALSE(platform::files::exists(FlagHelper::path()));
  auto flags = FlagHelper::sharedFlagHelper();
  EXPECT_EQ(flags->firstOpenFlags().size(), 4u);
  for (auto& key : {kMustLogout, kMustPutToken, kSecondTimeOpenedApp, kThirdTimeOpenedApp}) {
    ASSERT_TRUE(flags->firstOpenFlags().contains(key)) << key;
    EXPECT_FALSE(flags->firstOpenFlag(key)) << key;
  }
  ASSERT_EQ(flags->changeVersionFlags().size(), 1u);
  EXPECT_TRUE(FlagHelper::boolFlag(flags->changeVersionFlags(), kMustMergeNotifications));
  EXPECT_EQ(FlagHelper::path().filename(), "first_init.dat");
  EXPECT_EQ(FlagHelper::path().parent_path(), platform::files::documentsDirectory());
}

TEST(ShellFlagHelper, SavedFlagsComeBackAsTheyWereAtTheSave) {
  auto flags = FlagHelper::sharedFlagHelper();
  flags->setFirstOpenFlag(kSecondTimeOpenedApp, true);
  flags->changeVersionFlags()[kFirstOpenAppForThisVersion] = false;
  flags->save();
  flags->setFirstOpenFlag(kThirdTimeOpenedApp, true);  // after the copy was taken: not in this file
  waitForSaves();

  auto loaded = FlagHelper::getFlagHelper();
  EXPECT_TRUE(loaded->firstOpenFlag(kSecondTimeOpenedApp));
  EXPECT_FALSE(loaded->firstOpenFlag(kThirdTimeOpenedApp));
  EXPECT_TRUE(loaded->changeVersionFlags().contains(kFirstOpenAppForThisVersion));
}

// An archive whose per-version set sits under another version's key: the first-open flags come back, the
// per-version set is new.
class VersionedFlags : public platform::Object, public platform::Coding {
  VD_OBJECT(FlagHelper)

 public:
  void encodeWithCoder(platform::KeyedArchiver& coder) const override {
    coder.encodeDictionary("firstOpenFlags", {{kSecondTimeOpenedApp, true}, {kMustLogout, false}});
    coder.encodeDictionary("Version0.0.1", {{kFirstOpenAppForThisVersion, true}});
  }
  bool initWithCoder(platform::KeyedUnarchiver&) override { return false; }
};

TEST(ShellFlagHelper, AFileOfAnotherVersionKeepsFirstOpenFlagsOnly) {
  ASSERT_TRUE(platform::KeyedArchiver::archiveToFile(FlagHelper::path(), std::make_shared<VersionedFlags>()));
  auto loaded = FlagHelper::getFlagHelper();
  EXPECT_TRUE(loaded->firstOpenFlag(kSecondTimeOpenedApp));
  EXPECT_EQ(loaded->firstOpenFlags().size(), 2u);
  ASSERT_EQ(loaded->changeVersionFlags().size(), 1u);
  EXPECT_TRUE(FlagHelper::boolFlag(loaded->changeVersionFlags(), kMustMergeNotifications));
}

TEST(ShellFlagHelper, AFileThatCannotBeDecodedGivesANewSet) {
  ASSERT_TRUE(platform::files::writeAtomically(FlagHelper::path(), "not an archive"));
  auto flags = FlagHelper::getFlagHelper();
  ASSERT_TRUE(flags);
  EXPECT_EQ(flags->firstOpenFlags().size(), 4u);
  EXPECT_TRUE(FlagHelper::boolFlag(flags->changeVersionFlags(), kMustMergeNotifications));
}

TEST(ShellFlagHelper, AskPermissionFlagIsRecordedOnceThenCleared) {
  auto flags = FlagHelper::sharedFlagHelper();
  auto defaults = VDCoreUserDefaults::coreUserDefaults();
  flags->configureFlagAskPermission();
  EXPECT_FALSE(defaults->hasAskedOSPermissionForNotifications());

  flags->setFirstOpenFlag(kIsFirstInitialization, true);
  flags->configureFlagAskPermission();
  EXPECT_TRUE(defaults->hasAskedOSPermissionForNotifications());
  EXPECT_FALSE(flags->firstOpenFlag(kIsFirstInitialization));
}

TEST(ShellFlagHelper, LogoutHandOverDropsItsKeysAndRunsOnce) {
  auto flags = FlagHelper::sharedFlagHelper();
  flags->setFirstOpenFlag(kMustLogout, true);
  flags->firstOpenFlags()[kUserIdForLogout] = "42";
  flags->firstOpenFlags()[kDeviceTokenForLogout] = "abcdef";
  flags->configureTokenToDeviceManager();
  EXPECT_FALSE(flags->firstOpenFlag(kMustLogout));
  EXPECT_FALSE(flags->firstOpenFlags().contains(kUserIdForLogout));
  EXPECT_FALSE(flags->firstOpenFlags().contains(kDeviceTokenForLogout));
  auto before = flags->firstOpenFlags();
  flags->configureTokenToDeviceManager();
  EXPECT_EQ(flags->firstOpenFlags(), before);

  // One delete task for that token and user (the snapshot waits for the manager's queue).
  auto tasks = VDDeviceTokenManager::sharedInstance()->tasksSnapshot();
  ASSERT_EQ(tasks.size(), 1u);
  const auto& record = tasks[0].record;
  ASSERT_TRUE(record.contains("device_token") && record.contains("user_id"));
  EXPECT_EQ(record.at("device_token"), platform::PropertyValue("abcdef"));
  EXPECT_EQ(record.at("user_id"), platform::PropertyValue("42"));
}

TEST(ShellFlagHelper, TwoSavesInARowBothWriteTheLatterLast) {
  auto flags = FlagHelper::sharedFlagHelper();
  flags->setFirstOpenFlag(kSecondTimeOpenedApp, true);
  flags->save();
  flags->setFirstOpenFlag(kThirdTimeOpenedApp, true);
  flags->save();
  waitForSaves();
  auto loaded = FlagHelper::getFlagHelper();
  EXPECT_TRUE(loaded->firstOpenFlag(kSecondTimeOpenedApp));
  EXPECT_TRUE(loaded->firstOpenFlag(kThirdTimeOpenedApp));
}

TEST(ShellFlagHelper, SharedInstanceCanBeReplaced) {
  auto mine = std::make_shared<FlagHelper>();
  FlagHelper::setSharedFlagHelper(mine);
  EXPECT_EQ(FlagHelper::sharedFlagHelper(), mine);
}

}  // namespace
