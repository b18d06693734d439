#include "KeltoSDK/LibraryComponents/WebView/VDNativeWebViewController.h"

#include <algorithm>
#include <cctype>

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/ErrorView/VDFullScreenGenericErrorView.h"
#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"
#include "KeltoSDK/LibraryComponents/Testing/VDTestHelper.h"
#include "KeltoSDK/LibraryComponents/URLAuthorizationManager/VDURLAuthorizationManager.h"
#include "KeltoSDK/LibraryComponents/VC+LoadingMessage/VDLoadingMessage.h"
#include "KeltoSDK/LibraryComponents/WebView/VDWebViewRefreshManager.h"
#include "UI/Views/Retained.h"
#include "VDReachability/Reachability/VDReachability.h"

using platform::HttpRequest;
using platform::NavigationType;
using platform::Ref;

VD_REGISTER_CLASS(VDNativeWebViewController, VDViewController);

namespace {

const std::string kAppScheme = "kelto";

std::string lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The scheme of an address, lower-cased, or empty.
std::string schemeOf(const std::string& address) {
  auto colon = address.find(':');
  if (colon == std::string::npos) return {};
  return lowercase(address.substr(0, colon));
}

}  // namespace

std::string VDNativeWebViewAddressWithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

VDNativeWebViewController::VDNativeWebViewController() {
  closeButton_ = platform::BarButtonItem::withTitle(localizedString("CLOSE_BUTTON"));
  closeButton_->setAccessibilityIdentifier(kVDNativeWebViewCloseButtonAccessibilityId);
  navigationItem()->setHidesBackButton(false);
  setScreenName(kVDNativeWebViewScreenName);
}

void VDNativeWebViewController::configure(std::optional<std::string> url, std::optional<HttpRequest> request,
                                          std::optional<std::vector<std::string>> callbacks, bool stackMode) {
  if (request) {
    url_ = VDNativeWebViewAddressWithoutQuery(request->url);
    request_ = std::move(request);
  } else {
    url_ = std::move(url);
  }
  callbacks_ = std::move(callbacks);
  fromPreviousPost_ = false;
  wasPushed_ = true;
  stackMode_ = stackMode;
}

Ref<VDNativeWebViewController> VDNativeWebViewController::selfRef() {
  return platform::retained<VDNativeWebViewController>(this);
}

const Ref<platform::BarButtonItem>& VDNativeWebViewController::closeButton() {
  if (!closeButtonWired_) {
    if (auto self = selfRef()) {
      closeButtonWired_ = true;
      platform::Weak<VDNativeWebViewController> weak = self;
      closeButton_->setAction([weak](platform::BarButtonItem& sender) {
        if (auto screen = weak.lock()) screen->close(sender);
      });
    }
  }
  return closeButton_;
}

std::string VDNativeWebViewController::localizedString(const std::string& key) {
  return VDSDKBundle::localizedString(key, "VDNativeWebViewLocalizable", "VDWebView");
}

bool VDNativeWebViewController::isReachable() {
  return VDReachability::reachabilityForInternetConnection()->currentReachabilityStatus() !=
         VDNetworkStatus::NotReachable;
}

void VDNativeWebViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  view()->setBackgroundColor(platform::Color::white());
  VDTestHelper::setAccessibilityIdForView(kVDNativeWebViewAccessibilityId, view());
  closeButton();
  if (isReachable()) {
    initWebView();
  } else {
    showErrorMessageTryHidden(localizedString("CONNECTION_ERROR"), false);
  }
}

void VDNativeWebViewController::viewWillAppear(bool animated) {
  VDViewController::viewWillAppear(animated);
  auto self = selfRef();
  if (wasPushed_) {
    vd_showCommonLoadingMessage(self);
    wasPushed_ = false;
  }
  if (!webView_) return;
  webView_->setNavigationDelegate(std::static_pointer_cast<platform::WebViewNavigationDelegate>(self));
  auto name = webView_->metaContent("x-webview-name").value_or("");
  if (!name.empty() && VDWebViewRefreshManager::refreshManager()->shouldReloadView(name)) {
    webView_->setHidden(true);
    vd_showCommonLoadingMessage(self);
    webView_->reload();
  }
}

void VDNativeWebViewController::initWebView() {
  if (webView_) return;
  auto root = view();
  webView_ = std::make_shared<platform::WebView>(platform::Rect(0, 0, root->frame().width(), root->frame().height()));
  webView_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  webView_->setNavigationDelegate(std::static_pointer_cast<platform::WebViewNavigationDelegate>(selfRef()));
  root->addSubview(webView_);
}

void VDNativeWebViewController::loadWebView() {
  vd_showCommonLoadingMessage(selfRef());
  if (request_) {
    HttpRequest copy = *request_;
    copy.url = sanitizeURL(request_->url).value_or(request_->url);
    request_ = copy;
    if (webView_) {
      ownLoad_ = copy.url;
      webView_->loadRequest(copy);
    }
  } else {
    initWebView();
    if (auto address = sanitizeURL()) {
      ownLoad_ = *address;
      webView_->loadURL(*address);
    }
  }
}

void VDNativeWebViewController::loadWebViewFromRequest(const HttpRequest& request) {
  if (webView_) webView_->setHidden(true);
  vd_showCommonLoadingMessage(selfRef());
  if (webView_) {
    ownLoad_ = request.url;
    webView_->loadRequest(request);
  }
}

std::optional<std::string> VDNativeWebViewController::sanitizeURL() {
  url_ = sanitizeURL(url_);
  return url_;
}

std::optional<std::string> VDNativeWebViewController::sanitizeURL(const std::optional<std::string>& url) {
  if (!url) return std::nullopt;
  // The scheme is compared as a scheme, whatever its case: "HTTPS://…" gets no second one.
  auto scheme = schemeOf(*url);
  if ((scheme == "http" || scheme == "https") && url->find("://") == scheme.size()) return url;
  return "https://" + *url;
}

void VDNativeWebViewController::decidePolicyForNavigationAction(
    platform::WebView& webView, const platform::NavigationAction& action,
    std::function<void(platform::NavigationActionPolicy)> decisionHandler) {
  bool allow = webViewShouldStartLoadWithRequestNavigationType(webView, action.request, action.navigationType);
  decisionHandler(allow ? platform::NavigationActionPolicy::Allow : platform::NavigationActionPolicy::Cancel);
}

bool VDNativeWebViewController::webViewShouldStartLoadWithRequestNavigationType(platform::WebView& webView,
                                                                                const HttpRequest& request,
                                                                                NavigationType navigationType) {
  const std::string& address = request.url;
  std::string scheme = schemeOf(address);
  // 1. A tapped link of the app's own scheme opens its native screen, when the page showing it is one of the
  // marketplace's own: a page from anywhere else cannot drive the app.
  if (scheme == kAppScheme && navigationType == NavigationType::LinkActivated) {
    const auto page = webView.url().value_or("");
    if (!VDURLAuthorizationManager::isURLStringAuthorized(page)) {
      platform::log::warning("webview", "Refused an app link tapped on a page that is not on an authorised domain: " +
                                            VDNativeWebViewAddressWithoutQuery(page));
    } else if (auto url = platform::Url::parse(address)) {
      pushViewControllerForURLAnimated(*url, true);
    } else {
      platform::log::warning("webview", "Refused a malformed app link from a page");
    }
    return false;
  }
  // 2. The end of a web flow.
  if (callbacks_) {
    std::string lowered = lowercase(address);
    for (const auto& callback : *callbacks_) {
      if (callback.empty() || lowered.find(lowercase(callback)) == std::string::npos) continue;
      auto keep = selfRef();
      performActionBeforeClosingForCallback(request, callback);
      closeView();
      return false;
    }
  }
  // Only web pages load in the web view: a page never opens a file, a script address or another app's scheme.
  if (scheme != "http" && scheme != "https" && address != "about:blank") {
    platform::log::warning("webview", "Refused a navigation to a \"" + scheme + "\" address");
    return false;
  }
  // The screen's own page (its first load, or the page it was popped back to) loads in place: the stack steps
  // are for the navigations a page starts. Without this, two screens of one address would hand a load back and
  // forth for ever, and a page pushed for its own address would pop straight back.
  if (ownLoad_ && *ownLoad_ == address) {
    ownLoad_.reset();
    return true;
  }
  ownLoad_.reset();
  // 3.
  if (!stackMode_) return true;
  // 4.
  if (shouldPopToPreviousController(request)) return false;
  // 5.
  std::string base = VDNativeWebViewAddressWithoutQuery(address);
  // 6. and 7.
  if (request.method == "POST") {
    fromPreviousPost_ = true;
    vd_showCommonLoadingMessage(selfRef());
  } else if (fromPreviousPost_) {
    fromPreviousPost_ = false;
    if (url_ == base) return true;
    pushWebViewControllerWithRequestCallbacks(request, callbacks_);
    return false;
  }
  // 8.
  if (navigationType == NavigationType::LinkActivated) {
    pushWebViewControllerWithRequestCallbacks(request, callbacks_);
    return false;
  }
  // 9.
  if (navigationType == NavigationType::Other) {
    if (url_ == base) return true;
    if (fromPreviousPost_) {
      pushWebViewControllerWithRequestCallbacks(request, callbacks_);
      return false;
    }
    return true;
  }
  // 10.
  return true;
}

void VDNativeWebViewController::didFinishNavigation(platform::WebView& webView) { webViewDidFinishLoad(webView); }

void VDNativeWebViewController::didFailNavigation(platform::WebView& webView, const platform::Error& error) {
  webViewDidFailLoadWithError(webView, error);
}

void VDNativeWebViewController::webViewDidFinishLoad(platform::WebView& webView) {
  webView.setHidden(false);
  vd_hideLoadingMessage(selfRef());
  webView.evaluateJavaScript(kVDNativeWebViewTouchCalloutScript);
  // An absent tag reads as the empty string, which counts as no value.
  auto refreshWith = webView.metaContent("x-webview-refresh-with").value_or("");
  auto name = webView.metaContent("x-webview-name").value_or("");
  auto manager = VDWebViewRefreshManager::refreshManager();
  if (!refreshWith.empty() && !name.empty()) manager->loadTagForView(refreshWith, name);
  if (!name.empty()) manager->loadCurrentView(name);
  setWebTitleIfNeeded();
}

void VDNativeWebViewController::webViewDidFailLoadWithError(platform::WebView&, const platform::Error& error) {
  platform::log::warning("webview", "webViewDidFailLoadWithError error=" + error.debugDescription());
  vd_hideLoadingMessage(selfRef());
}

void VDNativeWebViewController::closeView() {
  auto self = selfRef();
  dismissViewController(true);
  if (auto navigation = navigationController()) navigation->popToRootViewController(true);
}

void VDNativeWebViewController::reloadData() {
  if (!isReachable()) return;
  vd_dismissAllGenericErrors();
  initWebView();
}

Ref<VDNativeWebViewController> VDNativeWebViewController::makeScreenOfThisClass() const {
  auto made = std::dynamic_pointer_cast<VDNativeWebViewController>(platform::Class::create(className()));
  return made ? made : std::make_shared<VDNativeWebViewController>();
}

void VDNativeWebViewController::pushWebViewControllerWithRequestCallbacks(
    const HttpRequest& request, const std::optional<std::vector<std::string>>& callbacks) {
  auto screen = makeScreenOfThisClass();
  screen->configure(std::nullopt, request, callbacks, true);
  screen->setFromPreviousPost(false);
  nativeWebViewWasCreated(screen);
  auto navigation = navigationController();
  if (!navigation) return;
  navigation->pushViewController(screen, true);
  if (shouldLoadWebViewOnPush_) screen->loadWebView();
}

void VDNativeWebViewController::pushWebViewControllerWithURLCallbacks(
    const std::optional<std::string>& url, const std::optional<std::vector<std::string>>& callbacks) {
  auto screen = makeScreenOfThisClass();
  screen->configure(url, std::nullopt, callbacks, true);
  if (auto navigation = navigationController()) navigation->pushViewController(screen, true);
}

bool VDNativeWebViewController::shouldPopToPreviousController(const HttpRequest& request) {
  auto navigation = navigationController();
  if (!navigation) return false;
  std::string base = VDNativeWebViewAddressWithoutQuery(request.url);
  for (const auto& screen : navigation->viewControllers()) {
    if (screen.get() == this || !screen->isKindOf(className())) continue;
    auto web = std::dynamic_pointer_cast<VDNativeWebViewController>(screen);
    // Both sides without their query: a page opened as ".../a?from=app" is found by a link to ".../a?z=1".
    if (!web || !web->url() || VDNativeWebViewAddressWithoutQuery(*web->url()) != base) continue;
    web->loadWebViewFromRequest(request);
    navigation->popToViewController(web, true);
    return true;
  }
  return false;
}

void VDNativeWebViewController::showErrorMessageTryHidden(const std::string& message, bool tryHidden) {
  auto errorView = VDFullScreenGenericErrorView::fullScreenGenericErrorView();
  VDTestHelper::setAccessibilityIdForView(kVDNativeWebViewErrorAccessibilityId, errorView);
  platform::Weak<VDNativeWebViewController> weak = selfRef();
  errorView->setActionButtonBlock([weak] {
    if (auto screen = weak.lock()) screen->reloadData();
  });
  errorView->setConnectionError();
  if (!message.empty()) errorView->setErrorTitleErrorMessage(errorView->titleLabel()->text(), message);
  errorView->setActionButtonHidden(tryHidden);
  vd_presentGenericErrorAnimated(errorView, true);
}

void VDNativeWebViewController::showErrorWithErrorRetryHidden(const platform::Error& error, bool retryHidden) {
  auto errorView = VDFullScreenGenericErrorView::fullScreenGenericErrorView();
  VDTestHelper::setAccessibilityIdForView(kVDNativeWebViewErrorAccessibilityId, errorView);
  platform::Weak<VDNativeWebViewController> weak = selfRef();
  errorView->setActionButtonBlock([weak] {
    if (auto screen = weak.lock()) screen->reloadData();
  });
  errorView->setError(error);
  errorView->setActionButtonHidden(retryHidden);
  vd_presentGenericErrorAnimated(errorView, true);
}

std::string VDNativeWebViewController::webTitle() const { return webView_ ? webView_->title() : std::string(); }

void VDNativeWebViewController::setWebTitleIfNeeded() {
  if (useWebTitleAsControllerTitle_) setTitle(webTitle());
}
