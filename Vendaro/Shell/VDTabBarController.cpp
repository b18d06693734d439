#include "Vendaro/Shell/VDTabBarController.h"

#include <map>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "KeltoSDK/LibraryComponents/VC+LoadingMessage/VDLoadingMessage.h"
#include "UI/Application/Application.h"
#include "Vendaro/Placeholders/VDMyAccountViewController.h"
#include "Vendaro/Placeholders/VDNotificationCenterViewController.h"
#include "Vendaro/Placeholders/VDSellListFlowContainerViewController.h"
#include "Vendaro/Services/VDNavigationTracker.h"
#include "Vendaro/Shell/VendaroAppDelegate.h"

using platform::NavigationController;
using platform::Ref;
using platform::ViewController;

VD_REGISTER_CLASS(VDTabBarController, TabBarController);

namespace {

const std::string kCountryChanged = "CountryChanged";

Ref<platform::TabBarItem> makeItem(const std::string& image, const std::string& selectedImage,
                                   const std::optional<std::string>& titleKey) {
  auto item = std::make_shared<platform::TabBarItem>();
  item->setImageName(image);
  item->setSelectedImageName(selectedImage);
  if (titleKey) item->setTitle(platform::Bundle::main()->localizedString(*titleKey, ""));
  return item;
}

Ref<ViewController> topOf(const Ref<ViewController>& screen) {
  if (auto navigation = std::dynamic_pointer_cast<NavigationController>(screen)) return navigation->topViewController();
  return screen;
}

// A tab root made by class name; a plain screen when the class is not linked in.
Ref<ViewController> rootNamed(const std::string& className) {
  if (auto root = std::dynamic_pointer_cast<ViewController>(platform::Class::create(className))) return root;
  platform::log::warning("VDTabBarController", "No tab root class " + className + "; a plain screen stands in.");
  return std::make_shared<ViewController>();
}

Ref<ViewController> rootOf(const Ref<ViewController>& screen) {
  auto navigation = std::dynamic_pointer_cast<NavigationController>(screen);
  if (!navigation || navigation->viewControllers().empty()) return nullptr;
  return navigation->viewControllers().front();
}

}  // namespace

Ref<VDTabBarController> VDTabBarController::tabBarController() {
  auto controller = std::make_shared<VDTabBarController>();
  controller->initialize();

  auto home = rootNamed(kVDTabBarHomeRootClassName);
  auto favourites = rootNamed(kVDTabBarFavoritesRootClassName);
  Ref<ViewController> sell;
  if (auto url = platform::Url::parse(kVDTabBarSellRootURL))
    sell = VDRouter::router()->viewControllerForURLIsPublic(*url, false);
  // The sell flow registers its route when it loads; until it has, the tab shows its stand-in container.
  if (!sell) sell = std::make_shared<VDSellListFlowContainerViewController>();
  auto account = std::make_shared<VDMyAccountViewController>();

  home->setTabBarItem(makeItem("search_icon_tabbar", "search_icon_tabbar_roll", "Buscar"));
  favourites->setTabBarItem(makeItem("fav_icon_tabbar", "fav_icon_tabbar_roll", "FAVORITES_TITLE"));
  account->setTabBarItem(makeItem("account_icon_tabbar", "account_icon_tabbar_roll", "Mi Cuenta"));
  sell->setTabBarItem(makeItem("syi_icon_tabbar", "syi_icon_tabbar_roll", "SYI_WELCOME_VIEW_TITLE"));
  auto notifications = getNotificationCenterController();

  std::map<int, Ref<ViewController>> roots = {{0, home}, {1, favourites}, {2, sell}, {3, notifications}, {4, account}};
  std::vector<Ref<ViewController>> tabs;
  for (auto& [index, root] : roots) {
    auto navigation = NavigationController::withRoot(root);
    tabs.push_back(navigation);
  }
  controller->setViewControllers(std::move(tabs));
  return controller;
}

Ref<VDTabBarController> VDTabBarController::currentTabBar() {
  auto delegate = std::dynamic_pointer_cast<VendaroAppDelegate>(platform::Application::shared()->delegate());
  return delegate ? delegate->tabBarController() : nullptr;
}

Ref<ViewController> VDTabBarController::getNotificationCenterController() {
  auto inbox = std::make_shared<VDNotificationCenterViewController>();
  inbox->setTabBarItem(makeItem("notifications_icon_tabbar", "notifications_icon_tabbar_roll", std::nullopt));
  return inbox;
}

std::optional<std::string> VDTabBarController::trackLabelForIndex(int index) {
  static const std::vector<std::string> labels = {kTabBarHomeTrackLabel, kTabBarBookmarksTrackLabel,
                                                  kTabBarSYITrackLabel, kTabBarNotificationCenterTrackLabel,
                                                  kTabBarMyAccountTrackLabel};
  if (index < 0 || index >= static_cast<int>(labels.size())) return std::nullopt;
  return labels[index];
}

VDTabBarController::VDTabBarController() : tabTracker_(&VDNavigationTracker::trackNavigationTabBarEvent) {}

VDTabBarController::~VDTabBarController() { platform::NotificationCenter::defaultCenter()->removeObserver(this); }

void VDTabBarController::initialize() {
  setDelegate(weakSelf<VDTabBarController>());
  setupAppearance();
  registerForNotifications();
}

void VDTabBarController::setupAppearance() {
  auto bar = tabBar();
  auto line = std::make_shared<platform::View>(platform::Rect{0, 0, bar->frame().size.width, 1});
  line->setBackgroundColor(platform::Color::rgb255(224, 224, 224));
  line->setAutoresizingMask(platform::Autoresizing::kFlexibleWidth);
  bar->addSubview(line);
  bar->setTranslucent(false);
  bar->setBackgroundColor(platform::Color::rgb255(1, 1, 1));
  bar->setClipsToBounds(true);
}

void VDTabBarController::registerForNotifications() {
  auto center = platform::NotificationCenter::defaultCenter();
  auto self = weakSelf<VDTabBarController>();
  auto on = [&](const std::string& name, std::function<void(VDTabBarController&)> action) {
    center->addObserver(shared_from_this(), name, [self, action](const platform::Notification&) {
      if (auto strong = self.lock()) action(*strong);
    });
  };
  on(kCountryChanged, [](VDTabBarController& c) { c.refreshRootViewControllers(); });
  on(kTabBarSelectHome, [](VDTabBarController& c) { c.didSelectHome(); });
  on(kTabBarSelectSYI, [](VDTabBarController& c) { c.didSelectSYI(); });
  on(kTabBarSelectFavorites, [](VDTabBarController& c) { c.didSelectFavorites(); });
  on(kTabBarSelectMyAccount, [](VDTabBarController& c) { c.didSelectMyAccount(); });
  on(kTabBarSelectNotificationCenter, [](VDTabBarController& c) { c.didSelectNotificationCenter(); });
}

void VDTabBarController::refreshRootViewControllers() {
  for (auto& tab : viewControllers()) {
    auto navigation = std::dynamic_pointer_cast<NavigationController>(tab);
    if (!navigation) continue;
    navigation->popToRootViewController(true);
    if (auto root = std::dynamic_pointer_cast<VDTabBarRootViewControllerDelegate>(rootOf(navigation)))
      root->refreshRootViewController();
  }
}

void VDTabBarController::showLoadingMessage() { loadingMessage(true); }
void VDTabBarController::hideLoadingMessage() { loadingMessage(false); }

void VDTabBarController::loadingMessage(bool show) {
  if (viewControllers().empty()) return;
  setSelectedIndex(0);
  auto navigation = std::dynamic_pointer_cast<NavigationController>(viewControllers().front());
  if (!navigation) return;
  if (auto last = navigation->topViewController(); last && last->presentedViewController())
    last->dismissViewController(true, [] {});
  navigation->popToRootViewController(false);
  auto root = rootOf(navigation);
  // Only the home screen itself carries the overlay, not a screen of another class in its place.
  if (!root || root->className() != kVDTabBarHomeRootClassName) return;
  if (show)
    vd_showCommonLoadingMessage(root);
  else
    vd_hideLoadingMessage(root);
}

Ref<NavigationController> VDTabBarController::sellNavigationController() const {
  if (viewControllers().size() <= 2) return nullptr;
  return std::dynamic_pointer_cast<NavigationController>(viewControllers()[2]);
}

bool VDTabBarController::isSellFlowPresentedInMyAccountTab() const {
  if (viewControllers().size() <= 4) return false;
  auto root = rootOf(viewControllers()[4]);
  auto presented = root ? root->presentedViewController() : nullptr;
  return presented && presented->isKindOf(VDSellListFlowContainerViewController::staticClassName());
}

Ref<VDSellListFlowContainerViewController> VDTabBarController::currentSellContainer() const {
  if (isSellFlowPresentedInMyAccountTab())
    return std::dynamic_pointer_cast<VDSellListFlowContainerViewController>(
        rootOf(viewControllers()[4])->presentedViewController());
  if (viewControllers().size() > 2)
    return std::dynamic_pointer_cast<VDSellListFlowContainerViewController>(rootOf(sellNavigationController()));
  return nullptr;
}

bool VDTabBarController::isSellFlowRunningInSellTab() const {
  auto container = currentSellContainer();
  return container && container->didLoadFlowOnStartup();
}

int VDTabBarController::indexOf(const ViewController& screen) const {
  const auto& tabs = viewControllers();
  for (size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i].get() == &screen) return static_cast<int>(i);
  return -1;
}

bool VDTabBarController::shouldSelectViewController(platform::TabBarController&, ViewController& screen) {
  auto selected = selectedViewController();
  if (selected.get() == &screen) {
    auto target = topOf(selected);
    auto* doubleTap = dynamic_cast<VDTabBarDoubleTapProtocol*>(target.get());
    if (!doubleTap) return true;
    bool answer = doubleTap->implementsShouldPopToRootViewControllerOnDoubleTap()
                      ? doubleTap->shouldPopToRootViewControllerOnDoubleTap()
                      : true;
    if (doubleTap->implementsOnDoubleTap()) doubleTap->onDoubleTap();
    return answer;
  }
  int index = indexOf(screen);
  if (index >= 0)
    platform::NotificationCenter::defaultCenter()->postNotificationName(
        kVDTabBarControllerIndexChange, nullptr,
        boost::json::object{{kVDTabBarControllerNewIndexKey, static_cast<uint64_t>(index)}});
  return true;
}

void VDTabBarController::didSelectViewController(platform::TabBarController&, ViewController& screen) {
  auto label = trackLabelForIndex(indexOf(screen));
  if (label && tabTracker_) tabTracker_(*label);
}
