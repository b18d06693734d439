#pragma once
// The in-app web page screen, and the contract between the marketplace's pages and the app:
//   - a tapped "kelto" link does not load: the native screen for it is pushed through the route registry;
//   - a navigation to a URL that contains one of `callbacks` (ignoring case) ends the flow: the hook
//     performActionBeforeClosing runs, then closeView;
//   - in stack mode each followed link becomes a new web screen on the navigation stack, and a link to a page
//     already on the stack pops back to it and loads it there;
//   - the meta tags "x-webview-name" and "x-webview-refresh-with" drive VDWebViewRefreshManager;
//   - the page title may become the screen title.
// Links that a page fires are outside input: besides "kelto" links, only http(s) and about: pages load; any
// other scheme (file:, javascript:, ...) is refused and logged.
//
//   auto screen = VDNativeWebViewController::controllerWithURLCallbacks<VDNativeWebViewController>(url, {});
//   navigation->pushViewController(screen, true);
//   screen->loadWebView();
//
// Subclasses override the hooks (marked below) and register their class, so that the screens they push are
// of their own class. The screen adds no header, cookie or credential to its requests.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Http/HttpClient.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Screens/BarButtonItem.h"
#include "UI/Web/WebView.h"

inline const std::string kVDNativeWebViewScreenName = "VD_WEB_VIEW_CONTROLLER";
inline const std::string kVDNativeWebViewAccessibilityId = "VD Native Web View Controller";
inline const std::string kVDNativeWebViewCloseButtonAccessibilityId = "Cerrar";
inline const std::string kVDNativeWebViewErrorAccessibilityId = "Error view for web view";
inline const std::string kVDNativeWebViewTouchCalloutScript =
    "document.body.style.webkitTouchCallout='none'; document.body.style.KhtmlUserSelect='none'";

class VDNativeWebViewController : public VDViewController, public platform::WebViewNavigationDelegate {
  VD_OBJECT(VDNativeWebViewController)

 public:
  VDNativeWebViewController();

  // --- Creation (T: this class or a subclass; nothing is loaded yet) ------------------------------------------
  template <class T = VDNativeWebViewController>
  static platform::Ref<T> controllerWithURLCallbacksStackMode(std::optional<std::string> url,
                                                              std::optional<std::vector<std::string>> callbacks,
                                                              bool stackMode) {
    auto screen = std::make_shared<T>();
    screen->configure(std::move(url), std::nullopt, std::move(callbacks), stackMode);
    return screen;
  }
  template <class T = VDNativeWebViewController>
  static platform::Ref<T> controllerWithRequestCallbacksStackMode(const platform::HttpRequest& request,
                                                                  std::optional<std::vector<std::string>> callbacks,
                                                                  bool stackMode) {
    auto screen = std::make_shared<T>();
    screen->configure(std::nullopt, request, std::move(callbacks), stackMode);
    return screen;
  }
  template <class T = VDNativeWebViewController>
  static platform::Ref<T> controllerWithURLCallbacks(std::optional<std::string> url,
                                                     std::optional<std::vector<std::string>> callbacks) {
    return controllerWithURLCallbacksStackMode<T>(std::move(url), std::move(callbacks), true);
  }
  template <class T = VDNativeWebViewController>
  static platform::Ref<T> controllerWithRequestCallbacks(const platform::HttpRequest& request,
                                                         std::optional<std::vector<std::string>> callbacks) {
    return controllerWithRequestCallbacksStackMode<T>(request, std::move(callbacks), true);
  }

  // --- Properties ---------------------------------------------------------------------------------------------
  const platform::Ref<platform::WebView>& webView() const { return webView_; }
  const std::optional<std::string>& url() const { return url_; }
  void setUrl(std::optional<std::string> url) { url_ = std::move(url); }
  const std::optional<platform::HttpRequest>& request() const { return request_; }
  void setRequest(std::optional<platform::HttpRequest> request) { request_ = std::move(request); }
  const std::optional<std::vector<std::string>>& callbacks() const { return callbacks_; }
  void setCallbacks(std::optional<std::vector<std::string>> callbacks) { callbacks_ = std::move(callbacks); }
  bool fromPreviousPost() const { return fromPreviousPost_; }
  void setFromPreviousPost(bool value) { fromPreviousPost_ = value; }
  bool useWebTitleAsControllerTitle() const { return useWebTitleAsControllerTitle_; }
  void setUseWebTitleAsControllerTitle(bool value) { useWebTitleAsControllerTitle_ = value; }
  bool wasPushed() const { return wasPushed_; }
  void setWasPushed(bool value) { wasPushed_ = value; }
  bool stackMode() const { return stackMode_; }
  void setStackMode(bool value) { stackMode_ = value; }
  bool shouldLoadWebViewOnPush() const { return shouldLoadWebViewOnPush_; }
  void setShouldLoadWebViewOnPush(bool value) { shouldLoadWebViewOnPush_ = value; }
  // Made by the screen, placed by subclasses; its action is close().
  const platform::Ref<platform::BarButtonItem>& closeButton();

  // --- Operations (virtual ones are hooks) -----------------------------------------------------------------------
  void initWebView();
  virtual void loadWebView();
  void loadWebViewFromRequest(const platform::HttpRequest& request);
  // Prefixes "https://" to a url_ without "http://" or "https://" (case-sensitive) and stores it.
  virtual std::optional<std::string> sanitizeURL();
  virtual std::optional<std::string> sanitizeURL(const std::optional<std::string>& url);
  // YES loads the request in place, NO stops it (see the top of this file).
  virtual bool webViewShouldStartLoadWithRequestNavigationType(platform::WebView& webView,
                                                               const platform::HttpRequest& request,
                                                               platform::NavigationType navigationType);
  virtual void webViewDidFinishLoad(platform::WebView& webView);
  // Logs the failure and hides the loading overlay.
  virtual void webViewDidFailLoadWithError(platform::WebView& webView, const platform::Error& error);
  virtual void performActionBeforeClosingForCallback(const platform::HttpRequest& request,
                                                     const std::string& callback) {}
  virtual void closeView();
  virtual void close(platform::BarButtonItem& sender) {}
  virtual void nativeWebViewWasCreated(const platform::Ref<VDNativeWebViewController>& screen) {}
  // The retry of this screen's error views: with a connection, dismisses them and makes the web view.
  virtual void reloadData();
  void pushWebViewControllerWithRequestCallbacks(const platform::HttpRequest& request,
                                                 const std::optional<std::vector<std::string>>& callbacks);
  void pushWebViewControllerWithURLCallbacks(const std::optional<std::string>& url,
                                             const std::optional<std::vector<std::string>>& callbacks);
  bool shouldPopToPreviousController(const platform::HttpRequest& request);
  void showErrorMessageTryHidden(const std::string& message, bool tryHidden);
  void showErrorWithErrorRetryHidden(const platform::Error& error, bool retryHidden);
  std::string webTitle() const;
  void setWebTitleIfNeeded();
  static std::string localizedString(const std::string& key);

  // platform::WebViewNavigationDelegate
  void decidePolicyForNavigationAction(platform::WebView& webView, const platform::NavigationAction& action,
                                       std::function<void(platform::NavigationActionPolicy)> decisionHandler) override;
  void didFinishNavigation(platform::WebView& webView) override;
  void didFailNavigation(platform::WebView& webView, const platform::Error& error) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

 private:
  void configure(std::optional<std::string> url, std::optional<platform::HttpRequest> request,
                 std::optional<std::vector<std::string>> callbacks, bool stackMode);
  platform::Ref<VDNativeWebViewController> makeScreenOfThisClass() const;
  platform::Ref<VDNativeWebViewController> selfRef();
  static bool isReachable();

  platform::Ref<platform::WebView> webView_;
  std::optional<std::string> url_;
  std::optional<platform::HttpRequest> request_;
  std::optional<std::vector<std::string>> callbacks_;
  bool fromPreviousPost_ = false;
  bool useWebTitleAsControllerTitle_ = false;
  bool wasPushed_ = false;
  bool stackMode_ = false;
  bool shouldLoadWebViewOnPush_ = true;
  platform::Ref<platform::BarButtonItem> closeButton_;
  bool closeButtonWired_ = false;
  // The address of the load the screen itself started, until the web view asks about it.
  std::optional<std::string> ownLoad_;
};

// `url` up to (not including) its first "?".
std::string VDNativeWebViewAddressWithoutQuery(const std::string& url);
