#include <gtest/gtest.h>

#include "Device/Network/NetworkStatus.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouteHandler.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "KeltoSDK/LibraryComponents/VC+LoadingMessage/VDLoadingMessage.h"
#include "KeltoSDK/LibraryComponents/WebView/VDNativeWebViewController.h"
#include "KeltoSDK/LibraryComponents/WebView/VDWebViewRefreshManager.h"
#include "Testing/Fixture.h"
#include "UI/Testing/UIDriver.h"

using platform::HttpRequest;
using platform::NavigationController;
using platform::Ref;
using platform::testing::UIDriver;

namespace {

const std::string kPageA = "https://www.vendaro.com/a";
const std::string kPageB = "https://www.vendaro.com/b";

// The native screen that "kelto://webviewtest/screen" opens.
class WebLinkTargetScreen : public VDViewController {
  VD_OBJECT(WebLinkTargetScreen)
};

class WebLinkTestHandler : public VDRouteHandler {
  VD_OBJECT(WebLinkTestHandler)
 public:
  WebLinkTestHandler() { registerRoute(VDRoute::initWithPathViewController("/screen", "WebLinkTargetScreen")); }
};

// A flow screen that records its hook, as the login web screens do.
class FlowWebScreen : public VDNativeWebViewController {
  VD_OBJECT(FlowWebScreen)
 public:
  std::vector<std::string> matched;
  void performActionBeforeClosingForCallback(const HttpRequest& request, const std::string& callback) override {
    matched.push_back(callback);
  }
};

VD_REGISTER_CLASS(WebLinkTargetScreen, VDViewController);
VD_REGISTER_CLASS(WebLinkTestHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(WebLinkTestHandler, "webviewtest");
VD_REGISTER_CLASS(FlowWebScreen, VDNativeWebViewController);

struct WebStack {
  Ref<platform::ViewController> root = std::make_shared<platform::ViewController>();
  Ref<NavigationController> navigation = NavigationController::withRoot(root);
  UIDriver driver = UIDriver::forRoot(navigation);

  template <class T = VDNativeWebViewController>
  Ref<T> open(const std::string& url, std::optional<std::vector<std::string>> callbacks, bool stackMode) {
    auto screen = VDNativeWebViewController::controllerWithURLCallbacksStackMode<T>(url, callbacks, stackMode);
    navigation->pushViewController(screen, true);
    screen->loadWebView();
    driver.settle();
    return screen;
  }
  Ref<VDNativeWebViewController> top() const {
    return std::dynamic_pointer_cast<VDNativeWebViewController>(navigation->topViewController());
  }
};

}  // namespace

TEST(NativeWebView, LoadsThePageAndFinishesLikeThePageSays) {
  WebStack s;
  auto screen = s.open(kPageA, std::nullopt, false);
  EXPECT_EQ(screen->webView()->url(), kPageA);
  EXPECT_TRUE(vd_isLoadingMessage(screen));
  EXPECT_EQ(screen->view()->accessibilityIdentifier(), "VD Native Web View Controller");
  EXPECT_EQ(screen->screenName(), "VD_WEB_VIEW_CONTROLLER");
  EXPECT_EQ(screen->closeButton()->title(), "Close");

  screen->setUseWebTitleAsControllerTitle(true);
  screen->webView()->simulateLoadFinished("Help centre");
  s.driver.settle();
  EXPECT_FALSE(vd_isLoadingMessage(screen));
  EXPECT_FALSE(screen->webView()->isHidden());
  EXPECT_EQ(screen->title(), "Help centre");
  EXPECT_EQ(screen->webView()->evaluatedScripts(), std::vector<std::string>{kVDNativeWebViewTouchCalloutScript});

  // A failed load hides the loading overlay and leaves the screen as it was.
  screen->loadWebView();
  EXPECT_TRUE(vd_isLoadingMessage(screen));
  screen->webView()->simulateLoadFailed(platform::Error(platform::kURLErrorDomain, platform::URLError::kTimedOut));
  EXPECT_FALSE(vd_isLoadingMessage(screen));
  EXPECT_EQ(s.top(), screen);
}

TEST(NativeWebView, TappedAppLinksOpenTheirNativeScreenAndThePageStays) {
  WebStack s;
  auto screen = s.open(kPageA, std::vector<std::string>{"RBAMobileSuccess"}, false);
  screen->webView()->simulateLoadFinished();
  // Routed even though it holds a callback string: the scheme test comes first.
  ASSERT_TRUE(screen->webView()->simulateLinkTap("kelto://webviewtest/screen?next=RBAMobileSuccess"));
  s.driver.settle();
  EXPECT_TRUE(std::dynamic_pointer_cast<WebLinkTargetScreen>(s.navigation->topViewController()));
  EXPECT_EQ(screen->webView()->url(), kPageA);
  EXPECT_EQ(s.navigation->viewControllers().size(), 3u);
}

TEST(NativeWebView, AppLinksAreRoutedOnlyFromPagesOnAnAuthorisedDomain) {
  for (const char* page :
       {"https://evil.example.com/a", "http://www.vendaro.com/a", "https://www.vendaro.com.evil.example/a"}) {
    WebStack s;
    auto screen = s.open(page, std::nullopt, false);
    screen->webView()->simulateLoadFinished();
    screen->webView()->simulateLinkTap("kelto://webviewtest/screen");
    s.driver.settle();
    EXPECT_EQ(s.top(), screen) << page;
    EXPECT_EQ(screen->webView()->url(), page) << "the page stays";
  }
}

TEST(NativeWebView, PopBackFindsAScreenOpenedWithAQuery) {
  WebStack s;
  auto first = s.open(kPageA + "?from=app", std::nullopt, true);
  first->webView()->simulateLoadFinished();
  ASSERT_TRUE(first->webView()->simulateLinkTap(kPageB));
  s.driver.settle();
  ASSERT_NE(s.top(), first);
  s.top()->webView()->simulateLoadFinished();
  ASSERT_TRUE(s.top()->webView()->simulateLinkTap(kPageA + "?z=1"));
  s.driver.settle();
  EXPECT_EQ(s.top(), first);
  EXPECT_EQ(s.navigation->viewControllers().size(), 2u);
}

TEST(NativeWebView, CallbackStringsEndTheFlowIgnoringCase) {
  WebStack s;
  auto flow = s.open<FlowWebScreen>(kPageA, std::vector<std::string>{"RBAMobileSuccess", "RBAMobileFailed"}, true);
  flow->webView()->simulateLoadFinished();
  ASSERT_TRUE(flow->webView()->simulateLinkTap("https://www.vendaro.com/other?step=2"));
  s.driver.settle();
  auto pushed = std::dynamic_pointer_cast<FlowWebScreen>(s.navigation->topViewController());
  ASSERT_TRUE(pushed);  // a screen of the flow's own class
  EXPECT_TRUE(pushed->matched.empty());

  pushed->webView()->simulateLoadFinished();
  pushed->webView()->loadURL("https://www.vendaro.com/done?status=rbamobilefailed");
  s.driver.settle();
  EXPECT_EQ(pushed->matched, std::vector<std::string>{"RBAMobileFailed"});
  EXPECT_EQ(s.navigation->viewControllers().size(), 1u);  // closed back to the root
}

TEST(NativeWebView, WithoutStackModeEveryWebNavigationLoadsInPlace) {
  WebStack s;
  auto screen = s.open(kPageA, std::vector<std::string>{}, false);
  screen->webView()->simulateLoadFinished();
  ASSERT_TRUE(screen->webView()->simulateLinkTap(kPageB + "?q=1"));
  s.driver.settle();
  EXPECT_EQ(s.top(), screen);
  EXPECT_EQ(screen->webView()->url(), kPageB + "?q=1");
  // A page never makes the web view open a file or run a script address.
  for (const char* refused : {"file:///etc/hosts", "javascript:alert(1)", "intent://x"}) {
    screen->webView()->simulateLinkTap(refused);
    s.driver.settle();
    EXPECT_EQ(screen->webView()->url(), kPageB + "?q=1") << refused;
  }
}

TEST(NativeWebView, StackModePushesFollowedLinksAndPopsBackToAPageOnTheStack) {
  WebStack s;
  auto first = s.open(kPageA, std::nullopt, true);
  first->webView()->simulateLoadFinished();
  ASSERT_TRUE(first->webView()->simulateLinkTap(kPageB + "?from=a"));
  s.driver.settle();
  auto second = s.top();
  ASSERT_NE(second, first);
  EXPECT_EQ(second->url(), kPageB);
  EXPECT_EQ(second->webView()->url(), kPageB + "?from=a");
  EXPECT_TRUE(second->stackMode());
  second->webView()->simulateLoadFinished();

  // Even a tapped link to the screen's own page is pushed.
  ASSERT_TRUE(second->webView()->simulateLinkTap(kPageB + "?again=1"));
  s.driver.settle();
  EXPECT_EQ(s.navigation->viewControllers().size(), 4u);
  s.top()->webView()->simulateLoadFinished();

  ASSERT_TRUE(s.top()->webView()->simulateLinkTap(kPageA + "?x=2"));
  s.driver.settle();
  EXPECT_EQ(s.top(), first);
  EXPECT_EQ(first->webView()->url(), kPageA + "?x=2");
  EXPECT_TRUE(first->webView()->isHidden());  // until the page finishes again
  first->webView()->simulateLoadFinished();
  EXPECT_FALSE(first->webView()->isHidden());
}

TEST(NativeWebView, AfterAPostTheRedirectIsPushedUnlessItReturnsToThisPage) {
  WebStack s;
  auto screen = s.open(kPageA, std::nullopt, true);
  screen->webView()->simulateLoadFinished();
  HttpRequest post(kPageA + "/submit", "POST");
  post.body = "q=1";
  ASSERT_TRUE(screen->webView()->simulateFormSubmit(post));
  EXPECT_TRUE(screen->fromPreviousPost());
  EXPECT_EQ(screen->webView()->url(), kPageA + "/submit");
  screen->webView()->loadURL(kPageB + "?ok=1");  // the server's redirect (type other)
  s.driver.settle();
  auto pushed = s.top();
  ASSERT_NE(pushed, screen);
  EXPECT_EQ(pushed->url(), kPageB);
  EXPECT_FALSE(pushed->fromPreviousPost());
  EXPECT_FALSE(screen->fromPreviousPost());

  // A redirect with no POST before it loads in place; after a POST, one back to the own page too.
  pushed->webView()->simulateLoadFinished();
  pushed->webView()->loadURL("https://www.vendaro.com/elsewhere");
  s.driver.settle();
  EXPECT_EQ(s.top(), pushed);
  ASSERT_TRUE(pushed->webView()->simulateFormSubmit(HttpRequest(kPageB, "POST")));
  pushed->webView()->loadURL(kPageB + "?done=1");
  s.driver.settle();
  EXPECT_EQ(s.top(), pushed);
  EXPECT_EQ(pushed->webView()->url(), kPageB + "?done=1");
}

TEST(NativeWebView, AddressesWithoutASchemeGetHttps) {
  struct Case {
    const char* given;
    const char* stored;
  } cases[] = {{"www.vendaro.com/help", "https://www.vendaro.com/help"},
               {"http://www.vendaro.com", "http://www.vendaro.com"},
               {"HTTPS://www.vendaro.com", "HTTPS://www.vendaro.com"},
               {"Http://www.vendaro.com/a", "Http://www.vendaro.com/a"}};
  for (const auto& c : cases) {
    auto screen = VDNativeWebViewController::controllerWithURLCallbacks(std::string(c.given), std::nullopt);
    EXPECT_EQ(screen->sanitizeURL(), c.stored);
    EXPECT_EQ(screen->url(), c.stored);
  }
  auto screen = VDNativeWebViewController::controllerWithURLCallbacks(std::nullopt, std::nullopt);
  EXPECT_EQ(screen->sanitizeURL(std::nullopt), std::nullopt);
  auto fromRequest = VDNativeWebViewController::controllerWithRequestCallbacks(HttpRequest("www.x.com/p?a=1"), {});
  EXPECT_EQ(fromRequest->url(), "www.x.com/p");
  EXPECT_TRUE(fromRequest->wasPushed());
}

TEST(NativeWebView, NamedPagesReloadOnceAfterThePageTheyWaitFor) {
  auto manager = VDWebViewRefreshManager::refreshManager();
  EXPECT_FALSE(manager->shouldReloadView("a"));
  WebStack s;
  auto pageA = s.open(kPageA, std::nullopt, true);
  pageA->webView()->simulateLoadFinished(
      "", "<meta name='x-webview-name' content='a'><meta name='x-webview-refresh-with' content='b'>");
  EXPECT_EQ(manager->refreshMap().at("a"), "b");
  EXPECT_TRUE(manager->views().count("a"));

  ASSERT_TRUE(pageA->webView()->simulateLinkTap(kPageB));
  s.driver.settle();
  s.top()->webView()->simulateLoadFinished("", "<meta name='x-webview-name' content='b'>");
  ASSERT_TRUE(s.driver.goBack());
  EXPECT_TRUE(pageA->webView()->isHidden());
  EXPECT_TRUE(vd_isLoadingMessage(pageA));
  EXPECT_FALSE(manager->views().count("b"));
  pageA->webView()->simulateLoadFinished(
      "", "<meta name='x-webview-name' content='a'><meta name='x-webview-refresh-with' content='b'>");

  // Shown again without another load of b: no reload.
  s.navigation->pushViewController(std::make_shared<platform::ViewController>(), false);
  s.driver.settle();
  ASSERT_TRUE(s.driver.goBack());
  EXPECT_FALSE(pageA->webView()->isHidden());

  manager->loadTagForView("c", "a");
  EXPECT_EQ(manager->refreshMap().at("a"), "c");
}

TEST(NativeWebView, OfflineShowsTheConnectionErrorAndRetriesOnceOnline) {
  platform::NetworkStatus::setStatus(platform::NetworkReachability::None);
  WebStack s;
  auto screen = VDNativeWebViewController::controllerWithURLCallbacks(kPageA, std::nullopt);
  s.navigation->pushViewController(screen, true);
  s.driver.settle();
  EXPECT_FALSE(screen->webView());
  auto error = s.driver.window()->findByAccessibilityIdentifier("Error view for web view");
  ASSERT_TRUE(error);
  EXPECT_TRUE(s.driver.showsText("Check your connection and try again."));

  ASSERT_TRUE(s.driver.tap("full_screen_error_button"));
  EXPECT_FALSE(screen->webView());  // still offline: nothing happens
  EXPECT_TRUE(s.driver.window()->findByAccessibilityIdentifier("Error view for web view"));

  platform::NetworkStatus::setStatus(platform::NetworkReachability::WiFi);
  ASSERT_TRUE(s.driver.tap("full_screen_error_button"));
  s.driver.advance(1);
  EXPECT_TRUE(screen->webView());
  EXPECT_FALSE(s.driver.window()->findByAccessibilityIdentifier("Error view for web view"));
}
