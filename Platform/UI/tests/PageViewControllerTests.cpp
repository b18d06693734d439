#include <gtest/gtest.h>

#include "Foundation/Threads/MainLoop.h"
#include "UI/Screens/PageViewController.h"

namespace platform {
namespace {

class Pages : public PageViewControllerDataSource, public PageViewControllerDelegate {
 public:
  std::vector<Ref<ViewController>> pages{std::make_shared<ViewController>(), std::make_shared<ViewController>()};
  std::vector<std::string> calls;

  Ref<ViewController> viewControllerBefore(PageViewController&, ViewController& page) override {
    return &page == pages[1].get() ? pages[0] : nullptr;
  }
  Ref<ViewController> viewControllerAfter(PageViewController&, ViewController& page) override {
    return &page == pages[0].get() ? pages[1] : nullptr;
  }
  void willTransitionToViewControllers(PageViewController&, const std::vector<Ref<ViewController>>&) override {
    calls.push_back("will");
  }
  void didFinishAnimating(PageViewController&, bool, const std::vector<Ref<ViewController>>&, bool completed) override {
    calls.push_back(completed ? "did" : "did not");
  }
};

TEST(PageViewController, SwipesMoveBetweenTheNeighboursTheDataSourceGives) {
  auto data = std::make_shared<Pages>();
  auto pager = std::make_shared<PageViewController>();
  pager->setDataSource(data);
  pager->setDelegate(data);
  pager->setViewControllers({data->pages[0]}, PageDirection::Forward, false);
  pager->view();
  EXPECT_EQ(data->pages[0]->parent(), pager);
  EXPECT_FALSE(pager->simulateSwipe(PageDirection::Reverse));  // nothing before the first page
  ASSERT_TRUE(pager->simulateSwipe(PageDirection::Forward));
  EXPECT_EQ(pager->viewControllers().front(), data->pages[1]);
  EXPECT_FALSE(data->pages[0]->parent());
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(data->calls, (std::vector<std::string>{"will", "did"}));
  EXPECT_FALSE(pager->simulateSwipe(PageDirection::Forward));
}

}  // namespace
}  // namespace platform
