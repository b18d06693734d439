#include "VDVIP/Views/VDVIPWebView.h"

#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDNetworking/Session/VDSession.h"
#include "VDVIP/Utils/VDVIPUtils.h"

VD_REGISTER_CLASS(VDVIPWebView, WebView);

void VDVIPWebView::loadRequest(platform::HttpRequest request) {
  platform::WebView::loadRequest(addHeaders(std::move(request)));
}

platform::HttpRequest VDVIPWebView::addHeaders(platform::HttpRequest request) {
  auto session = VDRestClientManager::sharedInstance()->session();
  if (!session || session->accessToken().empty() || !VDVIPUtils::isTrustedWebURL(request.url)) return request;
  request.setHeader("ACCESS_TOKEN", session->accessToken());
  return request;
}
