// The results screen's view mode: the last seen mode at load, and the mode a response may bring.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "Testing/Fixture.h"
#include "VDSearch/Preferences/VDSearchUserDefaultService.h"

namespace {

using testserver::Answer;

// An answer of two items with the applied categories `categories` and, when given, a render view mode.
std::string answerWith(const std::vector<std::string>& categories, const std::string& viewMode) {
  std::string applied;
  for (const auto& id : categories) {
    applied += (applied.empty() ? "" : ",") + std::string(R"({"id": "category", "value_id": ")") + id + R"("})";
  }
  std::string render = viewMode.empty() ? "" : R"(, "render_options": {"view_mode": )" + viewMode + "}";
  return R"({"site_id": "VDA", "query": "tv", "paging": {"total": 2, "offset": 0, "limit": 10},
    "categories_breadcrumb": {"applied_categories": [)" +
         applied + R"(]}, "results": [{"id": "VDA1", "title": "A"}, {"id": "VDA2", "title": "B"}])" + render + "}";
}

class ViewModeTest : public searchtest::ScreenTest {};

TEST_F(ViewModeTest, ResponseModeByPrecedence) {
  struct Case {
    const char* label;
    std::optional<int64_t> lastSeen;
    std::optional<int64_t> storedForCategory;  // stored for "B"
    std::string viewMode;
    int64_t expected;
  } cases[] = {
      {"first use takes a suggested mode", std::nullopt, std::nullopt, R"({"value": "mosaic"})", 1},
      {"a suggestion is ignored once a mode was seen", 0, std::nullopt, R"({"value": "mosaic"})", 0},
      {"a forced mode wins over the last seen one", 0, std::nullopt, R"({"value": "gallery", "force": true})", 2},
      {"the category's stored choice wins over a forced mode", 0, 1, R"({"value": "gallery", "force": true})", 1},
      {"an unknown mode changes nothing", std::nullopt, std::nullopt, R"({"value": "grid", "force": true})", 0},
      {"no render options change nothing", 2, std::nullopt, "", 2},
  };
  for (const auto& c : cases) {
    platform::testing::setUpTestEnvironment();
    SetUp();
    auto store = VDSearchUserDefaultService::sharedServiceInstance();
    if (c.lastSeen) store->addLastSeenView(*c.lastSeen);
    if (c.storedForCategory) store->addPreferedViewModeToCategory(*c.storedForCategory, "B");
    server.route("GET", "/sites/VDA/search", Answer::json(answerWith({"A", "B", "C"}, c.viewMode)));
    auto screen = open("kelto://search?q=tv");
    ASSERT_TRUE(screen) << c.label;
    EXPECT_EQ(screen->galleryModeSelected(), c.expected) << c.label;
    EXPECT_EQ(screen->categoryL2(), "B") << c.label;
    EXPECT_EQ(screen->collectionView()->numberOfItemsInSection(0), 2) << c.label;
  }
}

TEST_F(ViewModeTest, AnAppliedModeIsStoredForTheCategoryAndAsLastSeen) {
  server.route("GET", "/sites/VDA/search", Answer::json(answerWith({"A"}, R"({"value": "mosaic"})")));
  auto screen = open("kelto://search?q=tv");
  ASSERT_TRUE(screen);
  auto store = VDSearchUserDefaultService::sharedServiceInstance();
  EXPECT_EQ(store->lastSeenViewMode(), 1);
  auto stored = store->preferedViewMode("A");
  ASSERT_TRUE(stored && !stored->empty());
  EXPECT_EQ(*stored->front().get<int64_t>(), 1);
  // Two mosaic cells share a row.
  auto first = screen->collectionView()->cellForItemAt({0, 0});
  auto second = screen->collectionView()->cellForItemAt({0, 1});
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->frame().y(), second->frame().y());
  EXPECT_EQ(first->frame().width(), screen->cellsWidth()[1]);
}

TEST_F(ViewModeTest, LastSeenModeOutsideTheThreeOpensInListAndStoresNothing) {
  VDSearchUserDefaultService::sharedServiceInstance()->addLastSeenView(5);
  server.route("GET", "/sites/VDA/search", Answer::json(answerWith({}, "")));
  auto screen = open("kelto://search?q=tv");
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->galleryModeSelected(), 0);
  EXPECT_EQ(VDSearchUserDefaultService::sharedServiceInstance()->lastSeenViewMode(), 5);
  EXPECT_FALSE(screen->categoryL2());
}

TEST_F(ViewModeTest, ImageTargetSizesKeepBetweenHalfTheWidthAndPartOfTheScreen) {
  server.route("GET", "/sites/VDA/search", Answer::json(answerWith({}, "")));
  auto screen = open("kelto://search?q=tv");
  ASSERT_TRUE(screen);
  // 375 × 667 points at scale 2: image widths 180, 350 and 750 pixels; at most 0.6 × 1334 = 800.4 pixels high.
  struct Case {
    float aspect;
    int64_t mode;
    double width;
    double height;
  } cases[] = {
      {1, 0, 180, 240},       // list: the fixed 120 points
      {1.5f, 1, 350, 525},    // aspect × width
      {3, 1, 350, 800.4},     // cut to 0.6 of the screen
      {0.1f, 1, 350, 175},    // raised to half the width
      {1.001f, 2, 750, 751},  // the product's ceiling
  };
  for (const auto& c : cases) {
    VDSearchItem item;
    item.aspect = c.aspect;
    auto size = screen->calculateImageTargetSizeForItemWithGalleryViewMode(item, c.mode);
    EXPECT_EQ(size.width, c.width) << c.aspect << " " << c.mode;
    EXPECT_DOUBLE_EQ(size.height, c.height) << c.aspect << " " << c.mode;
  }
  ASSERT_EQ(screen->items()[0]->targetImgSize.size(), 3u);
  EXPECT_EQ(screen->items()[0]->targetImgSize[2].width, 750);
}

}  // namespace
