#pragma once
// A web view that sends the user's session with the marketplace pages it loads: requests handed to
// loadRequest get the header "ACCESS_TOKEN" with the session's access token when someone is signed in and the
// page is https on one of the authorised domains; any other page is loaded without it. Main loop.

#include "UI/Web/WebView.h"

class VDVIPWebView : public platform::WebView {
  VD_OBJECT(VDVIPWebView)
 public:
  using platform::WebView::WebView;
  void loadRequest(platform::HttpRequest request);
  static platform::HttpRequest addHeaders(platform::HttpRequest request);
};
