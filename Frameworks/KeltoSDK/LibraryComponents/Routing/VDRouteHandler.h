#pragma once
// The base of every feature's route handler (one subclass per host, registering its VDRoutes in its
// constructor). Besides the commons framework's matching it:
//   - leaves an issue-tracker breadcrumb "viewControllerForURL: <url> isPublic:<0|1>" for every request
//     ("NIL_URL" for no URL);
//   - gives the screen the URL fragment as extra parameters: "fragment" (its context part, when there is
//     one) and "full_fragment" (the whole raw fragment); none without a fragment;
//   - puts the fragment's parameter part on the page track of a VDViewController screen.

#include <optional>

#include "Foundation/Json/Json.h"
#include "Foundation/Url/Url.h"
#include "VDCommons/Routing/VDCommonRouteHandler.h"

inline const std::string kVDRouteFragmentKey = "fragment";
inline const std::string kVDRouteFullFragmentKey = "full_fragment";

class VDRouteHandler : public VDCommonRouteHandler {
  VD_OBJECT(VDRouteHandler)

 public:
  VDRouteHandler() = default;

  platform::Ref<platform::ViewController> viewControllerForURLIsPublic(const std::optional<platform::Url>& url,
                                                                       bool isPublic) override;
  void prepareViewControllerWithURL(const platform::Ref<platform::ViewController>& viewController,
                                    const platform::Url& url) override;
  platform::json::Object parseExtraParametersFromURL(const platform::Url& url) override;
};
