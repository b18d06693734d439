#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Web/WebView.h"

using namespace platform;

namespace {

const char* typeName(NavigationType type) {
  switch (type) {
    case NavigationType::LinkActivated:
      return "link";
    case NavigationType::FormSubmitted:
      return "form";
    case NavigationType::BackForward:
      return "backForward";
    case NavigationType::Reload:
      return "reload";
    case NavigationType::FormResubmitted:
      return "formResubmitted";
    case NavigationType::Other:
      return "other";
  }
  return "?";
}

// Records the calls; cancels URLs that start with `blockedPrefix`; holds decisions when `deferDecisions`.
struct RecordingNavigationDelegate : WebViewNavigationDelegate {
  std::vector<std::string> calls;
  std::string blockedPrefix = "kelto:";
  bool deferDecisions = false;
  std::vector<std::function<void(NavigationActionPolicy)>> heldDecisions;

  void decidePolicyForNavigationAction(WebView&, const NavigationAction& action,
                                       std::function<void(NavigationActionPolicy)> decide) override {
    calls.push_back(std::string("decide:") + typeName(action.navigationType) + ":" + action.request.url);
    if (deferDecisions) {
      heldDecisions.push_back(decide);
      return;
    }
    decide(action.request.url.rfind(blockedPrefix, 0) == 0 ? NavigationActionPolicy::Cancel
                                                           : NavigationActionPolicy::Allow);
  }
  void didStartProvisionalNavigation(WebView& web) override { calls.push_back("start:" + web.url().value_or("")); }
  void didFinishNavigation(WebView& web) override { calls.push_back("finish:" + web.title()); }
  void didFailNavigation(WebView&, const Error& error) override {
    calls.push_back("fail:" + std::to_string(error.code));
  }
};

class WebViewTest : public ::testing::Test {
 protected:
  void SetUp() override { web->setNavigationDelegate(delegate); }
  Ref<WebView> web = std::make_shared<WebView>();
  Ref<RecordingNavigationDelegate> delegate = std::make_shared<RecordingNavigationDelegate>();
};

}  // namespace

TEST_F(WebViewTest, LoadAsksTheDelegateStartsAndWaitsForThePage) {
  web->loadURL("https://www.example.com/help");
  EXPECT_TRUE(web->isLoading());
  EXPECT_EQ(web->url(), "https://www.example.com/help");
  MainLoop::main().runUntilIdle();
  EXPECT_TRUE(web->isLoading()) << "tests finish the page themselves";

  web->simulateLoadFinished("", "<html><head><title> Help &amp; FAQ </title></head></html>");
  EXPECT_FALSE(web->isLoading());
  EXPECT_EQ(web->title(), "Help & FAQ");
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"decide:other:https://www.example.com/help",
                                                       "start:https://www.example.com/help", "finish:Help & FAQ"}));
}

TEST_F(WebViewTest, CancelledNavigationLeavesThePageAsItWas) {
  web->loadURL("https://www.example.com/a");
  web->simulateLoadFinished("A");
  delegate->calls.clear();

  EXPECT_TRUE(web->simulateLinkTap("kelto://item/VDA1"));
  EXPECT_EQ(delegate->calls, std::vector<std::string>{"decide:link:kelto://item/VDA1"});
  EXPECT_FALSE(web->isLoading());
  EXPECT_EQ(web->url(), "https://www.example.com/a");
  EXPECT_EQ(web->title(), "A");
  EXPECT_EQ(web->lastRequest()->url, "https://www.example.com/a");
}

TEST_F(WebViewTest, AllowedLinkToAnUnshowableSchemeFails) {
  delegate->blockedPrefix = "none";
  web->simulateLinkTap("otherapp://open");
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"decide:link:otherapp://open",
                                                       "fail:" + std::to_string(URLError::kUnsupportedURL)}));
  EXPECT_FALSE(web->url());
  EXPECT_FALSE(web->simulateLinkTap("https://exa mple.com")) << "not a URL";
}

TEST_F(WebViewTest, HistoryBackForwardAndReload) {
  web->loadURL("https://www.example.com/1");
  web->simulateLoadFinished("one");
  web->simulateLinkTap("https://www.example.com/2");
  web->simulateLoadFinished("two");
  ASSERT_TRUE(web->canGoBack());
  delegate->calls.clear();

  web->goBack();
  web->simulateLoadFinished("one again");
  EXPECT_EQ(web->url(), "https://www.example.com/1");
  EXPECT_FALSE(web->canGoBack());
  EXPECT_TRUE(web->canGoForward());
  web->reload();
  web->simulateLoadFinished("one");
  EXPECT_EQ(delegate->calls,
            (std::vector<std::string>{"decide:backForward:https://www.example.com/1", "start:https://www.example.com/1",
                                      "finish:one again", "decide:reload:https://www.example.com/1",
                                      "start:https://www.example.com/1", "finish:one"}));

  web->simulateLinkTap("https://www.example.com/3");
  web->simulateLoadFinished("three");
  EXPECT_FALSE(web->canGoForward()) << "a new page drops the forward list";
  ASSERT_EQ(web->backForwardList().size(), 2u);
  EXPECT_EQ(web->backForwardList()[1].url, "https://www.example.com/3");
}

TEST_F(WebViewTest, FailureAndStopRestoreTheCommittedURL) {
  web->loadURL("https://www.example.com/1");
  web->simulateLoadFinished("one");
  web->simulateLinkTap("https://www.example.com/slow");
  EXPECT_EQ(web->url(), "https://www.example.com/slow");
  web->simulateLoadFailed(Error(kURLErrorDomain, URLError::kTimedOut));
  EXPECT_EQ(web->url(), "https://www.example.com/1");
  EXPECT_EQ(delegate->calls.back(), "fail:" + std::to_string(URLError::kTimedOut));

  web->setAutoFinish(true);
  web->simulateLinkTap("https://www.example.com/2");
  web->stopLoading();
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(delegate->calls.back(), "start:https://www.example.com/2") << "a stopped load reports nothing more";
  EXPECT_EQ(web->url(), "https://www.example.com/1");

  web->simulateLoadFinished("stray");
  EXPECT_EQ(web->title(), "one");
  EXPECT_TRUE(log::containsText("no navigation in progress"));
}

TEST_F(WebViewTest, AutoFinishFinishesOnTheMainLoopAndANewLoadReplacesTheOld) {
  web->setAutoFinish(true);
  web->loadURL("https://www.example.com/1");
  web->loadURL("https://www.example.com/2");
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(delegate->calls,
            (std::vector<std::string>{"decide:other:https://www.example.com/1", "start:https://www.example.com/1",
                                      "decide:other:https://www.example.com/2",
                                      "fail:" + std::to_string(URLError::kCancelled), "start:https://www.example.com/2",
                                      "finish:"}));
  EXPECT_EQ(web->backForwardList().size(), 1u);

  WebView::setDefaultAutoFinish(true);
  EXPECT_TRUE(std::make_shared<WebView>()->autoFinish());
}

TEST_F(WebViewTest, ALateDecisionForASupersededNavigationIsDropped) {
  delegate->deferDecisions = true;
  web->loadURL("https://www.example.com/old");
  web->loadURL("https://www.example.com/new");
  ASSERT_EQ(delegate->heldDecisions.size(), 2u);
  delegate->heldDecisions[1](NavigationActionPolicy::Allow);
  delegate->heldDecisions[0](NavigationActionPolicy::Allow);
  EXPECT_EQ(web->url(), "https://www.example.com/new");
  delegate->heldDecisions[1](NavigationActionPolicy::Allow);
  EXPECT_EQ(failedAssertions().size(), 1u) << "a decision handler answers once";
}

TEST_F(WebViewTest, HTMLStringsFinishWithTheirMetaTags) {
  web->loadHTMLString(R"(<html><head>
      <META NAME="x-webview-name" CONTENT="checkout">
      <meta content='cart,orders' name='x-webview-refresh-with'/>
      <meta name=viewport content=width=device-width>
      <meta name="x-webview-name" content="second wins not">
      <metadata name="fake" content="no">
      <meta property="og:title" content="Tom &quot;&amp;&quot; Jerry &#x263A;">
      <title>Pay</title></head></html>)",
                      "https://www.example.com/checkout");
  EXPECT_TRUE(web->isLoading());
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(web->title(), "Pay");
  EXPECT_EQ(web->metaContent("x-webview-name"), "checkout");
  EXPECT_EQ(web->metaContent("X-WebView-Refresh-With"), "cart,orders");
  EXPECT_EQ(web->metaContent("viewport"), "width=device-width");
  EXPECT_EQ(web->metaContent("og:title"), "Tom \"&\" Jerry \u263A");
  EXPECT_FALSE(web->metaContent("fake"));
  EXPECT_EQ(web->url(), "https://www.example.com/checkout");

  web->loadHTMLString("<p>plain</p>");
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(web->url(), "about:blank");
  EXPECT_FALSE(web->metaContent("x-webview-name")) << "meta tags belong to the page";
}

TEST(WebViewParsing, BrokenMarkupNeverBreaksTheScan) {
  for (const char* html : {"<meta", "<meta name=\"a", "<meta name='a' content=", "<title>never closed", "&#xFFFFFFFF;",
                           "<meta name=a content=\"&#55296;&bogus;&#;\">"}) {
    parseMetaTags(html);
    parseHTMLTitle(html);
  }
  EXPECT_EQ(parseMetaTags("<meta name=a content=\"&#55296;&bogus;&#;\">").at("a"), "&#55296;&bogus;&#;");
  EXPECT_EQ(parseHTMLTitle("<title>\n  two\n words </title>"), "two words");
}

TEST_F(WebViewTest, ScriptsAnswerFromScriptedResults) {
  web->setScriptResult("document.title", json::Value("Help"));
  web->setScriptResult("window.bridge.", json::Value(json::Object{{"ok", true}}));
  web->setScriptResult("window.bridge.fail", Error(kWebViewErrorDomain, WebViewError::kJavaScriptExceptionOccurred));
  std::vector<Result<json::Value>> results;
  for (const char* script : {"document.title", "window.bridge.send(1)", "window.bridge.fail()", "unknown()"})
    web->evaluateJavaScript(script, [&](Result<json::Value> r) { results.push_back(std::move(r)); });
  EXPECT_TRUE(results.empty()) << "answers come on the main loop";
  MainLoop::main().runUntilIdle();
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].value(), "Help");
  EXPECT_EQ(results[1].value().at("ok"), true);
  EXPECT_TRUE(results[2].error().is(kWebViewErrorDomain, WebViewError::kJavaScriptExceptionOccurred));
  EXPECT_TRUE(results[3].error().is(kWebViewErrorDomain, WebViewError::kJavaScriptResultTypeIsUnsupported));
  EXPECT_EQ(web->evaluatedScripts().size(), 4u);
}

TEST_F(WebViewTest, ScriptMessagesGoToTheirHandler) {
  std::vector<std::string> received;
  web->addScriptMessageHandler("bridge", [&](const ScriptMessage& m) { received.push_back(json::stringify(m.body)); });
  web->addScriptMessageHandler("bridge", [&](const ScriptMessage&) { received.push_back("second"); });
  EXPECT_EQ(failedAssertions().size(), 1u);
  EXPECT_TRUE(web->simulateScriptMessage("bridge", json::Object{{"action", "close"}}));
  EXPECT_FALSE(web->simulateScriptMessage("other", nullptr));
  web->removeScriptMessageHandler("bridge");
  EXPECT_FALSE(web->simulateScriptMessage("bridge", 1));
  EXPECT_EQ(received, std::vector<std::string>{R"({"action":"close"})"});
}

TEST_F(WebViewTest, CustomUserAgentGoesWithTheRequestAndFramesLeaveThePage) {
  web->setCustomUserAgent("VendaroApp/1.0");
  web->loadURL("https://www.example.com/");
  web->simulateLoadFinished("home");
  EXPECT_EQ(web->lastRequest()->header("user-agent"), "VendaroApp/1.0");
  web->simulateLinkTap("https://ads.example.com/frame", false);
  EXPECT_EQ(web->url(), "https://www.example.com/");
  EXPECT_FALSE(web->isLoading());
}
