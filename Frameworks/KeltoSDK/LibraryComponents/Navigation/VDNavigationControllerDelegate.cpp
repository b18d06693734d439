#include "KeltoSDK/LibraryComponents/Navigation/VDNavigationControllerDelegate.h"

#include <algorithm>
#include <map>

#include "Foundation/Errors/Log.h"
#include "UI/Views/Retained.h"

using platform::NavigationController;
using platform::Ref;
using platform::ViewController;

namespace {

// Back-swipe switches per navigation controller; entries of controllers that are gone are dropped as we go.
std::map<const NavigationController*, std::pair<platform::Weak<NavigationController>, bool>>& interactivePopSwitches() {
  static std::map<const NavigationController*, std::pair<platform::Weak<NavigationController>, bool>> switches;
  return switches;
}

void cannotInstantiate(const std::string& operation) {
  platform::assertionFailure("CannotInstantiateException: Cannot instantiate " + operation + ". Use subclass method.");
}

}  // namespace

bool vd_isInteractivePopGestureEnabled(const NavigationController& navigation) {
  auto& switches = interactivePopSwitches();
  auto it = switches.find(&navigation);
  if (it == switches.end()) return true;
  if (it->second.first.expired()) {
    switches.erase(it);
    return true;
  }
  return it->second.second;
}

void vd_setInteractivePopGestureEnabled(const NavigationController& navigation, bool enabled) {
  auto& switches = interactivePopSwitches();
  std::erase_if(switches, [](const auto& entry) { return entry.second.first.expired(); });
  switches[&navigation] = {platform::retained<NavigationController>(const_cast<NavigationController*>(&navigation)),
                           enabled};
}

VDNavigationControllerDelegate::VDNavigationControllerDelegate(const Ref<NavigationController>& navigationController,
                                                               std::shared_ptr<VDAnimatedTransitioning> animator)
    : navigationController_(navigationController), animator_(std::move(animator)) {}

VDNavigationControllerDelegate::~VDNavigationControllerDelegate() {
  // The navigation controller's reference to this delegate has expired by now: clear it.
  if (auto navigation = navigationController_.lock(); navigation && !navigation->delegate()) {
    navigation->setDelegate({});
  }
}

void VDNavigationControllerDelegate::attach() {
  auto navigation = navigationController_.lock();
  if (!navigation) return;
  navigation->setDelegate(std::dynamic_pointer_cast<platform::NavigationControllerDelegate>(
      platform::retained<VDNavigationControllerDelegate>(this)));
  rememberStack(*navigation);
}

void VDNavigationControllerDelegate::rememberStack(const NavigationController& navigation) {
  lastStack_.assign(navigation.viewControllers().begin(), navigation.viewControllers().end());
}

bool VDNavigationControllerDelegate::shouldAnimatePushOperationFromViewControllerToViewController(ViewController&,
                                                                                                  ViewController&) {
  cannotInstantiate("shouldAnimatePushOperationFromViewController:toViewController:");
  return false;
}

bool VDNavigationControllerDelegate::shouldAnimatePopOperationFromViewControllerToViewController(ViewController&,
                                                                                                 ViewController&) {
  cannotInstantiate("shouldAnimatePopOperationFromViewController:toViewController:");
  return false;
}

std::shared_ptr<VDAnimatedTransitioning>
VDNavigationControllerDelegate::navigationControllerAnimationControllerForOperation(
    NavigationController&, VDNavigationControllerOperation operation, ViewController& from, ViewController& to) {
  if (operation == VDNavigationControllerOperation::Push &&
      shouldAnimatePushOperationFromViewControllerToViewController(from, to)) {
    toViewController_ = platform::retained<ViewController>(&to);
    return animator_;
  }
  if (operation == VDNavigationControllerOperation::Pop &&
      shouldAnimatePopOperationFromViewControllerToViewController(from, to)) {
    return animator_;
  }
  return nullptr;
}

void VDNavigationControllerDelegate::willShowViewController(NavigationController& navigation, ViewController& screen,
                                                            bool animated) {
  std::vector<Ref<ViewController>> previous;
  for (const auto& weak : lastStack_) {
    if (auto s = weak.lock()) previous.push_back(s);
  }
  rememberStack(navigation);
  lastContext_ = nullptr;
  Ref<ViewController> from = previous.empty() ? nullptr : previous.back();
  if (!animated || !from || from.get() == &screen) return;
  bool wasInStack = std::any_of(previous.begin(), previous.end(), [&](const auto& s) { return s.get() == &screen; });
  auto operation = wasInStack ? VDNavigationControllerOperation::Pop : VDNavigationControllerOperation::Push;
  auto keepAlive = platform::retained<VDNavigationControllerDelegate>(this);
  auto animator = navigationControllerAnimationControllerForOperation(navigation, operation, *from, screen);
  if (!animator) return;
  auto context = std::make_shared<VDViewControllerContextTransitioning>(navigation.view(), from,
                                                                        platform::retained<ViewController>(&screen));
  lastContext_ = context;
  animator->animateTransition(context);
}

void VDNavigationControllerDelegate::didShowViewController(NavigationController& navigation, ViewController& screen,
                                                           bool) {
  rememberStack(navigation);
  auto recognizer = std::make_shared<VDScreenEdgePanGestureRecognizer>(VDRectEdge::Left);
  auto self = platform::retained<VDNavigationControllerDelegate>(this);
  recognizer->addTarget(self, &VDNavigationControllerDelegate::handleSwipeFromLeftEdge);
  recognizer->setDelegate(std::static_pointer_cast<platform::GestureRecognizerDelegate>(self));
  recognizer->attachTo(screen.view());
}

void VDNavigationControllerDelegate::handleSwipeFromLeftEdge(platform::GestureRecognizer& recognizer) {
  if (recognizer.state() != platform::GestureRecognizerState::Began) return;
  if (auto navigation = navigationController_.lock()) navigation->popViewController(true);
}

bool VDNavigationControllerDelegate::gestureRecognizerShouldBegin(platform::GestureRecognizer&) {
  auto navigation = navigationController_.lock();
  return navigation && vd_isInteractivePopGestureEnabled(*navigation);
}

bool VDNavigationControllerDelegate::shouldRecognizeSimultaneously(platform::GestureRecognizer&,
                                                                   platform::GestureRecognizer& other) {
  return dynamic_cast<VDScreenEdgePanGestureRecognizer*>(&other) == nullptr;
}
