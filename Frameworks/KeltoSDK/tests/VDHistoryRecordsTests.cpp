#include <gtest/gtest.h>

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Json/Json.h"
#include "KeltoSDK/LibraryComponents/History/VDHistoryUserDefaults.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryHelper.h"
#include "Testing/Fixture.h"

using platform::PropertyValue;
using H = VDNavigationHistoryHelper;

namespace {

VDHistorySearch searchAt(const std::string& query, double secondsAfterStart, bool deleted = false) {
  VDHistorySearch search;
  search.setQuery(query);
  search.setDateVisited(platform::dateByAdding(platform::testing::kStartDate, secondsAfterStart));
  search.setDeleted(deleted);
  return search;
}

VDHistoryItem itemAt(const std::string& id, double secondsAfterStart) {
  return VDHistoryItem{id, platform::dateByAdding(platform::testing::kStartDate, secondsAfterStart)};
}

std::vector<std::string> queries(const VDHistorySearchList& list) {
  std::vector<std::string> out;
  for (const auto& s : list) out.push_back(s.query().value_or("<none>"));
  return out;
}

PropertyValue::Array serverArray(const std::string& json) {
  auto parsed = platform::json::parse(json);
  EXPECT_TRUE(parsed.ok());
  auto value = PropertyValue::fromJson(parsed.value());
  return *value.get<PropertyValue::Array>();
}

}  // namespace

TEST(VDHistorySearch, QueryIsLowerCasedAndEqualityIgnoresDateAndMark) {
  auto search = VDHistorySearch::initWithQuery("Zapatillas ÑANDÚ");
  EXPECT_EQ(search.query(), "zapatillas ñandú");
  EXPECT_EQ(search.dateVisited(), platform::testing::kStartDate);
  EXPECT_FALSE(search.deleted());
  EXPECT_EQ(search, searchAt("zapatillas ñandú", 99, true));
  EXPECT_NE(search, searchAt("zapatillas", 0));
  EXPECT_EQ(searchAt("tv", 0, true).description(), "tv - 2026-01-15T12:00:00Z - deleted");
  // Items compare ids exactly.
  EXPECT_EQ(itemAt("VDA1", 0), itemAt("VDA1", 50));
  EXPECT_NE(itemAt("VDA1", 0), itemAt("vda1", 0));
}

TEST(VDNavigationHistoryHelper, AddMovesAnEqualEntryToTheFrontAsTheNewRecord) {
  VDHistorySearchList list = {searchAt("b", 2), searchAt("tv", 1, true), searchAt("a", 0)};
  H::addHistorySearchToArray(searchAt("TV", 10), list);
  EXPECT_EQ(queries(list), (std::vector<std::string>{"tv", "b", "a"}));
  EXPECT_EQ(list[0].dateVisited(), platform::dateByAdding(platform::testing::kStartDate, 10));
  EXPECT_FALSE(list[0].deleted());

  VDHistoryItemList items = {itemAt("VDA1", 0)};
  H::addHistoryItemToArray(itemAt("vda1", 1), items);  // another id for items
  EXPECT_EQ(items.size(), 2u);
  H::addHistoryItemToArray(itemAt("VDA1", 2), items);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].itemId, "VDA1");
  EXPECT_EQ(items[1].itemId, "vda1");
}

TEST(VDNavigationHistoryHelper, CapsDropTheOldest) {
  struct Case {
    int64_t maximum;
    size_t kept;
  };
  for (const Case& c : {Case{5, 5}, Case{50, 50}, Case{80, 50}, Case{0, 0}, Case{-3, 0}}) {
    VDHistorySearchList list;
    for (int i = 0; i < 60; ++i)
      H::addHistorySearchToArrayWithMaxElementsQty(searchAt("q" + std::to_string(i), i), list, c.maximum);
    ASSERT_EQ(list.size(), c.kept) << c.maximum;
    if (c.kept) {
      EXPECT_EQ(list.front().query(), "q59");
      EXPECT_EQ(list.back().query(), "q" + std::to_string(60 - c.kept));
    }
  }
  VDHistoryItemList items;
  for (int i = 0; i < 51; ++i) H::addHistoryItemToArray(itemAt("VDA" + std::to_string(i), i), items);
  EXPECT_EQ(items.size(), 50u);
  EXPECT_EQ(items.back().itemId, "VDA1");
}

TEST(VDNavigationHistoryHelper, RemoveUndoAndFilter) {
  VDHistorySearchList list = {searchAt("a", 3), searchAt("b", 2), searchAt("a", 1)};
  auto before = queries(list);
  EXPECT_FALSE(H::removeHistorySearchFromArrayWithLogicalDelete(searchAt("zzz", 0), list, true));
  EXPECT_FALSE(H::removeHistorySearchFromArray(searchAt("zzz", 0), list));
  EXPECT_EQ(queries(list), before);

  EXPECT_TRUE(H::removeHistorySearchFromArrayWithLogicalDelete(searchAt("A", 0), list, true));
  EXPECT_TRUE(list[0].deleted());
  EXPECT_FALSE(list[2].deleted());  // only the first equal entry
  EXPECT_EQ(queries(H::filterLogicalDeletedHistoryQueriesFromArray(list)), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(queries(H::getLogicalDeletedHistoryQueriesFromArray(list)), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(H::undoRemoveHistorySearchFromArray(searchAt("a", 0), list));
  EXPECT_FALSE(list[0].deleted());

  EXPECT_TRUE(H::removeHistorySearchFromArray(searchAt("a", 0), list));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].dateVisited(), platform::dateByAdding(platform::testing::kStartDate, 1));
}

TEST(VDNavigationHistoryHelper, ServerAnswersAreReadWithFallbacksAndStrictDates) {
  auto formatter = H::dateFormaterToGETFromAPI();
  auto searches = H::dictionaryArrayToHistorySearchArrayWithDateFormatter(serverArray(R"([
      {"query": "TV LED", "date_visited": "2026-01-10T08:30:00Z", "deleted": true},
      {"query": "mesa", "searched": "2026-01-09T08:30:00Z"},
      {"query": "silla", "date_visited": "2026-01-09T08:30:00.250Z"},
      {"query": "sofa", "date_visited": "09/01/2026"},
      {"date_visited": "2026-01-09T08:30:00Z"},
      {"query": 12, "date_visited": "2026-01-09T08:30:00Z"},
      "not an object", 7, null])"),
                                                                          &formatter);
  ASSERT_EQ(queries(searches), (std::vector<std::string>{"tv led", "mesa"}));
  EXPECT_TRUE(searches[0].deleted());
  EXPECT_FALSE(searches[1].deleted());
  EXPECT_EQ(searches[1].dateVisited(), platform::dateFromISO8601("2026-01-09T08:30:00Z"));

  auto items = H::dictionaryArrayToHistoryItemArrayWithDateFormatter(serverArray(R"([
      {"item_id": "VDA1", "date_visited": "2026-01-10T08:30:00Z"},
      {"itemId": "VDA2", "visited": "2026-01-10T08:30:00Z"},
      {"item_id": "VDA3"},
      {"item_id": "VDA4", "date_visited": "2026-13-10T08:30:00Z"}])"),
                                                                     &formatter);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].itemId, "VDA2");
}

TEST(VDNavigationHistoryHelper, DeviceStoreFormRoundTrips) {
  VDHistorySearchList searches = {searchAt("a", 5, true), searchAt("b", 4)};
  VDHistorySearch incomplete;
  incomplete.setQuery("no date");
  searches.push_back(incomplete);
  auto dictionaries = H::historySearchArrayToDictionaryArray(searches);
  ASSERT_EQ(dictionaries.size(), 2u);
  EXPECT_NE(dictionaries[0].find("date_visited")->get<platform::Date>(), nullptr);
  auto back = H::dictionaryArrayToHistorySearchArray(dictionaries);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_TRUE(back[0].deleted());
  EXPECT_EQ(back[0].dateVisited(), searches[0].dateVisited());

  // Dates as text do not read without a formatter.
  auto formatter = H::dateFormaterToGETFromAPI();
  EXPECT_TRUE(H::dictionaryArrayToHistorySearchArray(
                  H::historySearchArrayToDictionaryArrayWithDateFormatter(searches, &formatter))
                  .empty());

  VDHistoryItemList items = {itemAt("VDA1", 1), VDHistoryItem{"VDA2", std::nullopt}};
  auto itemDictionaries = H::historyItemArrayToDictionaryArray(items);
  ASSERT_EQ(itemDictionaries.size(), 1u);
  auto itemsBack = H::dictionaryArrayToHistoryItemArray(itemDictionaries);
  ASSERT_EQ(itemsBack.size(), 1u);
  EXPECT_EQ(itemsBack[0].dateVisited, items[0].dateVisited);
}

TEST(VDNavigationHistoryHelper, MergeParametersTakeTheFirstThreeInUTC) {
  auto date = platform::dateFromISO8601("2026-03-04T23:05:06-03:00").value();  // 05/03 02:05:06 UTC
  VDHistorySearchList searches;
  for (const char* q : {"e", "d", "c,x", "b-y", "a"}) {
    VDHistorySearch s = VDHistorySearch::initWithQuery(q);
    s.setDateVisited(date);
    searches.insert(searches.begin(), s);
  }
  EXPECT_EQ(H::amountToSend(searches), 3u);
  EXPECT_EQ(H::convertHistorySearchArrayToParam(searches), "a-05032026020506,b-y-05032026020506,c,x-05032026020506");
  EXPECT_EQ(H::convertHistorySearchArrayToParam({}), "");
  EXPECT_EQ(H::convertHistoryItemArrayToParam({VDHistoryItem{"VDA9", date}}), "VDA9-05032026020506");
  EXPECT_EQ(H::dateFormaterToPostOnAPI().stringFromDate(date), "2026-03-05T02:05:06.000Z");
}

TEST(VDHistoryUserDefaults, KeepsTheThreeListsAcrossLaunches) {
  auto store = VDHistoryUserDefaults::historyUserDefaults();
  EXPECT_EQ(store, VDHistoryUserDefaults::historyUserDefaults());
  EXPECT_FALSE(store->items());
  store->setItems(H::historyItemArrayToDictionaryArray({itemAt("VDA1", 1)}));
  store->setQueries(H::historySearchArrayToDictionaryArray({searchAt("a", 1)}));
  store->setQueriesCrossDevice(H::historySearchArrayToDictionaryArray({searchAt("b", 1, true)}));
  ASSERT_TRUE(store->synchronize());

  platform::UserDefaults::dropInMemoryStores();
  VDHistoryUserDefaults reopened;
  auto items = H::dictionaryArrayToHistoryItemArray(reopened.items().value_or(PropertyValue::Array{}));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].dateVisited, platform::dateByAdding(platform::testing::kStartDate, 1));
  EXPECT_EQ(queries(H::dictionaryArrayToHistorySearchArray(*reopened.queries())), (std::vector<std::string>{"a"}));
  auto crossDevice = H::dictionaryArrayToHistorySearchArray(*reopened.queriesCrossDevice());
  ASSERT_EQ(crossDevice.size(), 1u);
  EXPECT_TRUE(crossDevice[0].deleted());
}

TEST(VDHistoryUserDefaults, DamagedOrWrongShapedStoreReadsAsEmpty) {
  auto path = VDHistoryUserDefaults::historyUserDefaults()->store()->filePath();
  platform::UserDefaults::dropInMemoryStores();
  ASSERT_TRUE(platform::files::writeAtomically(path, "bplist00 garbage").ok());
  VDHistoryUserDefaults damaged;
  EXPECT_FALSE(damaged.items());
  EXPECT_FALSE(damaged.queriesCrossDevice());

  damaged.setObjectForKey("not a list", "items");
  EXPECT_FALSE(damaged.items());
}
