#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/MainLoop.h"
#include "ScreenTestSupport.h"
#include "UI/Alerts/AlertController.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Screens/TabBarController.h"
#include "UI/Views/Window.h"

namespace platform {
namespace {

using testing::LifecycleLog;
using testing::makeScreen;
using testing::RecordingScreen;

void settle() { MainLoop::main().runUntilIdle(); }

class TabDelegate : public TabBarControllerDelegate {
 public:
  std::shared_ptr<LifecycleLog> log;
  int refuse = -1;
  bool shouldSelectViewController(TabBarController& tabs, ViewController& screen) override {
    log->add("shouldSelect " + screen.title());
    return refuse < 0 || tabs.viewControllers()[static_cast<size_t>(refuse)].get() != &screen;
  }
  void didSelectViewController(TabBarController&, ViewController& screen) override {
    log->add("didSelect " + screen.title());
  }
};

class TabBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home = makeScreen("Home", log);
    search = makeScreen("Search", log);
    homeNav = NavigationController::withRoot(home);
    homeNav->setTitle("HomeTab");
    searchNav = NavigationController::withRoot(search);
    searchNav->setTitle("SearchTab");
    tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({homeNav, searchNav});
    delegate->log = log;
    tabs->setDelegate(delegate);
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    settle();
  }
  std::shared_ptr<LifecycleLog> log = std::make_shared<LifecycleLog>();
  Ref<RecordingScreen> home, search;
  Ref<NavigationController> homeNav, searchNav;
  Ref<TabBarController> tabs;
  std::shared_ptr<TabDelegate> delegate = std::make_shared<TabDelegate>();
  Ref<Window> window = std::make_shared<Window>();
};

TEST_F(TabBarTest, OnlyTheSelectedTabLoadsAndAppears) {
  EXPECT_EQ(log->take(), "Home.viewDidLoad, Home.willAppear, Home.didAppear");
  EXPECT_FALSE(search->isViewLoaded());
  EXPECT_EQ(window->topMostViewController(), home);
  EXPECT_EQ(home->tabBarController(), tabs);
}

TEST_F(TabBarTest, UserTapGoesThroughTheDelegateAndCodeDoesNot) {
  log->take();
  EXPECT_TRUE(tabs->userDidTapTab(1));
  EXPECT_EQ(log->take(),
            "shouldSelect SearchTab, Search.viewDidLoad, Home.willDisappear, Search.willAppear, didSelect SearchTab");
  settle();
  EXPECT_EQ(log->take(), "Home.didDisappear, Search.didAppear");
  tabs->setSelectedIndex(0);
  settle();
  EXPECT_EQ(log->take(), "Search.willDisappear, Home.willAppear, Search.didDisappear, Home.didAppear");
  delegate->refuse = 1;
  EXPECT_FALSE(tabs->userDidTapTab(1));
  EXPECT_EQ(tabs->selectedIndex(), 0);
  EXPECT_EQ(log->take(), "shouldSelect SearchTab");
  EXPECT_FALSE(tabs->userDidTapTab(2));
  EXPECT_FALSE(tabs->userDidTapTab(-1));
  tabs->setSelectedIndex(7);  // ignored
  EXPECT_EQ(tabs->selectedIndex(), 0);
}

TEST_F(TabBarTest, TappingTheSelectedTabPopsItsStackToTheRoot) {
  homeNav->pushViewController(makeScreen("Detail", log), false);
  settle();
  log->take();
  EXPECT_TRUE(tabs->userDidTapTab(0));
  settle();
  EXPECT_EQ(log->take(),
            "shouldSelect HomeTab, Detail.willDisappear, Home.willAppear, didSelect HomeTab, Detail.didDisappear, "
            "Home.didAppear");
  EXPECT_TRUE(homeNav->lastTransitionAnimated());
  EXPECT_EQ(homeNav->viewControllers().size(), 1u);
}

TEST_F(TabBarTest, TopMostFollowsTabsStacksAndPresentedScreens) {
  auto detail = makeScreen("Detail", log);
  searchNav->pushViewController(detail, false);  // in a tab that is not shown: no life cycle
  settle();
  EXPECT_EQ(log->take(), "Home.viewDidLoad, Home.willAppear, Home.didAppear");
  tabs->setSelectedIndex(1);
  settle();
  EXPECT_EQ(window->topMostViewController(), detail);
  auto modal = makeScreen("Modal", log);
  detail->presentViewController(modal, true);
  EXPECT_EQ(tabs->presentedViewController(), modal);  // the tab bar controller presents for its children
  EXPECT_EQ(detail->presentedViewController(), modal);
  EXPECT_EQ(modal->presentingViewController(), tabs);
  EXPECT_EQ(window->topMostViewController(), modal);
  EXPECT_EQ(searchNav->visibleViewController(), modal);
}

class PresentationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    settle();
    log->take();
  }
  std::shared_ptr<LifecycleLog> log = std::make_shared<LifecycleLog>();
  Ref<RecordingScreen> root = makeScreen("A", log);
  Ref<Window> window = std::make_shared<Window>();
};

TEST_F(PresentationTest, SheetLeavesThePresenterOnScreenAndCompletionRunsAfterDidAppear) {
  auto sheet = makeScreen("B", log);
  sheet->logFlags = true;
  root->presentViewController(sheet, true, [&] { log->add("presented"); });
  EXPECT_EQ(log->take(), "B.viewDidLoad, B.willAppear(presented)");
  EXPECT_TRUE(sheet->isBeingPresented());
  settle();
  EXPECT_EQ(log->take(), "B.didAppear, presented");
  EXPECT_FALSE(sheet->isBeingPresented());
  EXPECT_EQ(sheet->view()->window(), window);
  EXPECT_EQ(root->view()->window(), window);
  sheet->dismissViewController(true, [&] { log->add("dismissed"); });
  EXPECT_EQ(root->presentedViewController(), nullptr);  // unlinked at once
  EXPECT_EQ(log->take(), "B.willDisappear(dismissed)");
  settle();
  EXPECT_EQ(log->take(), "B.didDisappear, dismissed");
  EXPECT_EQ(sheet->view()->window(), nullptr);
}

TEST_F(PresentationTest, FullScreenCoversThePresenter) {
  auto cover = makeScreen("B", log);
  cover->setModalPresentationStyle(ModalPresentationStyle::FullScreen);
  root->presentViewController(cover, false);
  settle();
  EXPECT_EQ(log->take(), "B.viewDidLoad, A.willDisappear, B.willAppear, A.didDisappear, B.didAppear");
  EXPECT_EQ(root->view()->window(), nullptr);
  root->dismissViewController(false);
  settle();
  EXPECT_EQ(log->take(), "B.willDisappear, A.willAppear, B.didDisappear, A.didAppear");
  EXPECT_EQ(root->view()->window(), window);
}

TEST_F(PresentationTest, RefusedPresentationsLogAWarningAndNeverComplete) {
  auto first = makeScreen("B", log);
  root->presentViewController(first, false);
  bool completed = false;
  root->presentViewController(makeScreen("C", log), false, [&] { completed = true; });
  auto orphanLog = std::make_shared<LifecycleLog>();
  auto orphan = makeScreen("Orphan", orphanLog);
  orphan->presentViewController(makeScreen("D", log), false, [&] { completed = true; });  // not in a window
  root->presentViewController(first, false, [&] { completed = true; });                   // already presented
  settle();
  EXPECT_FALSE(completed);
  EXPECT_EQ(root->presentedViewController(), first);
  EXPECT_TRUE(log::containsText("which is already presenting"));
  EXPECT_TRUE(log::containsText("not in the window hierarchy"));
}

TEST_F(PresentationTest, DismissingFromTheBottomTakesTheWholeChain) {
  auto b = makeScreen("B", log);
  auto c = makeScreen("C", log);
  root->presentViewController(b, false);
  b->presentViewController(c, false);
  settle();
  log->take();
  EXPECT_EQ(window->topMostViewController(), c);
  root->dismissViewController(false, [&] { log->add("done"); });
  settle();
  EXPECT_EQ(log->take(), "C.willDisappear, B.willDisappear, C.didDisappear, B.didDisappear, done");
  EXPECT_EQ(window->topMostViewController(), root);
  bool ran = false;
  root->dismissViewController(false, [&] { ran = true; });  // nothing to dismiss: still completes
  settle();
  EXPECT_TRUE(ran);
}

TEST_F(PresentationTest, AlertDismissesThenRunsTheHandler) {
  auto alert = AlertController::make("Delete listing?", "This cannot be undone.");
  alert->addAction(AlertAction::make("Cancel", AlertActionStyle::Cancel));
  auto remove = AlertAction::make("Delete", AlertActionStyle::Destructive, [&](AlertAction& a) {
    log->add("handler " + a.title() + (root->presentedViewController() ? " (alert still up)" : " (alert gone)"));
  });
  alert->addAction(remove);
  alert->addAction(AlertAction::make("Another cancel", AlertActionStyle::Cancel));  // refused
  EXPECT_EQ(failedAssertions().size(), 1u);
  clearFailedAssertions();
  EXPECT_FALSE(alert->pickAction("Delete"));  // not presented
  root->presentViewController(alert, true);
  settle();
  EXPECT_EQ(log->take(), "");  // the presenter stays on screen
  remove->setEnabled(false);
  EXPECT_FALSE(alert->pickAction("Delete"));
  remove->setEnabled(true);
  EXPECT_FALSE(alert->pickAction("Nope"));
  EXPECT_FALSE(alert->pickAction(5));
  EXPECT_TRUE(alert->pickAction("Delete"));
  EXPECT_FALSE(alert->pickAction("Cancel"));  // already going away
  EXPECT_EQ(log->take(), "");
  settle();
  EXPECT_EQ(log->take(), "handler Delete (alert gone)");
}

TEST_F(PresentationTest, AlertTextFieldsOnlyOnAlerts) {
  auto sheet = AlertController::make(std::nullopt, std::nullopt, AlertStyle::ActionSheet);
  sheet->addTextField();
  EXPECT_TRUE(sheet->textFields().empty());
  EXPECT_EQ(failedAssertions().size(), 1u);
  clearFailedAssertions();
  auto alert = AlertController::make("Rename", std::nullopt);
  alert->addTextField([](TextField& f) { f.setPlaceholder("Name"); });
  ASSERT_EQ(alert->textFields().size(), 1u);
  EXPECT_EQ(alert->textFields()[0]->placeholder(), "Name");
  EXPECT_EQ(alert->textFields()[0]->superview(), nullptr);  // the view is built when shown
  alert->loadViewIfNeeded();
  EXPECT_TRUE(alert->textFields()[0]->isDescendantOf(*alert->view()));
}

}  // namespace
}  // namespace platform
