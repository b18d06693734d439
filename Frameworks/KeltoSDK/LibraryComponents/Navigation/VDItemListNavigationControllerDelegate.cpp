#include "KeltoSDK/LibraryComponents/Navigation/VDItemListNavigationControllerDelegate.h"

#include "KeltoSDK/LibraryComponents/Navigation/VDItemAnimatedTransitioning.h"

using platform::ViewController;

VDItemListNavigationControllerDelegate::VDItemListNavigationControllerDelegate(
    const platform::Ref<platform::NavigationController>& navigationController)
    : VDNavigationControllerDelegate(navigationController, std::make_shared<VDItemTransitionAnimator>()) {}

VDItemTransitionAnimator& VDItemListNavigationControllerDelegate::itemAnimator() const {
  return static_cast<VDItemTransitionAnimator&>(*animator());
}

bool VDItemListNavigationControllerDelegate::shouldAnimatePushOperationFromViewControllerToViewController(
    ViewController& from, ViewController& to) {
  bool answer = false;
  auto* list = dynamic_cast<VDItemListAnimatedTransitioning*>(&from);
  auto* page = dynamic_cast<VDItemAnimatedTransitioning*>(&to);
  if (list && page && !toViewController() && page->viewIsReadyToAnimate()) {
    itemAnimator().setPresenting(true);
    auto picture = list->imageViewToAnimate();
    answer = picture && picture->image().has_value();
  }
  if (!answer) {
    if (auto navigation = from.navigationController()) navigation->setDelegate({});
  }
  return answer;
}

bool VDItemListNavigationControllerDelegate::shouldAnimatePopOperationFromViewControllerToViewController(
    ViewController& from, ViewController& to) {
  auto* page = dynamic_cast<VDItemAnimatedTransitioning*>(&from);
  auto* list = dynamic_cast<VDItemListAnimatedTransitioning*>(&to);
  if (!page || !list || !animator() || toViewController().get() != &from) return false;
  itemAnimator().setPresenting(false);
  auto picture = list->imageViewToAnimate();
  return picture && picture->image().has_value();
}
