#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/Routing/VDKeltodataPageTrackable.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouteHandler.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "Testing/Fixture.h"
#include "UI/Screens/ViewController.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"
#include "VDCommons/Routing/VDCommonRouteViewControllerProtocol.h"

namespace {

// A screen of the base-screen family: keeps its parameters and has a page track.
class RouteTestScreen : public platform::ViewController,
                        public VDKeltodataPageTrackable,
                        public VDCommonRouteViewControllerProtocol {
  VD_OBJECT(RouteTestScreen)
 public:
  platform::Ref<VDKeltodataTrackBuilder> keltodataPageTrackBuilder() override { return pageTrack; }
  void initWithDictionary(const platform::json::Object& parameters) override { this->parameters = parameters; }

  platform::Ref<VDKeltodataTrackBuilder> pageTrack = std::make_shared<VDKeltodataTrackBuilder>("/test/screen", "view");
  platform::json::Object parameters;
};

// A plain screen outside the base-screen family.
class PlainTestScreen : public platform::ViewController {
  VD_OBJECT(PlainTestScreen)
};

class RouteTestHandler : public VDRouteHandler {
  VD_OBJECT(RouteTestHandler)
 public:
  RouteTestHandler() { registerRoute(VDRoute::initWithPathViewController("/item", "RouteTestScreen")); }
};

VD_REGISTER_CLASS(RouteTestScreen, VDViewController);
VD_REGISTER_CLASS(PlainTestScreen, ViewController);
VD_REGISTER_CLASS(RouteTestHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(RouteTestHandler, "routetest");

class RoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The base screen lives in the screens part of the framework; stand in for it while it is absent.
    if (!platform::Class::named(kVDViewControllerClassName)) {
      platform::Class::registerClass(
          {kVDViewControllerClassName, "ViewController", [] { return std::make_shared<platform::ViewController>(); }});
    }
  }

  static platform::Ref<RouteTestScreen> open(const std::string& text) {
    auto url = platform::Url::parse(text);
    EXPECT_TRUE(url) << text;
    return std::dynamic_pointer_cast<RouteTestScreen>(VDRouter::router()->viewControllerForURLIsPublic(url, false));
  }
};

}  // namespace

TEST_F(RoutingTest, RouterIsTheCommonsRouter) { EXPECT_EQ(VDRouter::router(), VDCommonRouter::router()); }

TEST_F(RoutingTest, FragmentBecomesExtraParametersAndPlatformFragment) {
  auto screen = open("kelto://routetest/item?q=1#promo&x=1");
  ASSERT_TRUE(screen);
  EXPECT_EQ(platform::json::stringFor(screen->parameters, "fragment"), "promo");
  EXPECT_EQ(platform::json::stringFor(screen->parameters, "full_fragment"), "promo&x=1");
  EXPECT_EQ(platform::json::stringFor(screen->pageTrack->mTrack()->platformData, "fragment"), "x=1");
}

TEST_F(RoutingTest, ExtraParametersTable) {
  VDRouteHandler handler;
  struct Case {
    const char* url;
    platform::json::Object expected;
  };
  const std::vector<Case> cases = {
      {"kelto://routetest/item", {}},
      {"kelto://routetest/item#a=b", {{"full_fragment", "a=b"}}},
      {"kelto://routetest/item#search", {{"fragment", "search"}, {"full_fragment", "search"}}},
      {"kelto://routetest/item#search&a=1&b=2", {{"fragment", "search"}, {"full_fragment", "search&a=1&b=2"}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(handler.parseExtraParametersFromURL(*platform::Url::parse(c.url)), c.expected) << c.url;
}

TEST_F(RoutingTest, WithoutFragmentThePageTrackIsUnchanged) {
  auto screen = open("kelto://routetest/item");
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->parameters.contains("fragment"));
  EXPECT_FALSE(screen->parameters.contains("full_fragment"));
  EXPECT_FALSE(screen->pageTrack->mTrack()->platformData.contains("fragment"));
}

TEST_F(RoutingTest, PrepareLeavesOtherScreensAlone) {
  VDRouteHandler handler;
  auto plain = std::make_shared<PlainTestScreen>();
  handler.prepareViewControllerWithURL(plain, *platform::Url::parse("kelto://routetest/item#a&x=1"));
  handler.prepareViewControllerWithURL(nullptr, *platform::Url::parse("kelto://routetest/item#a&x=1"));
  EXPECT_TRUE(platform::failedAssertions().empty());
}

TEST_F(RoutingTest, EveryRequestLeavesABreadcrumb) {
  auto handler = std::dynamic_pointer_cast<VDRouteHandler>(VDRouter::router()->handlerForHost("routetest"));
  ASSERT_TRUE(handler);
  EXPECT_EQ(handler->viewControllerForURLIsPublic(std::nullopt, false), nullptr);
  EXPECT_TRUE(handler->viewControllerForURLIsPublic(platform::Url::parse("kelto://routetest/item"), true));
  EXPECT_EQ(handler->viewControllerForURLIsPublic(platform::Url::parse("kelto://routetest/none"), false), nullptr);
  auto crumbs = VDIssueTracker::breadcrumbs();
  ASSERT_GE(crumbs.size(), 3u);
  EXPECT_EQ(crumbs[crumbs.size() - 3].text, "viewControllerForURL: NIL_URL isPublic:0");
  EXPECT_EQ(crumbs[crumbs.size() - 2].text, "viewControllerForURL: kelto://routetest/item isPublic:1");
  EXPECT_EQ(crumbs[crumbs.size() - 1].text, "viewControllerForURL: kelto://routetest/none isPublic:0");
}

TEST_F(RoutingTest, RoutesAcceptOnlyBaseScreens) {
  VDRouteHandler handler;
  EXPECT_TRUE(handler.registerRoute(VDRoute::initWithPathViewController("/ok", "RouteTestScreen")));
  EXPECT_TRUE(platform::failedAssertions().empty());

  EXPECT_FALSE(handler.registerRoute(VDRoute::initWithPathViewController("/plain", "PlainTestScreen")));
  EXPECT_FALSE(handler.registerRoute(VDRoute::initWithPathViewController("/none", "")));
  EXPECT_EQ(platform::failedAssertions(),
            (std::vector<std::string>{"PlainTestScreen is not a subclass of VDViewController",
                                      "No view controller provided"}));
  EXPECT_EQ(handler.routes().size(), 1u);
}
