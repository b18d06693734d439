#include "Vendaro/LegacyUI/VDLegacyViewController.h"

#include <algorithm>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Errors/Log.h"
#include "UI/Screens/NavigationBar.h"
#include "UI/Screens/TabBarController.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "Vendaro/Utilities/VDUtil.h"

VD_REGISTER_CLASS(VDLegacyViewController, VDViewController);

namespace {
constexpr double kStatusBarHeight = 20;
constexpr double kHideTabBarDuration = 0.3;
}  // namespace

VDLegacyViewController::VDLegacyViewController() {
  shortenBackButtonWithTitle(platform::Bundle::main()->localizedString("Volver", ""));
}

VDLegacyViewController::~VDLegacyViewController() { cancelAllRequests(); }

void VDLegacyViewController::customInitialization() {
  platform::log::info("VDLegacyViewController", "VDLegacyViewController customInitialization is not implemented");
}

void VDLegacyViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  auto nav = navigationController();
  vdTabBarItem_ = nav ? nav->tabBarItem() : nullptr;
  vdNavigationItem_ = navigationItem();
  vdNavigationController_ = nav;
  if (auto back = navigationItem()->backBarButtonItem()) back->setAccessibilityIdentifier("Volver");
}

void VDLegacyViewController::viewDidAppear(bool animated) { VDViewController::viewDidAppear(animated); }

void VDLegacyViewController::viewWillDisappear(bool animated) {
  VDViewController::viewWillDisappear(animated);
  cancelAllRequests();
  pendingRequests_.reset();
}

void VDLegacyViewController::viewDidDisappear(bool animated) { VDViewController::viewDidDisappear(animated); }

void VDLegacyViewController::keepRequest(const PendingRequest& request) {
  if (!pendingRequests_) pendingRequests_.emplace();
  if (!request) return;
  if (std::find(pendingRequests_->begin(), pendingRequests_->end(), request) == pendingRequests_->end()) {
    pendingRequests_->push_back(request);
  }
}

void VDLegacyViewController::setDoneRequest(const PendingRequest& request) {
  if (!request || !pendingRequests_) return;
  std::erase(*pendingRequests_, request);
}

void VDLegacyViewController::cancelAllRequests() {
  if (!pendingRequests_) return;
  // Invalidating may make a request report back into this screen: work on a copy.
  auto requests = std::move(*pendingRequests_);
  pendingRequests_->clear();
  for (auto& request : requests) request->invalidate();
}

void VDLegacyViewController::setupLeftBackButtonWithTitle(const std::string& title) {
  platform::Weak<VDLegacyViewController> weak = platform::retained<VDLegacyViewController>(this);
  auto item =
      platform::BarButtonItem::withTitle(title, platform::BarButtonStyle::Plain, [weak](platform::BarButtonItem&) {
        auto self = weak.lock();
        if (!self) return;
        if (auto nav = self->navigationController()) nav->popViewController(true);
      });
  item->setTintColor(vd_textNavigationBarColor());
  item->setFont(vd_lightSystemFontOfSize(16));
  navigationItem()->setLeftBarButtonItem(item);
}

void VDLegacyViewController::shortenBackButtonWithTitleDelegateAction(const std::string& title,
                                                                      platform::BarButtonItem::Action action) {
  navigationItem()->setBackBarButtonItem(
      platform::BarButtonItem::withTitle(title, platform::BarButtonStyle::Plain, std::move(action)));
}

void VDLegacyViewController::showRightButtonWithTitleTargetSelector(const std::string& title,
                                                                    platform::BarButtonItem::Action action) {
  auto item = platform::BarButtonItem::withTitle(title, platform::BarButtonStyle::Plain, std::move(action));
  item->setAccessibilityIdentifier(title);
  item->setFont(vd_boldSystemFontOfSize(16));
  navigationItem()->setRightBarButtonItem(item);
}

void VDLegacyViewController::setCloseModalBackButton() {
  platform::Weak<VDLegacyViewController> weak = platform::retained<VDLegacyViewController>(this);
  navigationItem()->setLeftBarButtonItem(
      platform::BarButtonItem::withSystemItem(platform::BarButtonSystemItem::Cancel, [weak](platform::BarButtonItem&) {
        if (auto self = weak.lock()) self->closeModalMode();
      }));
}

void VDLegacyViewController::closeModalMode() {
  dismissViewController(true, [] {});
}

double VDLegacyViewController::navigationBarHeight() const {
  auto nav = navigationController();
  return nav ? nav->navigationBar()->frame().height() : 0;
}

void VDLegacyViewController::hideTabBarAnimationTime(double) {
  auto root = view();
  auto tabs = tabBarController();
  platform::Ref<platform::View> bar = tabs ? platform::Ref<platform::View>(tabs->tabBar()) : nullptr;
  double navHeight = navigationBarHeight();
  root->animate(kHideTabBarDuration, [root, bar, navHeight] {
    double barHeight = bar ? bar->frame().height() : 0;
    auto frame = root->frame();
    frame.size.height -= barHeight;
    root->setFrame(frame);
    if (bar) bar->setCenter({bar->center().x, frame.height() + barHeight / 2 + navHeight + kStatusBarHeight});
  });
}

void VDLegacyViewController::showTabBarAnimationTime(double seconds) {
  auto root = view();
  auto tabs = tabBarController();
  platform::Ref<platform::View> bar = tabs ? platform::Ref<platform::View>(tabs->tabBar()) : nullptr;
  double navHeight = navigationBarHeight();
  root->animate(seconds, [root, bar, navHeight] {
    double barHeight = bar ? bar->frame().height() : 0;
    auto frame = root->frame();
    if (bar) bar->setCenter({bar->center().x, frame.height() + 1.5 * barHeight + navHeight + kStatusBarHeight});
    frame.size.height += barHeight;
    root->setFrame(frame);
  });
}
