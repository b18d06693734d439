#include <gtest/gtest.h>

#include "UI/Views/View.h"
#include "VDUI/ContextualMenu/VDContextualMenu.h"

namespace {

class Recorder : public VDContextualMenuDataSource, public VDContextualMenuDelegate {
 public:
  bool show = true;
  std::vector<std::string> calls;
  std::vector<platform::Ref<VDContextualMenuItem>> contextualMenuItemsAtPoint(VDContextualMenu&,
                                                                             platform::Point) override {
    calls.push_back("items");
    return {VDContextualMenuItem::initWithTextImageSelected("Fav", "fav", false),
            VDContextualMenuItem::initWithTextImageSelected("Share", "share", false)};
  }
  bool contextualMenuShouldShowMenuAtPoint(VDContextualMenu&, platform::Point) override {
    calls.push_back("should");
    return show;
  }
  void contextualMenuDidSelectItemAtIndexAtPoint(VDContextualMenu&, int index, platform::Point) override {
    calls.push_back("select " + std::to_string(index));
  }
  void contextualMenuDidClose(VDContextualMenu&) override { calls.push_back("close"); }
};

TEST(ContextualMenu, ALongPressAsksThenShowsAndEveryPressEndsWithAClose) {
  auto recorder = std::make_shared<Recorder>();
  auto menu = std::make_shared<VDContextualMenu>(recorder, recorder);
  auto view = std::make_shared<platform::View>(platform::Rect(0, 0, 100, 100));
  auto press = menu->gestureRecognizerWithDelegate({});
  view->addGestureRecognizer(press);

  ASSERT_TRUE(press->simulateLongPress(std::nullopt, platform::Point{10, 20}));
  EXPECT_TRUE(menu->isShowing());
  EXPECT_EQ(menu->items().size(), 2u);
  EXPECT_FALSE(menu->selectItemAtIndex(2));
  EXPECT_TRUE(menu->selectItemAtIndex(1));
  EXPECT_FALSE(menu->isShowing());
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"should", "items", "select 1", "close"}));

  recorder->calls.clear();
  recorder->show = false;
  ASSERT_TRUE(press->simulateLongPress());
  EXPECT_FALSE(menu->isShowing());
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"should", "close"}));
}

}  // namespace
