// The event store (tracks in SQLite, the prompt status in the user defaults) and the rules store (the
// downloaded rule set archived, else the default resource).
#include <gtest/gtest.h>

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Alerts/AlertController.h"
#include "UI/Screens/ViewController.h"
#include "UI/Testing/UIDriver.h"
#include "VDAppRater/dao/rules/VDAppRatingRulesDAOFileSystem.h"
#include "VDAppRater/dao/status/VDAppRatingStatusDAO.h"

namespace {

using platform::Ref;

constexpr double kDay = 24 * 60 * 60;

platform::Date daysAgo(double days) { return platform::dateByAdding(platform::Clock::now(), -days * kDay); }

TEST(StatusStore, CountsTracksPerIdentifierAndPurgesUpToTheCutOff) {
  auto dao = std::make_shared<VDAppRatingStatusDAO>();
  auto track = dao->insertNewTrackWithIdentifierWithDate("A", std::nullopt);
  EXPECT_EQ(track->trackDateCreated, platform::Clock::now());
  (void)dao->insertNewTrackWithIdentifierWithDate("A", daysAgo(1));
  (void)dao->insertNewTrackWithIdentifierWithDate("B", daysAgo(90));
  (void)dao->insertNewTrackWithIdentifierWithDate("C", daysAgo(91));
  EXPECT_EQ(dao->getIdentifierCounters(), (VDAppRatingTrackCountMap{{"A", 2}, {"B", 1}, {"C", 1}}));

  dao->deleteTracksOlderThan(daysAgo(90));  // a track exactly at the cut-off goes too
  EXPECT_EQ(dao->getIdentifierCounters(), (VDAppRatingTrackCountMap{{"A", 2}}));
  auto all = dao->getAllTracks();
  ASSERT_TRUE(all);
  ASSERT_EQ(all->size(), 2u);
  EXPECT_TRUE(dao->deleteObject(all->front()));
  EXPECT_FALSE(dao->deleteObject(all->front()));
  EXPECT_EQ(dao->getIdentifierCounters(), (VDAppRatingTrackCountMap{{"A", 1}}));
  EXPECT_EQ(dao->persistentStoreFilePath(), platform::files::documentsDirectory() / "VD_RATING_STATUS.sqlite");
}

TEST(StatusStore, TracksSurviveANewStoreObjectUntilTheFileIsDeleted) {
  (void)std::make_shared<VDAppRatingStatusDAO>()->insertNewTrackWithIdentifierWithDate("A", std::nullopt);
  auto dao = std::make_shared<VDAppRatingStatusDAO>();
  EXPECT_EQ(dao->getIdentifierCounters(), (VDAppRatingTrackCountMap{{"A", 1}}));
  dao->deletePersistentObject();
  EXPECT_FALSE(std::filesystem::exists(dao->persistentStoreFilePath()));
  (void)dao->insertNewTrackWithIdentifierWithDate("B", std::nullopt);
  EXPECT_EQ(dao->getIdentifierCounters(), (VDAppRatingTrackCountMap{{"B", 1}}));
}

TEST(StatusStore, AnUnreadableFileIsReplacedSilently) {
  auto dao = std::make_shared<VDAppRatingStatusDAO>();
  ASSERT_TRUE(platform::files::writeAtomically(dao->persistentStoreFilePath(), std::string(4096, 'x')));
  auto screen = std::make_shared<platform::ViewController>();
  auto driver = platform::testing::UIDriver::forRoot(screen);
  (void)dao->insertNewTrackWithIdentifierWithDate("A", std::nullopt);
  EXPECT_EQ(dao->getIdentifierCounters(), (VDAppRatingTrackCountMap{{"A", 1}}));
  driver.settle();
  EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST(StatusStore, AStoreThatWillNotOpenTellsTheUserAndKeepsNothing) {
  auto dao = std::make_shared<VDAppRatingStatusDAO>();
  dao->setName("missing-folder-is-a-file/VD_RATING_STATUS");
  ASSERT_TRUE(
      platform::files::writeAtomically(platform::files::documentsDirectory() / "missing-folder-is-a-file", "x"));
  auto screen = std::make_shared<platform::ViewController>();
  auto driver = platform::testing::UIDriver::forRoot(screen);
  auto track = dao->insertNewTrackWithIdentifierWithDate("A", std::nullopt);
  EXPECT_EQ(track->trackIdentifier, "A");
  EXPECT_TRUE(dao->getIdentifierCounters().empty());
  EXPECT_FALSE(dao->getAllTracks());
  driver.settle();
  auto alert = std::dynamic_pointer_cast<platform::AlertController>(screen->presentedViewController());
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title(), "Something went wrong");
  EXPECT_EQ(alert->actionTitles(), std::vector<std::string>{"OK"});
}

TEST(StatusStore, TheStatusIsWrittenOnlyWhenSavedAndResetRemovesEveryKey) {
  auto defaults = platform::UserDefaults::standard();
  auto dao = std::make_shared<VDAppRatingStatusDAO>();
  EXPECT_TRUE(dao->saveStatus());  // nothing loaded: nothing written
  EXPECT_FALSE(defaults->object(kAppRatingRatedVersionDate));

  defaults->set(kAppRatingDeclinedToRateDate, platform::Clock::now());
  auto status = dao->getStatus();
  EXPECT_EQ(status->declinedToRateDate, platform::Clock::now());
  status->declinedToRateDate.reset();
  status->reminderRequestDate = platform::Clock::now();
  EXPECT_TRUE(dao->saveStatus());
  EXPECT_FALSE(defaults->object(kAppRatingDeclinedToRateDate));
  EXPECT_EQ(defaults->dateForKey(kAppRatingReminderRequestDate), platform::Clock::now());

  defaults->set(kAppRatingRatedVersionDate, platform::Clock::now());
  std::make_shared<VDAppRatingStatusDAO>()->resetStatus();
  for (const auto& key : {kAppRatingRatedVersionDate, kAppRatingDeclinedToRateDate, kAppRatingReminderRequestDate})
    EXPECT_FALSE(defaults->object(key)) << key;
}

TEST(RulesStore, TheDownloadedRuleSetWinsUntilDeleted) {
  auto store = std::make_shared<VDAppRatingRulesDAOFileSystem>();
  auto fallback = store->getRuleSet();
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->version, 1u);  // the framework's default document
  EXPECT_EQ(fallback->disablerEvents, std::vector<std::string>{"CRASHED"});

  auto downloaded = std::make_shared<VDAppRatingRuleSet>();
  downloaded->version = 0;  // lower than the default's, and still preferred
  downloaded->daysBeforeReminding = 2.5;
  store->updateRuleSet(downloaded);
  auto restarted = std::make_shared<VDAppRatingRulesDAOFileSystem>();
  ASSERT_NE(restarted->getRuleSet(), nullptr);
  EXPECT_EQ(restarted->getRuleSet()->version, 0u);
  EXPECT_EQ(restarted->getRuleSet()->daysBeforeReminding, 2.5);

  restarted->deleteRulesFromDocuments();
  EXPECT_FALSE(std::filesystem::exists(VDAppRatingRulesDAOFileSystem::getFileName()));
  EXPECT_EQ(restarted->getRuleSet()->version, 1u);
}

TEST(RulesStore, AnUnreadableArchiveFallsBackToTheDefault) {
  ASSERT_TRUE(platform::files::writeAtomically(VDAppRatingRulesDAOFileSystem::getFileName(), R"({"version": 9})"));
  EXPECT_EQ(std::make_shared<VDAppRatingRulesDAOFileSystem>()->getRuleSet()->version, 1u);
}

}  // namespace
