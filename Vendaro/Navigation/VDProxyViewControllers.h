#pragma once
// Two screens that only forward an older "kelto" route to the screen that now serves it: as soon as one is
// about to appear it takes itself off its navigation stack and puts the real screen there, both without
// animation, so the user only sees the real screen (and going back leads to the screen before the proxy).
//   VDCheckoutProxyViewController   checkout/:itemId → the direct checkout ("checkoutv2"), order form when
//                                   the query has "order_id"
//   VDMyOrdersProxyViewController   purchases and sales links → the newer purchases or sales module, chosen
//                                   by whether the link names the purchases host
// Without a target screen the proxy still leaves the stack. Main loop only.

#include <optional>

#include "Foundation/Json/Json.h"
#include "Foundation/Url/Url.h"
#include "UI/Screens/NavigationController.h"
#include "Vendaro/LegacyUI/VDLegacyViewController.h"

class VDCheckoutProxyViewController : public VDLegacyViewController, public platform::NavigationControllerDelegate {
  VD_OBJECT(VDCheckoutProxyViewController)

 public:
  VDCheckoutProxyViewController() = default;

  void initWithDictionary(const platform::json::Object& parameters) override;
  const platform::json::Object& dictionaryParams() const { return dictionaryParams_; }
  void routeToNewCho();
  bool wantsOpaqueNavigationBar() override { return false; }
  void didShowViewController(platform::NavigationController& navigation, platform::ViewController& screen,
                             bool animated) override;

 protected:
  void viewWillAppear(bool animated) override;

 private:
  platform::json::Object dictionaryParams_;
};

class VDMyOrdersProxyViewController : public VDViewController {
  VD_OBJECT(VDMyOrdersProxyViewController)

 public:
  VDMyOrdersProxyViewController() = default;

  void initWithDictionary(const platform::json::Object& parameters) override;
  const platform::json::Object& paramsDictionary() const { return paramsDictionary_; }
  bool shouldTrackPageView() override { return false; }
  void routeToRightModule();
  // Replaces this screen on its stack with the screen of `url` (none: the proxy only leaves).
  void pushViewControllerForURL(const std::optional<platform::Url>& url);

 protected:
  void viewWillAppear(bool animated) override;

 private:
  platform::json::Object paramsDictionary_;
};
