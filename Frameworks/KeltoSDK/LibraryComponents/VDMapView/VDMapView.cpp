#include "KeltoSDK/LibraryComponents/VDMapView/VDMapView.h"

#include <cstdlib>

#include "Foundation/Url/Url.h"
#include "UI/Application/Application.h"
#include "UI/Views/Retained.h"
#include "VDReachability/Reachability/VDReachability.h"
#include "VDUI/Extensions/VDColorExtensions.h"

using platform::NavigationActionPolicy;
using platform::Rect;

VD_REGISTER_CLASS(VDMapView, View);

VDMapView::VDMapView() { commonSetUp(); }

VDMapView::VDMapView(const Rect& frame) : View(frame) { commonSetUp(); }

std::string VDMapView::mapsApiKey() {
  const char* value = std::getenv(kVDMapViewApiKeyVariable.c_str());
  return value ? value : "";
}

void VDMapView::commonSetUp() {
  view_ = std::make_shared<platform::View>(Rect(0, 0, frame().width(), frame().height()));
  view_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  webView_ = std::make_shared<platform::WebView>(view_->bounds());
  webView_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  webView_->setAccessibilityIdentifier("VDMapView web view");
  spinner_ = std::make_shared<VDSpinner>();
  spinner_->setUpSpinnerWithConfig(VDSpinnerConfig(0, vd_kelto_yellow(), vd_kelto_blue()));
  view_->addSubview(webView_);
  view_->addSubview(spinner_);
  addSubview(view_);
}

void VDMapView::becomeWebViewDelegate() {
  // A view cannot hand out references to itself while it is being made: it becomes the delegate before its
  // first load.
  if (webView_->navigationDelegate()) return;
  if (auto self = platform::retained<VDMapView>(this)) {
    webView_->setNavigationDelegate(std::static_pointer_cast<platform::WebViewNavigationDelegate>(self));
  }
}

void VDMapView::setMarkersCenterLatitudeCenterLongitudeZoom(std::vector<platform::Ref<VDMapViewMarker>> markers,
                                                            double centerLatitude, double centerLongitude,
                                                            uint64_t zoom) {
  markers_ = std::move(markers);
  centerLatitude_ = centerLatitude;
  centerLongitude_ = centerLongitude;
  zoom_ = zoom;
  reloadData();
}

std::string VDMapView::pageHTML() const {
  VDMapViewMap map(centerLatitude_, centerLongitude_, zoom_);
  std::string markerScript;
  size_t n = 0;
  for (const auto& marker : markers_) {
    if (!marker) continue;
    markerScript += "var marker" + std::to_string(n++) + " = " + marker->jsRepresentationWithMapName("map") + ";";
  }
  std::string key = apiKey_ ? *apiKey_ : mapsApiKey();
  return "<!DOCTYPE html>\n"
         "<html>\n<head>\n<meta name=\"viewport\" content=\"initial-scale=1.0, user-scalable=no\">\n"
         "<style>#map { height: 100%; } html, body { height: 100%; margin: 0; padding: 0; }</style>\n"
         "</head>\n<body>\n<div id=\"map\"></div>\n"
         "<script>function initMap() { var map = " +
         map.jsRepresentation() + markerScript +
         " }</script>\n"
         "<script async defer src=\"" +
         kVDMapViewScriptEndpoint + "?key=" + platform::percentEncode(key, platform::Allowed::QueryValue) +
         "&amp;callback=initMap\"></script>\n</body>\n</html>\n";
}

void VDMapView::reloadData() {
  becomeWebViewDelegate();
  webView_->loadHTMLString(pageHTML());
}

void VDMapView::tellDelegate(const platform::Error& error) {
  if (auto delegate = delegate_.lock()) delegate->mapViewDidFailLoadWithError(*this, error);
}

void VDMapView::decidePolicyForNavigationAction(platform::WebView&, const platform::NavigationAction& action,
                                                std::function<void(NavigationActionPolicy)> decisionHandler) {
  if (VDReachability::reachabilityForInternetConnection()->currentReachabilityStatus() ==
      VDNetworkStatus::NotReachable) {
    tellDelegate(platform::Error(platform::kURLErrorDomain, platform::URLError::kNotConnectedToInternet));
    decisionHandler(NavigationActionPolicy::Cancel);
    return;
  }
  const std::string& address = action.request.url;
  if (address == "about:blank") {
    decisionHandler(NavigationActionPolicy::Allow);
    return;
  }
  // A link from the page leaves the app only as a web address.
  auto url = platform::Url::parse(address);
  if (url && (url->scheme() == "https" || url->scheme() == "http")) {
    platform::Application::shared()->openURL(address);
  }
  decisionHandler(NavigationActionPolicy::Cancel);
}

void VDMapView::didStartProvisionalNavigation(platform::WebView&) { spinner_->showSpinner(); }

void VDMapView::didFinishNavigation(platform::WebView&) { spinner_->hideSpinner(); }

void VDMapView::didFailNavigation(platform::WebView&, const platform::Error& error) { tellDelegate(error); }
