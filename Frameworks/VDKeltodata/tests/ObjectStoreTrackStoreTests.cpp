// The object-store variant of the track store.

#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Alerts/AlertController.h"
#include "UI/Views/Window.h"
#include "VDKeltodata/Persistence/VDKeltodataDAOCoreData.h"

namespace {

VDKeltodataTrackModel track(const std::string& path) {
  VDKeltodataTrackModel model("event");
  model.path = path;
  model.identifier = "id-" + path;
  return model;
}

platform::Date at(double seconds) { return platform::dateFromTimeIntervalSince1970(seconds); }

TEST(ObjectStoreTrackStore, OldestFirstWithLimitAndObjectIds) {
  auto store = std::make_shared<VDKeltodataDAOCoreData>("vdKeltodata");
  EXPECT_EQ(store->persistentStoreFilePath(), platform::files::documentsDirectory() / "vdKeltodata.sqlite");
  EXPECT_EQ(VDKeltodataDAOCoreData::getTrackClass(), "VDKeltodataTrack");
  auto later = store->insertTrackWithDate(track("/d2"), at(200));
  auto earlier = store->insertTrackWithDate(track("/d1"), at(100));
  ASSERT_TRUE(later && earlier);
  EXPECT_EQ(store->getTrackCount(), 2u);

  auto first = store->getTracksForPoolOrderedAscendingWithLimitWithError(true, 1, nullptr);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]->track.at("path"), "/d1");
  EXPECT_EQ(first[0]->objectIdSent, earlier);
  auto newest = store->getTracksForPoolOrderedAscendingWithLimitWithError(false, 0, nullptr);
  ASSERT_EQ(newest.size(), 2u);
  EXPECT_EQ(newest[0]->track.at("path"), "/d2");

  auto data = store->getObjectParameterStringForId(*earlier);
  ASSERT_TRUE(data);
  EXPECT_EQ(platform::json::parse(*data)->at("path"), "/d1");

  EXPECT_TRUE(store->deleteObject(*earlier));
  EXPECT_FALSE(store->deleteObject(*earlier));  // gone already
  EXPECT_FALSE(store->getObjectParameterStringForId(*earlier));

  store->deleteTracksOlderThan(at(200.5));
  EXPECT_EQ(store->getTrackCount(), 0u);
}

TEST(ObjectStoreTrackStore, DamagedFileIsReplacedAndDeletingTheStoreStartsAfresh) {
  auto path = platform::files::documentsDirectory() / "vdKeltodata.sqlite";
  ASSERT_TRUE(platform::files::writeAtomically(path, std::string(4096, '\x01')).ok());
  auto store = std::make_shared<VDKeltodataDAOCoreData>("vdKeltodata");
  EXPECT_TRUE(platform::log::containsText("Error persistent store coordinator"));
  EXPECT_TRUE(store->isOpen());
  EXPECT_TRUE(store->insertTrackWithDate(track("/a"), at(1)));
  store->deletePersistentObject();
  EXPECT_FALSE(platform::files::exists(path));
  EXPECT_EQ(store->getTrackCount(), 0u);
}

TEST(ObjectStoreTrackStore, UnusableNameDoesNothing) {
  auto store = std::make_shared<VDKeltodataDAOCoreData>("a/b");
  EXPECT_FALSE(store->isOpen());
  EXPECT_FALSE(store->insertTrackWithDate(track("/a"), at(1)));
  EXPECT_TRUE(store->getTracksForPoolOrderedAscendingWithLimitWithError(true, 0, nullptr).empty());
}

TEST(ObjectStoreTrackStore, UnrecoverableStoreTellsTheUser) {
  auto window = std::make_shared<platform::Window>();
  auto root = std::make_shared<platform::ViewController>();
  window->setRootViewController(root);
  window->makeKeyAndVisible();
  // A folder where the file should be: it can be neither opened nor deleted.
  auto path = platform::files::documentsDirectory() / "vdKeltodata.sqlite";
  std::filesystem::create_directories(path / "inside");
  auto store = std::make_shared<VDKeltodataDAOCoreData>("vdKeltodata");
  EXPECT_TRUE(platform::log::containsText("Error after error, cannot recover"));
  EXPECT_FALSE(store->isOpen());
  EXPECT_FALSE(store->insertTrackWithDate(track("/a"), at(1)));
  platform::MainLoop::main().runUntilIdle();
  auto alert = std::dynamic_pointer_cast<platform::AlertController>(root->presentedViewController());
  ASSERT_TRUE(alert);
  ASSERT_EQ(alert->actions().size(), 1u);
}

}  // namespace
