// What the results screen drives besides the search: the collapsing headers and the filters cache.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/Controls/ScrollView.h"
#include "VDSearch/Filters/VDSearchFiltersCache.h"
#include "VDSearch/Views/VDSearchCategoriesBreadCrumbViewAnimatorHandler.h"

namespace {

class RecordingHeader : public VDSearchCollapsibleHeader {
 public:
  RecordingHeader(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void collapseViewAnimatedWithDelay(double, std::function<void()>) override { log_.push_back("collapse " + name_); }
  void expandViewAnimatedWithDelay(double, std::function<void()>) override { log_.push_back("expand " + name_); }
  void collapseView() override { log_.push_back("collapse now " + name_); }
  void expandView() override { log_.push_back("expand now " + name_); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

TEST(VDSearchCategoriesBreadCrumbViewAnimatorHandler, CollapsesAfterTheDistanceAndExpandsInReverseOrder) {
  std::vector<std::string> log;
  auto bar = std::make_shared<RecordingHeader>("bar", log);
  auto crumb = std::make_shared<RecordingHeader>("crumb", log);
  VDSearchCategoriesBreadCrumbViewAnimatorHandler handler;
  handler.addCollapsibleView(bar);
  handler.addCollapsibleView(crumb);
  handler.setDistanceDelay(44);
  auto scroll = std::make_shared<platform::ScrollView>();
  auto scrollTo = [&](double y) {
    scroll->setContentOffset({0, y});
    handler.animateCollapsibleViewsWithScrollView(*scroll);
  };

  scrollTo(40);  // 40 scrolled: not beyond the distance yet
  EXPECT_TRUE(log.empty());
  scrollTo(50);  // 50 > 44, going down
  EXPECT_EQ(log, (std::vector<std::string>{"collapse bar", "collapse crumb"}));
  EXPECT_TRUE(handler.isCollapsed());

  log.clear();
  scrollTo(300);
  scrollTo(260);  // up by 40 after a reset: not enough
  EXPECT_TRUE(log.empty());
  scrollTo(200);  // up by 100 in all
  EXPECT_EQ(log, (std::vector<std::string>{"expand crumb", "expand bar"}));
  EXPECT_FALSE(handler.isCollapsed());

  log.clear();
  handler.collapseAllCollapsibleViewsAnimated();
  scrollTo(30);  // collapsed and above 0.8 × 44: expands at once
  EXPECT_EQ(log, (std::vector<std::string>{"collapse bar", "collapse crumb", "expand crumb", "expand bar"}));

  log.clear();
  crumb.reset();  // headers are held weakly
  handler.collapseAllCollapsibleViewsAnimated();
  handler.expandAllCollapsibleViews();
  EXPECT_EQ(log, (std::vector<std::string>{"collapse bar", "expand now bar"}));
}

TEST(VDSearchFiltersCache, SelectedValuesComeFromTheFirstFilterOfTheSameIdAndType) {
  auto filter = [](const char* id, const char* type, const char* value) {
    auto made = std::make_shared<VDSearchFilter>();
    made->identifier = id;
    made->type = type;
    if (value) {
      made->valueSelected = std::make_shared<VDSearchFilterValue>();
      made->valueSelected->identifier = value;
    }
    return made;
  };
  VDSearchFiltersCache cache;
  cache.filters = {filter("brand", "list", "old"), filter("state", "list", "old"), filter("price", "range", "old")};
  auto chosen = filter("brand", "list", "2");
  cache.saveFiltersToSearchFor({filter("brand", "text", "1"), chosen, filter("brand", "list", "3")});
  EXPECT_EQ(cache.filters[0]->valueSelected, chosen->valueSelected);  // the same record
  EXPECT_FALSE(cache.filters[1]->valueSelected);
  EXPECT_FALSE(cache.filters[2]->valueSelected);
}

}  // namespace
