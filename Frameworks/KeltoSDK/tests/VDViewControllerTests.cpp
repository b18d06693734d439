// The base screen: page tracking on every appearance, the navigation bar background, navigation by URL and
// the navigation delegate bookkeeping.
#include <gtest/gtest.h>

#include "KeltoSDK/LibraryComponents/Navigation/VDItemListNavigationControllerDelegate.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouteHandler.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Application/DeviceSettings.h"
#include "UI/Testing/UIDriver.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"
#include "VDCommons/Routing/VDCommonRouter.h"
#include "VDPlace/Place/VDPlace.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"

using platform::Rect;
using platform::Ref;
using platform::testing::UIDriver;

namespace {

// A base screen whose hooks a test sets, counting what it sends.
class ProbeScreen : public VDViewController {
  VD_OBJECT(ProbeScreen)
 public:
  std::optional<bool> trackPageView, keltodataTrackPageView, opaque;
  uint64_t mode = 0;
  int analyticsViews = 0, keltodataSends = 0;

  bool wantsOpaqueNavigationBar() override { return opaque.value_or(true); }
  bool shouldTrackPageView() override { return trackPageView.value_or(true); }
  bool shouldKeltodataTrackPageView() override {
    return keltodataTrackPageView ? *keltodataTrackPageView : VDViewController::shouldKeltodataTrackPageView();
  }
  uint64_t getKeltodataTrackMode() override { return mode; }
  void trackPageViewOnGA() override {
    ++analyticsViews;
    VDViewController::trackPageViewOnGA();
  }
  void trackPageViewOnKeltodata() override {
    VDViewController::trackPageViewOnKeltodata();
    if (keltodataPageTrackBuilder()->isSent() && mode != 1) ++keltodataSends;
  }
};

// A screen with a constant path, given by overriding screenName.
class ConstantPathScreen : public VDViewController {
  VD_OBJECT(ConstantPathScreen)
 public:
  std::string screenName() override { return "/search/results/"; }
};

// Opened by "kelto://basescreen/next"; does not want the opaque bar.
class NextScreen : public VDViewController {
  VD_OBJECT(NextScreen)
 public:
  bool wantsOpaqueNavigationBar() override { return false; }
};

class BaseScreenTestHandler : public VDRouteHandler {
  VD_OBJECT(BaseScreenTestHandler)
 public:
  BaseScreenTestHandler() { registerRoute(VDRoute::initWithPathViewController("/next", "NextScreen")); }
};

// Counts the deep links the place component reports as shown.
class BaseScreenPlace : public platform::Object, public VDPlaceProtocol {
  VD_OBJECT(BaseScreenPlace)
 public:
  static std::vector<std::string>& shown() {
    static std::vector<std::string> links;
    return links;
  }
  void didExcecuteDeepLinkURL(const platform::Url& url) override { shown().push_back(url.absoluteString()); }
};

VD_REGISTER_CLASS(BaseScreenPlace, Object);
VD_REGISTER_CLASS(ProbeScreen, VDViewController);
VD_REGISTER_CLASS(ConstantPathScreen, VDViewController);
VD_REGISTER_CLASS(NextScreen, VDViewController);
VD_REGISTER_CLASS(BaseScreenTestHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(BaseScreenTestHandler, "basescreen");

struct RecordingNavigationDelegate : platform::Object, platform::NavigationControllerDelegate {};

std::string pagePath(VDViewController& screen) {
  return screen.keltodataPageTrackBuilder()->mTrack()->path.value_or("");
}

platform::Url url(const std::string& text) { return *platform::Url::parse(text); }

}  // namespace

TEST(VDViewController, PageSendsFollowTheHooks) {
  struct Case {
    std::optional<bool> track, keltodata;
    uint64_t mode;
    int analytics, keltodataSends;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, 0, 1, 1},  // both by default
      {false, std::nullopt, 0, 0, 0},         // the first-party track follows the analytics answer
      {false, true, 0, 0, 1},                 // unless it is overridden on its own
      {true, std::nullopt, 1, 1, 0},          // deferred: context and mode set, nothing sent
      {true, std::nullopt, 2, 1, 1},          // reload mode sends
  };
  for (const auto& c : cases) {
    auto screen = std::make_shared<ProbeScreen>();
    screen->trackPageView = c.track;
    screen->keltodataTrackPageView = c.keltodata;
    screen->mode = c.mode;
    auto driver = UIDriver::forRoot(platform::NavigationController::withRoot(screen));
    EXPECT_EQ(screen->analyticsViews, c.analytics) << c.mode;
    EXPECT_EQ(screen->keltodataSends, c.keltodataSends) << c.mode;
    auto builder = screen->keltodataPageTrackBuilder();
    EXPECT_EQ(builder->mMode().trackMode, c.mode);
    EXPECT_EQ(builder->isSent(), c.keltodataSends > 0);
  }
  // The appearance leaves its context on the issue tracker.
  EXPECT_EQ(VDIssueTracker::breadcrumbs().empty(), false);
  EXPECT_TRUE(VDIssueTracker::trackingModule());
}

TEST(VDViewController, ScreenPathsWithoutTwoSlashesAreFiledUnderUnknown) {
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {"/home/feed/", "/home/feed/"}, {"/home/feed", "/home/feed"},           {"home", "/unknown/home"},
      {"/home", "/unknown//home"},    {std::nullopt, "/unknown/ProbeScreen"},
  };
  for (const auto& [name, path] : cases) {
    auto screen = std::make_shared<ProbeScreen>();
    screen->setScreenName(name);
    screen->loadViewIfNeeded();
    EXPECT_EQ(pagePath(*screen), path) << name.value_or("(none)");
  }
  // An overridden screen name is the track's path from creation on.
  auto constant = std::make_shared<ConstantPathScreen>();
  EXPECT_EQ(pagePath(*constant), "/search/results/");
  EXPECT_EQ(constant->screenName(), "/search/results/");
}

TEST(VDViewController, CreationSetsTheBarStateFromTheHooks) {
  auto screen = std::make_shared<NextScreen>();
  EXPECT_FALSE(screen->hasOpaqueNavigationBar());
  EXPECT_FALSE(screen->automaticallyAdjustsScrollViewInsets());
  EXPECT_EQ(screen->navigationBarColor(), vd_navigationBarColor());
  EXPECT_EQ(screen->navigationBarTintColor(), vd_textNavigationBarColor());
  EXPECT_EQ(screen->supportedInterfaceOrientations(), 6u);
  EXPECT_EQ(screen->vdVertical(), 5);
  screen->loadViewIfNeeded();
  ASSERT_TRUE(screen->navigationItem()->backBarButtonItem());
  EXPECT_EQ(screen->navigationItem()->backBarButtonItem()->title(), "");
  screen->shortenBackButtonWithTitle("Results");
  EXPECT_EQ(screen->navigationItem()->backBarButtonItem()->title(), "Results");

  auto opaque = std::make_shared<ProbeScreen>();
  EXPECT_TRUE(opaque->hasOpaqueNavigationBar());
  EXPECT_EQ(opaque->edgesForExtendedLayout(), kVDRectEdgeAllButTop);
}

TEST(VDViewController, BarBackgroundSlidesBetweenOpaqueAndPlainScreens) {
  auto first = std::make_shared<ProbeScreen>();
  auto navigation = platform::NavigationController::withRoot(first);
  auto driver = UIDriver::forRoot(navigation);
  auto bar = navigation->navigationBar();
  double w = bar->frame().width();
  auto background = first->navigationBarBackgroundView();
  ASSERT_TRUE(background);
  EXPECT_EQ(background->frame(), Rect(0, 0, w, bar->frame().height() + 20));
  EXPECT_EQ(background->backgroundColor(), vd_navigationBarColor());
  EXPECT_TRUE(bar->hidesShadow());
  EXPECT_EQ(bar->titleFont(), vd_lightSystemFontOfSize(18));
  EXPECT_EQ(bar->titleColor(), vd_textNavigationBarColor());
  EXPECT_EQ(bar->tintColor(), vd_textNavigationBarColor());

  // To a plain screen: it counts as opaque, the background stays.
  navigation->pushViewController(std::make_shared<platform::ViewController>(), true);
  driver.advance(1);
  EXPECT_EQ(background->frame().x(), 0);
  ASSERT_TRUE(driver.goBack().ok());
  driver.advance(1);

  // To a base screen without the opaque bar: it slides out to the left, and back in on the pop.
  auto plain = std::make_shared<NextScreen>();
  navigation->pushViewController(plain, true);
  driver.advance(1);
  EXPECT_EQ(background->frame().x(), -w);
  EXPECT_EQ(plain->navigationBarBackgroundView(), background);  // one background per bar
  ASSERT_TRUE(driver.goBack().ok());
  driver.advance(1);
  EXPECT_EQ(background->frame().x(), 0);

  // A new colour shows at once.
  first->setNavigationBarColor(platform::Color::rgb255(1, 2, 3));
  EXPECT_EQ(background->backgroundColor(), platform::Color::rgb255(1, 2, 3));
  EXPECT_FALSE(first->navigationBarColorChanged());

  // A modal presentation over the screen leaves the background where it is.
  first->presentViewController(std::make_shared<NextScreen>(), true);
  driver.advance(1);
  EXPECT_EQ(background->frame().x(), 0);
}

TEST(VDViewController, OnlyTheOutermostBaseScreenHandlesTheBar) {
  auto parent = std::make_shared<ProbeScreen>();
  auto child = std::make_shared<ProbeScreen>();
  parent->addChildViewController(child);
  EXPECT_TRUE(child->hasParentAlreadyHandlingOpaqueNavigationBar());

  auto container = std::make_shared<platform::ViewController>();
  auto navigation = platform::NavigationController::withRoot(container);
  auto inner = std::make_shared<ProbeScreen>();
  container->addChildViewController(inner);
  EXPECT_FALSE(inner->hasParentAlreadyHandlingOpaqueNavigationBar());
  EXPECT_TRUE(VDViewController::controllerHasOpaqueNavigationBar(container));
  EXPECT_FALSE(VDViewController::controllerHasOpaqueNavigationBar(std::make_shared<NextScreen>()));
}

TEST(VDViewController, PushByURLAndTheNavigationDelegateComesBack) {
  auto first = std::make_shared<ProbeScreen>();
  auto navigation = platform::NavigationController::withRoot(first);
  auto original = std::make_shared<RecordingNavigationDelegate>();
  navigation->setDelegate(original);
  auto driver = UIDriver::forRoot(navigation);
  EXPECT_EQ(first->parentNavigationControllerDelegate(), original);
  EXPECT_EQ(first->keltodataSends, 1);

  // Type 3 pushes animated without the zoom delegate; the place component hears of the link.
  auto link = url("kelto://basescreen/next");
  VDPlace::sharedInstance()->registerHandlerClassForDeepLinkURL("BaseScreenPlace", link);
  BaseScreenPlace::shown().clear();
  first->pushViewControllerForURLWithAnimationType(link, 3);
  driver.settle();
  VDPlace::sharedInstance()->unregisterHandlerClassForDeepLinkURL("BaseScreenPlace", link);
  EXPECT_EQ(BaseScreenPlace::shown(), std::vector<std::string>{"kelto://basescreen/next"});
  EXPECT_EQ(navigation->viewControllers().size(), 2u);
  EXPECT_EQ(first->myNavigationControllerDelegate(), nullptr);
  ASSERT_TRUE(driver.goBack().ok());
  EXPECT_EQ(first->keltodataSends, 2);  // the same builder again

  // Type 0 makes the zoom delegate the stack's delegate; popping back restores the first one.
  first->pushViewControllerForURLWithAnimationType(url("kelto://basescreen/next"), 0);
  driver.settle();
  ASSERT_TRUE(
      std::dynamic_pointer_cast<VDItemListNavigationControllerDelegate>(first->myNavigationControllerDelegate()));
  EXPECT_EQ(navigation->topViewController()->className(), "NextScreen");
  ASSERT_TRUE(driver.goBack().ok());
  EXPECT_EQ(navigation->delegate(), original);
  EXPECT_EQ(first->keltodataSends, 3);

  // An unknown URL pushes nothing.
  first->pushViewControllerForURL(url("kelto://nosuchhost/x"));
  driver.settle();
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST(VDViewController, TitleViewFadesForAnArrivingBaseScreenOnNewSystemsOnly) {
  for (const char* version : {"16.4", "10.3"}) {
    platform::DeviceSettings::shared()->systemVersion = version;
    auto first = std::make_shared<ProbeScreen>();
    auto title = std::make_shared<platform::View>();
    first->navigationItem()->setTitleView(title);
    auto navigation = platform::NavigationController::withRoot(first);
    auto driver = UIDriver::forRoot(navigation);
    navigation->pushViewController(std::make_shared<NextScreen>(), true);
    driver.advance(1);
    EXPECT_EQ(title->alpha(), std::string(version) == "16.4" ? 0 : 1) << version;
    ASSERT_TRUE(driver.goBack().ok());
    navigation->pushViewController(std::make_shared<platform::ViewController>(), true);
    driver.advance(1);
    EXPECT_EQ(title->alpha(), 1) << version;
  }
}
