#include <gtest/gtest.h>

#include <string>

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/MainLoop.h"
#include "Foundation/Time/Clock.h"
#include "VDSearch/Preferences/VDSearchUserDefaultService.h"

namespace {

platform::Ref<VDSearchSelectorLocationHistory> history(const std::string& id) {
  auto record = std::make_shared<VDSearchSelectorLocationHistory>();
  record->historyId = id;
  auto state = std::make_shared<VDSearchFilter>();
  state->identifier = "state";
  state->valueSelected = VDSearchFilterValue::initWithIdentifierNameAndResultCountAndRGB("TUxBUENBUGw3M2E1", id, 0, {});
  record->location.push_back(state);
  return record;
}

std::vector<std::string> ids(const std::vector<platform::Ref<VDSearchSelectorLocationHistory>>& histories) {
  std::vector<std::string> out;
  for (const auto& h : histories) out.push_back(h->historyId.value_or("?"));
  return out;
}

TEST(SearchPreferences, FreshStoreIsEmpty) {
  auto store = VDSearchUserDefaultService::sharedServiceInstance();
  EXPECT_FALSE(store->preferedViewMode("1051"));
  EXPECT_FALSE(store->lastSeenViewMode());
  EXPECT_TRUE(store->locationsHistory().empty());
  store->addLastSeenView(2);
  EXPECT_EQ(store->lastSeenViewMode(), 2);
}

TEST(SearchPreferences, ThirtyCategoriesEvictTheOneSetLongestAgo) {
  auto store = VDSearchUserDefaultService::sharedServiceInstance();
  for (int i = 0; i < 30; ++i) {
    store->addPreferedViewModeToCategory(i % 3, "C" + std::to_string(i));
    platform::MainLoop::main().advanceBy(1);
  }
  store->addPreferedViewModeToCategory(1, "C0");  // renewed: evicts nothing
  platform::MainLoop::main().advanceBy(1);
  EXPECT_TRUE(store->preferedViewMode("C29"));
  store->addPreferedViewModeToCategory(2, "C30");  // evicts C1, now the oldest
  EXPECT_TRUE(store->preferedViewMode("C0"));
  EXPECT_FALSE(store->preferedViewMode("C1"));
  EXPECT_TRUE(store->preferedViewMode("C30"));

  auto reread = VDSearchUserDefaultService::initUserDefault();
  auto mode = reread->preferedViewMode("C30");
  ASSERT_TRUE(mode);
  ASSERT_EQ(mode->size(), 2u);
  EXPECT_EQ(*(*mode)[0].get<int64_t>(), 2);
  EXPECT_TRUE((*mode)[1].get<platform::Date>());
  EXPECT_FALSE(reread->preferedViewMode("C1"));
}

TEST(SearchPreferences, LocationHistoryOrder) {
  auto store = VDSearchUserDefaultService::sharedServiceInstance();
  for (const char* id : {"a", "b", "c", "d"}) store->addLocationHistoryReplacingIndex(history(id), -1);
  EXPECT_EQ(ids(store->locationsHistory()), (std::vector<std::string>{"d", "c", "b", "a"}));
  store->addLocationHistoryReplacingIndex(history("e"), -1);
  EXPECT_EQ(ids(store->locationsHistory()), (std::vector<std::string>{"e", "d", "c", "b"}));
  store->addLocationHistoryReplacingIndex(history("c2"), 2);
  EXPECT_EQ(ids(store->locationsHistory()), (std::vector<std::string>{"c2", "e", "d", "b"}));
  store->editLocationHistoryAtIndex(history("e2"), 1);
  store->removeLocationHistoryAtIndex(3);
  auto saved = store->locationsHistory();
  EXPECT_EQ(ids(saved), (std::vector<std::string>{"c2", "e2", "d"}));
  ASSERT_EQ(saved[0]->location.size(), 1u);
  EXPECT_EQ(saved[0]->location[0]->valueSelected->identifier, "TUxBUENBUGw3M2E1");

  store->removeLocationHistoryAtIndex(7);  // no such entry: nothing changes
  EXPECT_EQ(store->locationsHistory().size(), 3u);
  EXPECT_EQ(platform::failedAssertions().size(), 1u);
  EXPECT_EQ(ids(VDSearchUserDefaultService::initUserDefault()->locationsHistory()), ids(saved));
}

}  // namespace
