#include <gtest/gtest.h>

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Testing/Fixture.h"
#include "UI/Application/Application.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Testing/UIDriver.h"
#include "VDAnalytics/Facade/VDAnalyticsFacade.h"
#include "VDNetworking/Images/VDWebImageCache.h"
#include "VDUI/Modal/VDModal.h"
#include "Vendaro/Shell/FlagHelper.h"
#include "Vendaro/Shell/VendaroAppDelegate.h"
#include "Vendaro/Utilities/VDJSONAndURL.h"

using platform::Application;
using platform::LaunchOptions;
using platform::Ref;

namespace {

class ShellAppDelegate : public ::testing::Test {
 protected:
  Ref<VendaroAppDelegate> launch(LaunchOptions options = {}) {
    auto app = Application::shared();
    EXPECT_TRUE(app->launch(VendaroAppDelegate::staticClassName(), std::move(options)));
    auto delegate = std::dynamic_pointer_cast<VendaroAppDelegate>(app->delegate());
    platform::MainLoop::main().runUntilIdle();
    return delegate;
  }
  static LaunchOptions fromURL(const std::string& url) {
    LaunchOptions options;
    options.url = platform::Url::parse(url);
    return options;
  }
  static std::optional<std::string> site() { return VDCoreUserDefaults::coreUserDefaults()->siteId(); }
  static void setSite(const std::string& site) { VDCoreUserDefaults::coreUserDefaults()->setSiteId(site); }
  static Ref<platform::ViewController> presentedOverTabs(const VendaroAppDelegate& delegate) {
    return delegate.tabBarController()->presentedViewController();
  }
};

TEST_F(ShellAppDelegate, LaunchBuildsTheTabsAndRunsTheStartUpSteps) {
  auto delegate = launch();
  ASSERT_TRUE(delegate && delegate->tabBarController());
  EXPECT_EQ(delegate->window->rootViewController(), delegate->tabBarController());
  EXPECT_EQ(VDTabBarController::currentTabBar(), delegate->tabBarController());
  EXPECT_EQ(delegate->tabBarController()->viewControllers().size(), 5u);

  std::vector<std::string> types;
  for (auto& item : Application::shared()->shortcutItems()) types.push_back(item.type);
  EXPECT_EQ(types, (std::vector<std::string>{"Buscar", "Vender", "Notificaciones", "Mi Cuenta"}));
  EXPECT_EQ(platform::UserDefaults::standard()->dateForKey(kVDLastAppOpenDateKey), platform::testing::kStartDate);
  auto& versionFlags = FlagHelper::sharedFlagHelper()->changeVersionFlags();
  ASSERT_TRUE(versionFlags.contains(kFirstOpenAppForThisVersion));
  EXPECT_FALSE(FlagHelper::boolFlag(versionFlags, kFirstOpenAppForThisVersion));
  EXPECT_FALSE(VDAnalyticsFacade::sharedInstance()->isEnabled());
  // No site yet: the deferred link waits for the first site choice.
  EXPECT_EQ(delegate->deferredDeeplinkChecks(), 0);
}

TEST_F(ShellAppDelegate, FreshInstallTakesTheSiteFromTheLaunchLink) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"kelto://item?id=VDB123456", "VDB"},
      {"kelto://item?id=VD", std::nullopt},
      {"kelto://item?id=XYZ123", std::nullopt},
      {"kelto://search?go=https%3A%2F%2Flist.vendaro.com.mx%2Fphone", "VDM"},
      {"kelto://search?go=https%3A%2F%2Fexample.org%2Fphone", std::nullopt},
      {"kelto://home?id=VDA123", std::nullopt},
  };
  for (auto& [url, expected] : cases) {
    platform::testing::setUpTestEnvironment();
    auto delegate = std::make_shared<VendaroAppDelegate>();
    delegate->setUpFreshInstallForAppIndexing(fromURL(url));
    EXPECT_EQ(site(), expected) << url;
  }
  platform::testing::setUpTestEnvironment();
  setSite("VDC");
  std::make_shared<VendaroAppDelegate>()->setUpFreshInstallForAppIndexing(fromURL("kelto://item?id=VDB1"));
  EXPECT_EQ(site(), "VDC");
}

TEST_F(ShellAppDelegate, ALaunchFromALinkShowsNoPromptAndAsksNoDeferredLink) {
  setSite("VDA");
  auto delegate = launch(fromURL("kelto://nothing"));
  EXPECT_FALSE(presentedOverTabs(*delegate));
  EXPECT_EQ(delegate->deferredDeeplinkChecks(), 0);
}

TEST_F(ShellAppDelegate, APlainLaunchWithASiteShowsThePushPromptAndAsksTheDeferredLinkOnce) {
  setSite("VDA");
  auto delegate = launch();
  auto prompt = presentedOverTabs(*delegate);
  ASSERT_TRUE(prompt);
  EXPECT_EQ(prompt->className(), "VDNotificationPermissionViewController");
  EXPECT_EQ(delegate->deferredDeeplinkChecks(), 1);
}

TEST_F(ShellAppDelegate, DeferredLinkWaitsForTheFirstSiteChoiceOnce) {
  auto delegate = launch();
  auto center = platform::NotificationCenter::defaultCenter();
  center->postNotificationName(kVDTutorialFinishedNotification);
  center->postNotificationName(kVDTutorialFinishedNotification);
  EXPECT_EQ(delegate->deferredDeeplinkChecks(), 1);
}

TEST_F(ShellAppDelegate, TheDeferredLinkSettingIsRoutedAfterTheFirstSiteChoice) {
  setenv(kVDDeferredDeeplinkVariable.c_str(), "kelto://item?id=VDA77", 1);
  auto delegate = launch();
  auto itemStack = [&] {
    auto stack = std::dynamic_pointer_cast<platform::NavigationController>(
        delegate->tabBarController()->viewControllers().at(0));
    return stack ? stack->viewControllers().size() : 0u;
  };
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(itemStack(), 1u) << "no site yet: nothing is routed";
  setSite("VDA");
  platform::NotificationCenter::defaultCenter()->postNotificationName(kVDTutorialFinishedNotification);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(itemStack(), 2u);
  EXPECT_EQ(delegate->deferredDeeplinkChecks(), 1);

  // Without the setting, or with one that is not a link, nothing is routed.
  for (const char* value : {"", "not a link"}) {
    platform::testing::setUpTestEnvironment();
    setenv(kVDDeferredDeeplinkVariable.c_str(), value, 1);
    setSite("VDA");
    delegate = launch();
    platform::MainLoop::main().runUntilIdle();
    EXPECT_EQ(delegate->deferredDeeplinkChecks(), 1) << value;
    EXPECT_EQ(itemStack(), 1u) << value;
  }
  unsetenv(kVDDeferredDeeplinkVariable.c_str());
}

TEST_F(ShellAppDelegate, TheUniversalLinkFallbackOpensOnlyHttpsPagesOnAuthorisedDomains) {
  auto delegate = launch();
  setSite("VDA");
  auto home =
      std::dynamic_pointer_cast<platform::NavigationController>(delegate->tabBarController()->viewControllers().at(0));
  ASSERT_TRUE(home);
  auto open = [&](const std::string& page) {
    platform::UserActivity activity{platform::kUserActivityTypeBrowsingWeb, platform::Url::parse(page), {}};
    EXPECT_TRUE(Application::shared()->simulateContinueUserActivity(activity));
    platform::MainLoop::main().advanceBy(1);
    return home->topViewController()->className();
  };
  EXPECT_EQ(open("http://www.vendaro.com.ar/deals"), "VDHomeViewController");
  EXPECT_EQ(open("https://www.vendaro.com.ar.example.net/deals"), "VDHomeViewController");
  EXPECT_EQ(open("https://www.vendaro.com.ar/deals"), "VDGenericLandingWebViewController");
}

TEST_F(ShellAppDelegate, LocationRuleShowsThePromptOnlyOnTheSitesThatAskForIt) {
  for (std::string siteId : {"VDA", "VDB"}) {
    platform::testing::setUpTestEnvironment();
    setSite(siteId);
    auto flags = FlagHelper::sharedFlagHelper();
    flags->setFirstOpenFlag(kSecondTimeOpenedApp, true);
    auto delegate = std::make_shared<VendaroAppDelegate>();
    auto driver = platform::testing::UIDriver::forRoot(std::make_shared<platform::ViewController>());
    delegate->showLocationPermissionModalIfNeeded({});
    driver.settle();
    EXPECT_TRUE(flags->firstOpenFlag(kSecondTimeOpenedApp)) << siteId;
    EXPECT_EQ(flags->firstOpenFlag(kThirdTimeOpenedApp), siteId == "VDB") << siteId;
    EXPECT_EQ(delegate->modal() != nullptr, siteId == "VDB") << siteId;
    if (siteId == "VDB") {
      delegate->didAcceptLocationPermission();
      EXPECT_TRUE(VDCoreUserDefaults::coreUserDefaults()->hasAskedOSPermissionForLocation());
    }
  }
}

TEST_F(ShellAppDelegate, QuickActionsSelectTabsAndCloseWhatIsPresented) {
  LaunchOptions options;
  options.shortcutItem = platform::ShortcutItem{"Mi Cuenta", "", std::nullopt, std::nullopt, {}};
  auto delegate = launch(options);
  auto tabBar = delegate->tabBarController();
  EXPECT_EQ(tabBar->selectedIndex(), 4);  // the callback after the launch opens it

  auto app = Application::shared();
  tabBar->presentViewController(std::make_shared<platform::ViewController>(), false);
  platform::MainLoop::main().runUntilIdle();
  app->simulatePerformShortcut({"Vender", "", std::nullopt, std::nullopt, {}});
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(tabBar->selectedIndex(), 2);
  EXPECT_FALSE(tabBar->presentedViewController());

  // The search shortcut presents the search input screen in a navigation stack of its own.
  app->simulatePerformShortcut({"Buscar", "", std::nullopt, std::nullopt, {}});
  platform::MainLoop::main().runUntilIdle();
  auto input = std::dynamic_pointer_cast<platform::NavigationController>(tabBar->presentedViewController());
  ASSERT_TRUE(input);
  EXPECT_EQ(input->topViewController()->className(), "VDSearchSuggestionsViewController");
  tabBar->dismissViewController(false);
  platform::MainLoop::main().runUntilIdle();
  app->simulatePerformShortcut({"Other", "", std::nullopt, std::nullopt, {}});
  EXPECT_EQ(tabBar->selectedIndex(), 2);
}

TEST_F(ShellAppDelegate, LinksNoRouterTakesAreNotHandled) {
  setSite("VDA");
  launch(fromURL("kelto://nothing"));
  auto app = Application::shared();
  EXPECT_FALSE(app->simulateOpenURL("kelto://nothing_serves_this"));
  EXPECT_FALSE(app->simulateOpenURL("https://www.vendaro.com.ar/"));
  EXPECT_TRUE(app->simulateOpenURL("kelto://home"));
}

TEST_F(ShellAppDelegate, UniversalLinkSetsTheSiteFromItsDomainAndRootDomainOpensNothing) {
  auto delegate = launch();
  auto app = Application::shared();
  platform::UserActivity activity{
      platform::kUserActivityTypeBrowsingWeb, platform::Url::parse("https://www.vendaro.com/"), {}};
  EXPECT_TRUE(app->simulateContinueUserActivity(activity));
  EXPECT_FALSE(site());
  activity.webpageURL = platform::Url::parse("https://item.vendaro.com.br/VDB-1?x=1&authenticate=true");
  EXPECT_TRUE(app->simulateContinueUserActivity(activity));
  EXPECT_EQ(site(), "VDB");

  auto landing = VendaroAppDelegate::genericLandingURLFor(*activity.webpageURL);
  ASSERT_TRUE(landing);
  auto query = queryDictionary(*landing);
  EXPECT_EQ(query.size(), 1u);
  EXPECT_EQ(query.at("url"), "https://item.vendaro.com.br/VDB-1?x=1&authenticate=true");
}

TEST_F(ShellAppDelegate, ForegroundRenewsTheLastOpenDateOnlyAfterADay) {
  launch();
  auto app = Application::shared();
  auto defaults = platform::UserDefaults::standard();
  for (auto [hours, renewed] : {std::pair{23.0, false}, std::pair{25.0, true}}) {
    auto before = *defaults->dateForKey(kVDLastAppOpenDateKey);
    platform::Clock::setVirtualNow(platform::dateByAdding(before, hours * 3600));
    app->enterBackground();
    app->enterForeground();
    EXPECT_EQ(*defaults->dateForKey(kVDLastAppOpenDateKey) != before, renewed) << hours;
  }
}

TEST_F(ShellAppDelegate, ResigningActiveWritesTheFlagFile) {
  launch();
  Application::shared()->resignActive();
  FlagHelper::queueForSaving()->barrierSync([] {});
  EXPECT_TRUE(platform::files::exists(FlagHelper::path()));
}

TEST_F(ShellAppDelegate, TerminatingKeepsAnImageCacheWithinItsDiskLimit) {
  launch();
  auto cache = VDWebImageCache::shared();
  cache->storeImage("https://img.example/1.jpg", platform::Image{{}, 10, 10, "one"}, std::string(400, 'x'));
  cache->waitForDisk();
  Application::shared()->terminate();
  platform::DispatchQueue::global()->barrierSync([] {});
  platform::MainLoop::main().runUntilIdle();
  EXPECT_TRUE(cache->diskContains("https://img.example/1.jpg"));
  EXPECT_EQ(cache->memoryCount(), 1u);
}

}  // namespace
