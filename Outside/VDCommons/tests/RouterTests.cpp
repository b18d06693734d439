#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Views/Window.h"
#include "VDCommons/Routing/VDCommonRouteViewControllerProtocol.h"
#include "VDCommons/Routing/VDCommonRouter.h"
#include "VDCommons/Routing/VDScreenRouting.h"

namespace json = platform::json;
using platform::Ref;
using platform::Url;
using platform::ViewController;

// A screen that keeps the route parameters it was given.
class RoutedScreen : public ViewController, public VDCommonRouteViewControllerProtocol {
  VD_OBJECT(RoutedScreen)

 public:
  void initWithDictionary(const json::Object& parameters) override {
    ++initCount;
    this->parameters = parameters;
  }
  json::Object parameters;
  int initCount = 0;
};
VD_REGISTER_CLASS(RoutedScreen, ViewController);

class MeScreen : public RoutedScreen {
  VD_OBJECT(MeScreen)
};
VD_REGISTER_CLASS(MeScreen, RoutedScreen);

class OrderScreen : public RoutedScreen {
  VD_OBJECT(OrderScreen)
};
VD_REGISTER_CLASS(OrderScreen, RoutedScreen);

// A screen that does not read route parameters.
class PlainScreen : public ViewController {
  VD_OBJECT(PlainScreen)
};
VD_REGISTER_CLASS(PlainScreen, ViewController);

// Registered, made by name, but not a screen.
class NotAScreen : public platform::Object {
  VD_OBJECT(NotAScreen)
};
VD_REGISTER_CLASS(NotAScreen, Object);

// A route that accepts only RoutedScreen kinds, as a framework's own route class would.
class StrictRoute : public VDCommonRoute {
 public:
  using VDCommonRoute::VDCommonRoute;
  bool validateViewController(const std::string& name) override {
    asked.push_back(name);
    return VDCommonRoute::validateViewController(name) && platform::Class::isSubclassOf(name, "RoutedScreen");
  }
  std::vector<std::string> asked;
};

class ItemsHandler : public VDCommonRouteHandler {
  VD_OBJECT(ItemsHandler)

 public:
  ItemsHandler() {
    accepted.push_back(registerRoute(std::make_shared<VDCommonRoute>("/", "PlainScreen")));
    accepted.push_back(registerRoute(std::make_shared<VDCommonRoute>("/:itemId", "RoutedScreen")));
    accepted.push_back(registerRoute(std::make_shared<VDCommonRoute>("/me", "MeScreen")));
    accepted.push_back(
        registerRoute(std::make_shared<VDCommonRoute>("/purchases/:purchase_id/orders/:order_id", "OrderScreen")));
    auto hidden = std::make_shared<VDCommonRoute>("/private/settings", "RoutedScreen");
    hidden->setIsPublic(false);
    accepted.push_back(registerRoute(hidden));
    // Refused: not a screen, unknown class, no class, nameless parameter, and a screen the strict route refuses.
    accepted.push_back(registerRoute(std::make_shared<VDCommonRoute>("/object", "NotAScreen")));
    accepted.push_back(registerRoute(std::make_shared<VDCommonRoute>("/unknown", "NoSuchClass")));
    accepted.push_back(registerRoute(std::make_shared<VDCommonRoute>("/none", "")));
    accepted.push_back(registerRoute(std::make_shared<VDCommonRoute>("/a/:", "RoutedScreen")));
    strict = std::make_shared<StrictRoute>("/strict", "PlainScreen");
    accepted.push_back(registerRoute(strict));
    accepted.push_back(registerRoute(nullptr));
  }

  json::Object parseExtraParametersFromURL(const Url& url) override {
    extraCalls.push_back(url.absoluteString());
    json::Object extra;
    if (auto fragment = url.fragment()) extra["fragment"] = *fragment;
    extra["url"] = "replaced?";  // never replaces the URL entry
    return extra;
  }
  void prepareViewControllerWithURL(const Ref<ViewController>& screen, const Url& url) override {
    prepared.push_back({screen, url.absoluteString()});
  }

  std::vector<bool> accepted;
  std::shared_ptr<StrictRoute> strict;
  std::vector<std::string> extraCalls;
  std::vector<std::pair<Ref<ViewController>, std::string>> prepared;
};
VD_REGISTER_CLASS(ItemsHandler, VDCommonRouteHandler);
// Registered at load time, in upper case.
VD_REGISTER_ROUTE_HANDLER(ItemsHandler, "Items");

class OtherHandler : public VDCommonRouteHandler {
  VD_OBJECT(OtherHandler)

 public:
  OtherHandler() { registerRoute(std::make_shared<VDCommonRoute>("/", "MeScreen")); }
};
VD_REGISTER_CLASS(OtherHandler, VDCommonRouteHandler);

namespace {

std::optional<Url> url(const std::string& text) {
  auto parsed = Url::parse(text);
  EXPECT_TRUE(parsed) << text;
  return parsed;
}

Ref<ViewController> open(const std::string& text, bool isPublic = false) {
  return VDCommonRouter::router()->viewControllerForURLIsPublic(url(text), isPublic);
}

Ref<ItemsHandler> itemsHandler() {
  return std::dynamic_pointer_cast<ItemsHandler>(VDCommonRouter::router()->handlerForHost("items"));
}

}  // namespace

TEST(VDCommonRouter, MatchesHostsExactlyAndWithoutCase) {
  struct Case {
    std::string url;
    bool found;
  } cases[] = {
      {"kelto://items/VDA1", true},      {"kelto://ITEMS/VDA1", true}, {"https://items/VDA1", true},
      {"kelto://items:8080/VDA1", true}, {"kelto://item/VDA1", false}, {"kelto://itemsx/VDA1", false},
      {"kelto://unknown/VDA1", false},   {"kelto:items/VDA1", false},  {"kelto:///items/VDA1", false},
      {"kelto://sub.items/VDA1", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(open(c.url) != nullptr, c.found) << c.url;
  }
  EXPECT_EQ(VDCommonRouter::router()->viewControllerForURLIsPublic(std::nullopt, false), nullptr);
}

TEST(VDCommonRouter, MatchesPathPatternsLiteralSegmentsFirst) {
  struct Case {
    std::string url;
    std::string screenClass;  // "" for no screen
    json::Object params;
  } cases[] = {
      {"kelto://items", "PlainScreen", {}},
      {"kelto://items/", "PlainScreen", {}},
      {"kelto://items/VDA1", "RoutedScreen", {{"itemId", "VDA1"}}},
      {"kelto://items/VDA1/", "RoutedScreen", {{"itemId", "VDA1"}}},
      {"kelto://items//VDA1", "RoutedScreen", {{"itemId", "VDA1"}}},
      // "/me" was registered after "/:itemId" and still wins.
      {"kelto://items/me", "MeScreen", {}},
      {"kelto://items/Me", "RoutedScreen", {{"itemId", "Me"}}},
      {"kelto://items/purchases/55/orders/77", "OrderScreen", {{"purchase_id", "55"}, {"order_id", "77"}}},
      {"kelto://items/purchases/orderId/orders/a%20b",
       "OrderScreen",
       {{"purchase_id", "orderId"}, {"order_id", "a b"}}},
      // A decoded "/" stays inside its segment: the value never reaches another route.
      {"kelto://items/purchases%2F55%2Forders%2F77", "RoutedScreen", {{"itemId", "purchases/55/orders/77"}}},
      {"kelto://items/%2E%2E", "RoutedScreen", {{"itemId", ".."}}},
      {"kelto://items/purchases/55/orders", "", {}},
      {"kelto://items/a/b/c/d/e", "", {}},
      {"kelto://items/object", "RoutedScreen", {{"itemId", "object"}}},  // the refused route does not exist
      {"kelto://items/strict", "RoutedScreen", {{"itemId", "strict"}}},
  };
  for (const auto& c : cases) {
    auto screen = open(c.url);
    if (c.screenClass.empty()) {
      EXPECT_EQ(screen, nullptr) << c.url;
      continue;
    }
    ASSERT_NE(screen, nullptr) << c.url;
    EXPECT_EQ(screen->className(), c.screenClass) << c.url;
    if (auto routed = std::dynamic_pointer_cast<RoutedScreen>(screen)) {
      EXPECT_EQ(routed->parameters.at("params"), json::Value(c.params)) << c.url;
    }
  }
}

TEST(VDCommonRouter, ScreenReceivesDecodedPathQueryAndExtraParameters) {
  auto screen = std::dynamic_pointer_cast<RoutedScreen>(
      open("kelto://items/VDA%C3%B11?q=zapatos%20rojos&empty=&flag&q=second&a%26b=c%3Dd#promo&x=1"));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->initCount, 1);
  json::Value expected = {
      {"url", "kelto://items/VDA%C3%B11?q=zapatos%20rojos&empty=&flag&q=second&a%26b=c%3Dd#promo&x=1"},
      {"params", {{"itemId", "VDAñ1"}}},
      {"query", {{"q", "zapatos rojos"}, {"empty", ""}, {"flag", ""}, {"a&b", "c=d"}}},
      {"fragment", "promo&x=1"},
  };
  EXPECT_EQ(json::Value(screen->parameters), expected);

  auto bare = std::dynamic_pointer_cast<RoutedScreen>(open("kelto://items/VDA1"));
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(json::Value(bare->parameters),
            json::Value({{"url", "kelto://items/VDA1"}, {"params", {{"itemId", "VDA1"}}}, {"query", json::Object{}}}));
}

TEST(VDCommonRouter, CallsBothHooksForEveryScreenItMakesAndOnlyThen) {
  std::vector<Ref<ViewController>> made;
  for (const char* text : {"kelto://items", "kelto://items/VDA1", "kelto://items/me", "kelto://items/VDA1#f"}) {
    made.push_back(open(text));
    ASSERT_NE(made.back(), nullptr) << text;
  }
  EXPECT_EQ(open("kelto://items/no/such/path/here"), nullptr);

  auto handler = itemsHandler();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->extraCalls, (std::vector<std::string>{"kelto://items", "kelto://items/VDA1", "kelto://items/me",
                                                           "kelto://items/VDA1#f"}));
  ASSERT_EQ(handler->prepared.size(), made.size());
  for (size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(handler->prepared[i].first, made[i]);  // the very screen answered, a screen without the protocol too
    EXPECT_EQ(handler->prepared[i].second, handler->extraCalls[i]);
  }
  // One handler object per host, kept between look-ups.
  EXPECT_EQ(VDCommonRouter::router()->handlerForHost("ITEMS"), handler);
}

TEST(VDCommonRouter, RefusesRoutesWhoseClassIsNotAScreen) {
  auto handler = itemsHandler();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->accepted,
            (std::vector<bool>{true, true, true, true, true, false, false, false, false, false, false}));
  EXPECT_EQ(handler->routes().size(), 5u);
  // The subclass's validation is what decides: it was asked, with the route's class.
  EXPECT_EQ(handler->strict->asked, std::vector<std::string>{"PlainScreen"});
  EXPECT_TRUE(platform::log::containsText("NotAScreen is not a screen class"));
}

TEST(VDCommonRouter, PublicLookupsReachOnlyPublicRoutes) {
  EXPECT_NE(open("kelto://items/private/settings", false), nullptr);
  EXPECT_EQ(open("kelto://items/private/settings", true), nullptr);
  EXPECT_NE(open("kelto://items/VDA1", true), nullptr);
}

TEST(VDCommonRouter, BindsHostsToHandlerClasses) {
  auto router = VDCommonRouter::router();
  EXPECT_EQ(open("kelto://other"), nullptr);
  router->registerHandlerForHost(*platform::Class::named("OtherHandler"), "Other");
  auto screen = open("kelto://other");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->className(), "MeScreen");

  // A later binding replaces the earlier one; a class that is not a handler gives nothing.
  router->registerHandlerForHost("ItemsHandler", "other");
  auto replaced = open("kelto://other/VDA9");
  ASSERT_NE(replaced, nullptr);
  EXPECT_EQ(replaced->className(), "RoutedScreen");
  router->registerHandlerForHost("PlainScreen", "other");
  EXPECT_EQ(open("kelto://other/VDA9"), nullptr);
  router->registerHandlerForHost("", "other");  // ignored
  EXPECT_EQ(VDCommonRouter::handlerClassNameForHost("OTHER"), std::optional<std::string>("PlainScreen"));

  // Bindings outlive the router object (the fixture's reset); handler objects do not.
  auto before = router->handlerForHost("items");
  platform::resetAll();
  auto after = VDCommonRouter::router()->handlerForHost("items");
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, before);
}

// A screen on a navigation stack that opens others by URL.
class OpeningScreen : public ViewController, public VDCommonRouteViewControllerNotificationsProtocol {
 public:
  void notifyDidPushViewControllerForURL(const Url& url) override { pushed.push_back(url.absoluteString()); }
  std::vector<std::string> pushed;
};

class VDScreenRoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    opener = std::make_shared<OpeningScreen>();
    navigation = platform::NavigationController::withRoot(opener);
    window = std::make_shared<platform::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    platform::MainLoop::main().runUntilIdle();
  }
  std::shared_ptr<OpeningScreen> opener;
  Ref<platform::NavigationController> navigation;
  Ref<platform::Window> window;
};

TEST_F(VDScreenRoutingTest, PushesTheRoutedScreenAndTellsTheOpener) {
  auto pushed = vd_pushViewControllerForURL(opener, *url("kelto://items/VDA1"));
  ASSERT_NE(pushed, nullptr);
  EXPECT_EQ(navigation->topViewController(), pushed);
  EXPECT_TRUE(pushed->lastTransitionAnimated());
  EXPECT_EQ(opener->pushed, std::vector<std::string>{"kelto://items/VDA1"});

  // From the navigation controller itself, without animation; the pushed screen is not an opener.
  auto second = vd_pushViewControllerForURLAnimated(navigation, *url("kelto://items/me"), false);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(navigation->viewControllers().size(), 3u);
  EXPECT_FALSE(second->lastTransitionAnimated());
  EXPECT_EQ(opener->pushed.size(), 1u);

  // No screen for the URL, or no stack: nothing happens.
  EXPECT_EQ(vd_pushViewControllerForURL(opener, *url("kelto://nowhere/1")), nullptr);
  EXPECT_EQ(vd_pushViewControllerForURL(std::make_shared<OpeningScreen>(), *url("kelto://items/VDA1")), nullptr);
  EXPECT_EQ(vd_pushViewControllerForURL(nullptr, *url("kelto://items/VDA1")), nullptr);
  EXPECT_EQ(navigation->viewControllers().size(), 3u);
  EXPECT_EQ(opener->pushed.size(), 1u);
}

TEST_F(VDScreenRoutingTest, PresentsTheRoutedScreen) {
  int completions = 0;
  auto presented = vd_presentViewControllerForURLAnimatedCompletion(opener, *url("kelto://items/VDA1"), true,
                                                                    [&] { ++completions; });
  ASSERT_NE(presented, nullptr);
  EXPECT_EQ(opener->presentedViewController(), presented);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(opener->pushed.empty());

  EXPECT_EQ(
      vd_presentViewControllerForURLAnimatedCompletion(opener, *url("kelto://nowhere"), true, [&] { ++completions; }),
      nullptr);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(completions, 1);
}
