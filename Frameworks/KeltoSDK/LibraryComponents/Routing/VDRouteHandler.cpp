#include "KeltoSDK/LibraryComponents/Routing/VDRouteHandler.h"

#include "KeltoSDK/LibraryComponents/Routing/VDKeltodataPageTrackable.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"
#include "VDKeltodata/Tracks/VDKeltodataUtils.h"

VD_REGISTER_CLASS(VDRouteHandler, VDCommonRouteHandler);

platform::Ref<platform::ViewController> VDRouteHandler::viewControllerForURLIsPublic(
    const std::optional<platform::Url>& url, bool isPublic) {
  std::string text = url ? url->absoluteString() : std::string();
  if (text.empty()) text = "NIL_URL";
  VDIssueTracker::leaveBreadcrumb("viewControllerForURL: " + text + " isPublic:" + (isPublic ? "1" : "0"));
  return VDCommonRouteHandler::viewControllerForURLIsPublic(url, isPublic);
}

void VDRouteHandler::prepareViewControllerWithURL(const platform::Ref<platform::ViewController>& viewController,
                                                  const platform::Url& url) {
  if (!viewController || !viewController->isKindOf(kVDViewControllerClassName)) return;
  auto* trackable = dynamic_cast<VDKeltodataPageTrackable*>(viewController.get());
  if (!trackable) return;
  if (auto builder = trackable->keltodataPageTrackBuilder()) builder->addPlatformFragmentFrom(url);
}

platform::json::Object VDRouteHandler::parseExtraParametersFromURL(const platform::Url& url) {
  platform::json::Object parameters;
  auto fragment = url.fragment();
  if (!fragment) return parameters;
  auto components = VDKeltodataUtils::getFragmentComponentsFor(url);
  if (components[0]) parameters[kVDRouteFragmentKey] = *components[0];
  parameters[kVDRouteFullFragmentKey] = *fragment;
  return parameters;
}
