#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "HomeTestSupport.h"
#include "UI/Application/Application.h"
#include "VDHome/Onboarding/VDHomeTutorial.h"
#include "VDHome/Utils/VDHomeUtils.h"

namespace hometest {
namespace {

class OnboardingTest : public HomeTest {
 protected:
  bool storesSite() const override { return false; }

  // The home screen without a site presents the onboarding; the splash's fade then ends.
  platform::Ref<VDHomeTutorialNavigationViewController> startOnboarding() {
    showHome();
    auto onboarding =
        std::dynamic_pointer_cast<VDHomeTutorialNavigationViewController>(home->presentedViewController());
    EXPECT_TRUE(onboarding);
    if (!onboarding) return nullptr;
    EXPECT_TRUE(settle());
    platform::MainLoop::main().advanceBy(kVDHomeSplashFadeDuration);
    driver->settle();
    return onboarding;
  }

  std::vector<std::string> finished() {
    return std::vector<std::string>(static_cast<size_t>(finishedCount), kVDHomeTutorialFinishedNotification);
  }

  void SetUp() override {
    HomeTest::SetUp();
    token = platform::NotificationCenter::defaultCenter()->addObserverForName(
        kVDHomeTutorialFinishedNotification, nullptr, [this](const platform::Notification&) { ++finishedCount; });
  }
  void TearDown() override { platform::NotificationCenter::defaultCenter()->removeObserver(token.get()); }

  platform::Ref<platform::Object> token;
  int finishedCount = 0;
};

TEST_F(OnboardingTest, AMappedCountryStoresTheSiteAndShowsTheTutorialThatCloses) {
  platform::Bundle::setPreferredLanguages({"es-AR"});
  server.route("GET", "/countries/me", Answer::json(R"({"id": "AR"})"));
  auto onboarding = startOnboarding();
  ASSERT_TRUE(onboarding);
  EXPECT_EQ(server.lastRequest()->param("suggested_country"), "AR");
  EXPECT_EQ(VDCoreUserDefaults::coreUserDefaults()->siteId(), "VDA");
  auto tutorial = std::dynamic_pointer_cast<VDHomeTutorialViewController>(onboarding->topViewController());
  ASSERT_TRUE(tutorial);

  ASSERT_EQ(tutorial->pages().size(), 1u);  // the call-to-action page alone
  auto page =
      std::dynamic_pointer_cast<VDHomeTutorialStepCallToActionViewController>(tutorial->currentViewController());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->screenName(), "/ONBOARDING/REGISTRATION_LOGIN/");
  EXPECT_FALSE(page->registerFBButton()->isHidden());
  EXPECT_FALSE(page->termsLabel()->isHidden());
  EXPECT_TRUE(tutorial->pageControl()->isHidden() || tutorial->pageControl()->numberOfPages() == 1);

  // A link of the terms opens outside the app; the page stays. A link of another scheme opens nothing.
  ASSERT_TRUE(driver->tapLink("https://www.vendaro.com/terms"));
  EXPECT_EQ(platform::Application::shared()->openedURLs(), std::vector<std::string>{"https://www.vendaro.com/terms"});
  EXPECT_EQ(tutorial->currentViewController(), page);
  page->termsLabel()->setAttributedText({{"see"}, {"here", std::nullopt, std::nullopt, "javascript:alert(1)"}});
  ASSERT_TRUE(driver->tapLink("here"));
  EXPECT_FALSE(driver->tapLink("nowhere"));
  EXPECT_EQ(platform::Application::shared()->openedURLs().size(), 1u);

  // The e-mail sign-up opens inside the onboarding with the stored site.
  ASSERT_TRUE(page->registerMailButton()->simulateTap());
  driver->settle();
  auto signUp = onboarding->topViewController();
  ASSERT_EQ(signUp->className(), "VDRegistrationInitialViewController");
  ASSERT_TRUE(driver->goBack());

  EXPECT_EQ(tutorial->skipButton()->title(), VDHomeUtils::localizedString("tutorial.close"));
  ASSERT_TRUE(tutorial->skipButton()->simulateTap());
  driver->settle();
  EXPECT_FALSE(home->presentedViewController());
  EXPECT_EQ(finishedCount, 1);
  // The home then loads the feed of the stored site.
  server.route("GET", kHomes, Answer::json(feed({})));
  home->updateHomeIfNeeded();
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.lastRequest()->path, kHomes);
}

TEST_F(OnboardingTest, WithoutAnAnswerTheUserPicksTheCountry) {
  platform::Bundle::setPreferredLanguages({"pt-BR"});
  server.route("GET", "/countries/me", Answer::text("down", 503));
  signIn();
  auto onboarding = startOnboarding();
  ASSERT_TRUE(onboarding);
  auto selection = std::dynamic_pointer_cast<VDHomeCountrySelectionViewController>(onboarding->topViewController());
  ASSERT_TRUE(selection);
  EXPECT_FALSE(VDCoreUserDefaults::coreUserDefaults()->siteId());
  const auto& keys = selection->allCountryKeys();
  auto brazil = std::find(keys.begin(), keys.end(), "VDB");
  ASSERT_NE(brazil, keys.end());
  EXPECT_EQ(selection->countries().at("VDB"), "Brasil");
  ASSERT_TRUE(
      driver->selectItem("country_selection.list", platform::IndexPath{0, static_cast<int>(brazil - keys.begin())}));
  driver->settle();
  EXPECT_EQ(VDCoreUserDefaults::coreUserDefaults()->siteId(), "VDB");
  // Signed in: the onboarding closes without the tutorial.
  EXPECT_FALSE(home->presentedViewController());
  EXPECT_EQ(finishedCount, 1);
}

TEST(HomeTutorialSteps, SignedOutOneCallToActionStepSignedInNone) {
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  auto steps = VDHomeTutorialConfigService::sharedInstance()->steps();
  ASSERT_EQ(steps.size(), 1u);
  const auto& step = *steps.front();
  EXPECT_EQ(step.name, "registration_login");
  EXPECT_EQ(step.type, kVDHomeTutorialStepCallToAction);
  EXPECT_FALSE(step.image);  // the social-network option leaves the picture out
  ASSERT_TRUE(step.tyc);
  auto actions = step.actions();
  ASSERT_TRUE(actions);
  EXPECT_EQ(actions->count("button-reg-fb"), 1u);
  // An informative name gets type 0 and no buttons; an unknown one gives no step.
  VDHomeTutorialStepFactory factory;
  auto info = factory.createModelForStepNameWithOptions("discover", {});
  ASSERT_TRUE(info);
  EXPECT_EQ(info->type, kVDHomeTutorialStepInfo);
  EXPECT_FALSE(info->actions());
  EXPECT_EQ(info->image, "vdhome_tutorial_discover");
  EXPECT_FALSE(factory.createModelForStepNameWithOptions("nope", {}));

  VDSession::Values values;
  values.accessToken = "t";
  values.userId = "1";
  VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
  EXPECT_TRUE(VDHomeTutorialConfigService::sharedInstance()->steps().empty());
}

TEST(HomeCountry, TheLanguageOfTheListFollowsTheFirstPreferredLanguage) {
  for (const auto& [languages, expected] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"pt-BR", "es"}, "pt"}, {{"en-US"}, "es"}, {{"es-MX"}, "es"}}) {
    platform::Bundle::setPreferredLanguages(languages);
    EXPECT_EQ(VDHomeCountrySelectionViewController::languageForSystemLocale(), expected) << languages.front();
  }
}

}  // namespace
}  // namespace hometest
