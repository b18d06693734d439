#pragma once
// A view that shows a web page. The stand-in never fetches or renders anything: it keeps the state a page
// would have (URL, title, loading, history, meta tags) and runs the navigation protocol with its delegate,
// while tests and the program play the page's part:
//
//   web->loadURL("https://www.example.com/help");      // asks the delegate (type Other), then starts
//   web->simulateLoadFinished("Help", "<meta name='x-webview-name' content='help'>");
//   web->simulateLinkTap("https://www.example.com/faq");        // asks the delegate (LinkActivated)
//   web->simulateScriptMessage("bridge", {{"action", "close"}});
//
// Order of the delegate calls: decidePolicyForNavigationAction, and once the decision handler allows it,
// didStartProvisionalNavigation (inside the handler call), then didFinishNavigation or didFailNavigation
// when the page finishes (simulateLoadFinished / simulateLoadFailed, or on the main loop by itself when
// autoFinish is on). A cancelled navigation leaves the page as it was. An allowed navigation to a scheme
// a web view cannot show (not http, https, about or data) fails with NSURLErrorDomain kUnsupportedURL, so
// apps that take over their own links must cancel them in the delegate.
//
// Script evaluation answers from results set with setScriptResult; the completion always runs on the main
// loop.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Errors/Result.h"
#include "Foundation/Http/HttpClient.h"
#include "Foundation/Json/Json.h"
#include "UI/Views/View.h"

namespace platform {

class WebView;

inline const std::string kWebViewErrorDomain = "WebViewErrorDomain";
namespace WebViewError {
inline constexpr int64_t kJavaScriptExceptionOccurred = 4;
inline constexpr int64_t kJavaScriptResultTypeIsUnsupported = 5;  // also: nothing scripted for the script
inline constexpr int64_t kFrameLoadInterrupted = 102;
}  // namespace WebViewError

enum class NavigationType { LinkActivated, FormSubmitted, BackForward, Reload, FormResubmitted, Other };
enum class NavigationActionPolicy { Cancel, Allow };

struct NavigationAction {
  HttpRequest request;
  NavigationType navigationType = NavigationType::Other;
  bool isMainFrame = true;
};

struct ScriptMessage {
  std::string name;
  json::Value body;
  bool isMainFrame = true;
};

// Every call has a default: allow every navigation, ignore the rest.
class WebViewNavigationDelegate {
 public:
  virtual ~WebViewNavigationDelegate() = default;
  // Must call `decisionHandler` exactly once, now or later; until then the navigation waits.
  virtual void decidePolicyForNavigationAction(WebView& webView, const NavigationAction& action,
                                               std::function<void(NavigationActionPolicy)> decisionHandler) {
    decisionHandler(NavigationActionPolicy::Allow);
  }
  virtual void didStartProvisionalNavigation(WebView& webView) {}
  virtual void didFinishNavigation(WebView& webView) {}
  virtual void didFailNavigation(WebView& webView, const Error& error) {}
};

class WebView : public View {
  VD_OBJECT(WebView)

 public:
  WebView();
  explicit WebView(const Rect& frame);

  void setNavigationDelegate(Weak<WebViewNavigationDelegate> delegate) { delegate_ = std::move(delegate); }
  Ref<WebViewNavigationDelegate> navigationDelegate() const { return delegate_.lock(); }

  // --- Loading ---------------------------------------------------------------------------------------------
  void loadRequest(HttpRequest request);
  void loadURL(const std::string& url);
  // Shows `html` as a page at `baseURL` (about:blank when empty). The delegate is asked (type Other); once
  // allowed, the page finishes on the main loop with its <title> and meta tags.
  void loadHTMLString(const std::string& html, const std::string& baseURL = {});
  void reload();
  // Drops the navigation in progress; no delegate call follows for it.
  void stopLoading();
  bool canGoBack() const { return historyIndex_ > 0; }
  bool canGoForward() const { return historyIndex_ + 1 < static_cast<long>(history_.size()); }
  void goBack();
  void goForward();

  // The page's URL (set when a navigation starts), title (when it finishes), and whether one is loading.
  const std::optional<std::string>& url() const { return url_; }
  const std::string& title() const { return title_; }
  bool isLoading() const { return loading_; }
  // The requests of the pages visited, oldest first, and where the current page is in that list.
  const std::vector<HttpRequest>& backForwardList() const { return history_; }
  // The last request that started (what would have gone over the wire).
  const std::optional<HttpRequest>& lastRequest() const { return lastRequest_; }

  // Finishing by itself: when on, a started navigation finishes on the main loop with an empty page. Each web
  // view starts with the process default (off in tests; the program turns it on).
  bool autoFinish() const { return autoFinish_; }
  void setAutoFinish(bool on) { autoFinish_ = on; }
  static void setDefaultAutoFinish(bool on);
  static bool defaultAutoFinish();

  const std::optional<std::string>& customUserAgent() const { return customUserAgent_; }
  // Whether the page's scripts may run (the preference pages of untrusted HTML turn off). On by default.
  bool javaScriptEnabled() const { return javaScriptEnabled_; }
  void setJavaScriptEnabled(bool enabled) { javaScriptEnabled_ = enabled; }
  void setCustomUserAgent(std::optional<std::string> agent) { customUserAgent_ = std::move(agent); }

  // --- The page ------------------------------------------------------------------------------------------
  // The HTML of the current page (from loadHTMLString or simulateLoadFinished).
  const std::string& html() const { return html_; }
  // The content of <meta name="..." content="..."> in the current page (name matched case-insensitively).
  std::optional<std::string> metaContent(const std::string& name) const;
  const std::map<std::string, std::string>& metaTags() const { return meta_; }

  // --- Scripts -------------------------------------------------------------------------------------------
  // Answers from the result set for the exact script, else for the longest prefix set, else with
  // WebViewError::kJavaScriptResultTypeIsUnsupported ("no result"). Always on the main loop.
  void evaluateJavaScript(const std::string& script, std::function<void(Result<json::Value>)> completion = {});
  void setScriptResult(const std::string& scriptOrPrefix, Result<json::Value> result);
  void clearScriptResults() { scriptResults_.clear(); }
  // The scripts evaluated so far, in order.
  const std::vector<std::string>& evaluatedScripts() const { return evaluatedScripts_; }

  using ScriptMessageHandler = std::function<void(const ScriptMessage&)>;
  // A second handler for a name already taken is refused (a failed assertion), as the platform does.
  void addScriptMessageHandler(const std::string& name, ScriptMessageHandler handler);
  void removeScriptMessageHandler(const std::string& name) { messageHandlers_.erase(name); }
  bool hasScriptMessageHandler(const std::string& name) const { return messageHandlers_.count(name) > 0; }

  // --- The page's part, played by tests and the program ------------------------------------------------------
  // The user taps a link (asks the delegate, type LinkActivated). False when the URL is not a URL.
  bool simulateLinkTap(const std::string& url, bool isMainFrame = true);
  // The page submits a form (type FormSubmitted).
  bool simulateFormSubmit(HttpRequest request);
  // The navigation in progress finishes: title (or the page's <title> when empty), HTML, meta tags.
  void simulateLoadFinished(const std::string& title = {}, const std::string& html = {});
  void simulateLoadFailed(const Error& error);
  // The page posts a message to a handler; false when no handler has that name.
  bool simulateScriptMessage(const std::string& name, json::Value body, bool isMainFrame = true);

  std::string debugAttributes() const override;

 private:
  struct Pending;
  // Asks the delegate; once allowed, starts. `historyTarget` >= 0 for back/forward moves.
  void navigate(const NavigationAction& action, long historyTarget, std::optional<std::string> html);
  void start(const NavigationAction& action, long historyTarget, const std::optional<std::string>& html);
  void finish(const std::string& title, const std::string& html);
  void fail(const Error& error);

  Weak<WebViewNavigationDelegate> delegate_;
  std::optional<std::string> url_;
  std::string title_;
  std::string html_;
  std::map<std::string, std::string> meta_;
  bool loading_ = false;
  bool autoFinish_;
  std::optional<std::string> customUserAgent_;
  bool javaScriptEnabled_ = true;
  std::optional<HttpRequest> lastRequest_;
  std::vector<HttpRequest> history_;
  long historyIndex_ = -1;
  // The navigation in progress (started, not finished), identified so that late callbacks are dropped.
  uint64_t navigationSerial_ = 0;
  std::shared_ptr<Pending> current_;
  std::vector<std::pair<std::string, Result<json::Value>>> scriptResults_;
  std::vector<std::string> evaluatedScripts_;
  std::map<std::string, ScriptMessageHandler> messageHandlers_;
};

// The <meta name=... content=...> pairs of an HTML text (names lower-cased, entities in content decoded;
// the first tag of a name wins). A plain scan that tolerates broken markup.
std::map<std::string, std::string> parseMetaTags(const std::string& html);
// The text of the first <title> element, entities decoded and spaces collapsed; empty when there is none.
std::string parseHTMLTitle(const std::string& html);

}  // namespace platform
