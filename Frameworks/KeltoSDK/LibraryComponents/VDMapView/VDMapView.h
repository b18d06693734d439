#pragma once
// A map with a few markers drawn by the maps vendor's script in a web view: the view writes a small page
// that loads the script with the API key and calls initMap, which draws the map and places the markers.
//
//   auto map = std::make_shared<VDMapView>(platform::Rect(0, 0, 320, 200));
//   map->setDelegate(self);  // told about load failures
//   map->setMarkersCenterLatitudeCenterLongitudeZoom({marker}, -34.6, -58.4, 15);
//
// Navigation: offline, every navigation is refused and the delegate gets NSURLErrorDomain -1009; the page
// itself (about:blank) loads; any other navigation (a link tapped in the map) is refused and, when it is an
// http(s) address, opened outside the app.
//
// The API key is a setting: VENDARO_MAPS_API_KEY (empty by default). It is a secret: never logged.

#include <optional>
#include <string>
#include <vector>

#include "KeltoSDK/LibraryComponents/VDMapView/VDMapViewMap.h"
#include "UI/Web/WebView.h"
#include "VDUI/Spinner/VDSpinner.h"

class VDMapView;

inline const std::string kVDMapViewApiKeyVariable = "VENDARO_MAPS_API_KEY";
inline const std::string kVDMapViewScriptEndpoint = "https://maps.googleapis.com/maps/api/js";

class VDMapViewDelegate {
 public:
  virtual ~VDMapViewDelegate() = default;
  virtual void mapViewDidFailLoadWithError(VDMapView& mapView, const platform::Error& error) = 0;
};

class VDMapView : public platform::View, public platform::WebViewNavigationDelegate {
  VD_OBJECT(VDMapView)

 public:
  VDMapView();
  explicit VDMapView(const platform::Rect& frame);

  // The key the pages load the script with: the setting, unless one was given with setApiKey.
  static std::string mapsApiKey();
  void setApiKey(std::optional<std::string> apiKey) { apiKey_ = std::move(apiKey); }

  void setDelegate(platform::Weak<VDMapViewDelegate> delegate) { delegate_ = std::move(delegate); }
  platform::Ref<VDMapViewDelegate> delegate() const { return delegate_.lock(); }

  const platform::Ref<platform::View>& view() const { return view_; }
  const platform::Ref<platform::WebView>& webView() const { return webView_; }
  const platform::Ref<VDSpinner>& spinner() const { return spinner_; }

  const std::vector<platform::Ref<VDMapViewMarker>>& markers() const { return markers_; }
  double centerLatitude() const { return centerLatitude_; }
  double centerLongitude() const { return centerLongitude_; }
  uint64_t zoom() const { return zoom_; }

  void setMarkersCenterLatitudeCenterLongitudeZoom(std::vector<platform::Ref<VDMapViewMarker>> markers,
                                                   double centerLatitude, double centerLongitude, uint64_t zoom);
  // Builds the page from the stored values and loads it.
  void reloadData();
  // The page for the stored values.
  std::string pageHTML() const;

  // platform::WebViewNavigationDelegate
  void decidePolicyForNavigationAction(platform::WebView& webView, const platform::NavigationAction& action,
                                       std::function<void(platform::NavigationActionPolicy)> decisionHandler) override;
  void didStartProvisionalNavigation(platform::WebView& webView) override;
  void didFinishNavigation(platform::WebView& webView) override;
  void didFailNavigation(platform::WebView& webView, const platform::Error& error) override;

 private:
  void commonSetUp();
  void becomeWebViewDelegate();
  void tellDelegate(const platform::Error& error);

  platform::Weak<VDMapViewDelegate> delegate_;
  platform::Ref<platform::View> view_;
  platform::Ref<platform::WebView> webView_;
  platform::Ref<VDSpinner> spinner_;
  std::vector<platform::Ref<VDMapViewMarker>> markers_;
  double centerLatitude_ = 0;
  double centerLongitude_ = 0;
  uint64_t zoom_ = 0;
  std::optional<std::string> apiKey_;
};
