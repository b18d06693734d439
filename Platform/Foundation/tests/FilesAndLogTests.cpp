#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "Foundation/Errors/Result.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Testing/Reset.h"
#include "Testing/Fixture.h"

namespace files = platform::files;

TEST(FilesTest, DataDirectoryIsTheTestsOwnAndFoldersAreCreated) {
  EXPECT_EQ(files::dataDirectory(), platform::testing::testDataDirectory());
  EXPECT_TRUE(files::exists(files::documentsDirectory()));
  EXPECT_TRUE(files::exists(files::cachesDirectory()));
  EXPECT_EQ(files::cachesDirectory().parent_path(), files::libraryDirectory());
}

TEST(FilesTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporaries) {
  auto path = files::documentsDirectory() / "nested" / "store.bin";
  ASSERT_TRUE(files::writeAtomically(path, "first version"));
  ASSERT_TRUE(files::writeAtomically(path, std::string("second\0binary", 13)));
  auto read = files::readFile(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, std::string("second\0binary", 13));
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(path.parent_path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(FilesTest, ReadingAMissingFileIsAnError) {
  auto read = files::readFile(files::documentsDirectory() / "missing");
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().domain, platform::kCocoaErrorDomain);
  EXPECT_EQ(read.error().code, platform::CocoaError::kFileNoSuchFile);
}

TEST(FilesTest, WritingWhereAFolderCannotBeMadeFails) {
  auto blocker = files::documentsDirectory() / "blocker";
  ASSERT_TRUE(files::writeAtomically(blocker, "x"));
  auto status = files::writeAtomically(blocker / "child", "y");
  EXPECT_FALSE(status);
  EXPECT_FALSE(status.error().localizedDescription().empty());
}

TEST(FilesTest, PlainFileNames) {
  for (const char* good : {"a.png", "item_123", "..hidden", "x..y"}) EXPECT_TRUE(files::isPlainFileName(good)) << good;
  for (const std::string& bad : std::vector<std::string>{"", ".", "..", "../x", "a/b", "a\\b", std::string("a\0b", 3)})
    EXPECT_FALSE(files::isPlainFileName(bad)) << bad;
}

TEST(LogTest, AssertionFailuresAreLoggedAndReadableButNotFatal) {
  platform::assertionFailure("site id out of range");
  ASSERT_EQ(platform::failedAssertions().size(), 1u);
  EXPECT_EQ(platform::failedAssertions()[0], "site id out of range");
  EXPECT_TRUE(platform::log::containsText("site id out of range"));
}

TEST(LogTest, FixtureStartsEachTestWithAnEmptyLog) {
  EXPECT_TRUE(platform::failedAssertions().empty());
  EXPECT_FALSE(platform::log::containsText("site id out of range"));
}

TEST(ErrorTest, DescriptionFallsBackToDomainAndCode) {
  platform::Error plain(platform::kURLErrorDomain, platform::URLError::kTimedOut);
  EXPECT_NE(plain.localizedDescription().find("-1001"), std::string::npos);
  platform::Error described(platform::kURLErrorDomain, platform::URLError::kTimedOut, "The request timed out.");
  EXPECT_EQ(described.localizedDescription(), "The request timed out.");
  EXPECT_TRUE(described.is(platform::kURLErrorDomain, -1001));
  platform::Result<int> r = described;
  EXPECT_FALSE(r);
  EXPECT_EQ(r.valueOr(7), 7);
}

namespace {
struct Counter : platform::Object {
  int value = 0;
};
platform::Ref<Counter> sharedCounter() {
  static platform::SharedInstance<Counter> instance("Counter");
  return instance.get();
}
}  // namespace

TEST(SharedInstanceTest, SameInstanceUntilTheFixtureResetsIt) {
  auto a = sharedCounter();
  a->value = 5;
  EXPECT_EQ(sharedCounter(), a);
  platform::resetAll();
  EXPECT_NE(sharedCounter(), a);
  EXPECT_EQ(sharedCounter()->value, 0);
}
