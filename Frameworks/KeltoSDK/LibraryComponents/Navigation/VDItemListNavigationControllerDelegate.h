#pragma once
// The navigation delegate that zooms from a list picture to the item page and back. It serves at most one
// zoomed page at a time; a push it does not zoom detaches it from the stack (the base screen puts its own
// remembered delegate back when it shows again).
//
//   auto delegate = VDNavigationControllerDelegate::create<VDItemListNavigationControllerDelegate>(navigation);
//   navigation->pushViewController(itemPage, true);

#include "KeltoSDK/LibraryComponents/Navigation/VDItemTransitionAnimator.h"
#include "KeltoSDK/LibraryComponents/Navigation/VDNavigationControllerDelegate.h"

class VDItemListNavigationControllerDelegate : public VDNavigationControllerDelegate {
  VD_OBJECT(VDItemListNavigationControllerDelegate)

 public:
  explicit VDItemListNavigationControllerDelegate(
      const platform::Ref<platform::NavigationController>& navigationController);

  VDItemTransitionAnimator& itemAnimator() const;

  bool shouldAnimatePushOperationFromViewControllerToViewController(platform::ViewController& from,
                                                                    platform::ViewController& to) override;
  bool shouldAnimatePopOperationFromViewControllerToViewController(platform::ViewController& from,
                                                                   platform::ViewController& to) override;
};
