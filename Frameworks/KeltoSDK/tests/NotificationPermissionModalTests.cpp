#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "KeltoSDK/LibraryComponents/Notifications/VDNotificationPermissionHelper.h"
#include "KeltoSDK/LibraryComponents/NotificationsPermissions/VDNotificationDefaultPermissionBannerDelegate.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Testing/Fixture.h"
#include "UI/Application/Application.h"
#include "UI/Testing/UIDriver.h"

using platform::Ref;
using platform::testing::UIDriver;

namespace {

const std::string kType = "QUESTIONS_ASKED";

// What happened, in order: the OS dialog request, the modal's notifications, the delegate's messages.
struct Events : public VDNotificationPermissionViewControllerDelegate,
                public VDNotificationPermissionBannerViewDelegate,
                public platform::Object {
  std::vector<std::string> list;
  void didCancelPermissionForController(VDNotificationPermissionViewController&) override { list.push_back("cancel"); }
  void didChangePermissionForController(VDNotificationPermissionViewController&) override { list.push_back("change"); }
  void didUnderstoodPermissionForController(VDNotificationPermissionViewController&) override {
    list.push_back("understood");
  }
  void didAcceptPermissionForBanner(VDNotificationPermissionBannerView&) override { list.push_back("owner accept"); }
  void didCancelPermissionForBanner(VDNotificationPermissionBannerView&) override { list.push_back("owner cancel"); }
};

struct ModalFixture {
  Ref<platform::ViewController> root = std::make_shared<platform::ViewController>();
  UIDriver driver = UIDriver::forRoot(root);
  Ref<Events> events = std::make_shared<Events>();
  ModalFixture() {
    auto center = platform::NotificationCenter::defaultCenter();
    for (const auto& name : {VDNotificationPermissionModalOpened, VDNotificationPermissionModalClosed}) {
      center->addObserver(events, name, [e = events.get(), name](const platform::Notification&) {
        e->list.push_back(name == VDNotificationPermissionModalOpened ? "opened" : "closed");
      });
    }
    VDNotificationPermissionHelper::sharedInstance()->setOSPermissionRequester(
        [e = events.get()] { e->list.push_back("os dialog"); });
  }
  Ref<VDNotificationPermissionViewController> present(VDNotificationPermissionType type) {
    auto modal = std::make_shared<VDNotificationPermissionViewController>(type);
    modal->setRequestType(kType);
    modal->setDelegate(events);
    root->presentViewController(modal, true);
    driver.advance(0.25);
    return modal;
  }
  uint64_t retries() { return VDCoreUserDefaults::coreUserDefaults()->retriesRequestPermissionForNotifications(kType); }
};

Ref<VDNotificationPermissionViewController> fromRoute(const platform::json::Object& query) {
  auto modal = std::make_shared<VDNotificationPermissionViewController>();
  modal->initWithDictionary(
      {{"url", "kelto://notifications/permissions"}, {"params", platform::json::Object()}, {"query", query}});
  modal->loadViewIfNeeded();
  return modal;
}

}  // namespace

TEST(NotificationPermissionModal, RouteParametersChooseTheKindAndTexts) {
  auto understood = fromRoute({{"type", "understood"}, {"request_type", kType}});
  EXPECT_EQ(understood->type(), VDNotificationPermissionTypeUnderstood);
  EXPECT_EQ(understood->requestType(), kType);
  EXPECT_EQ(understood->screenName(), "NOTIFICATION_MODAL_UNDERSTOOD");
  EXPECT_EQ(understood->titleLabel()->text(), "Notifications are off");
  EXPECT_EQ(understood->actionButton()->title(), "Got it");
  EXPECT_TRUE(understood->cancelButton()->isHidden());
  EXPECT_EQ(understood->cancelButtonTopConstraint()->constant(), 0);
  EXPECT_EQ(understood->cancelButtonHeightConstraint()->constant(), 0);

  struct Case {
    platform::json::Object query;
    std::string title;
    std::string description;
  } cases[] = {
      {{{"type", "bogus"}},
       "Don't miss a thing",
       "Turn on notifications to hear about your purchases, sales and questions."},
      {{{"hide_description", "true"}, {"title_text", "Know when they answer"}}, "Know when they answer", ""},
      {{{"hide_description", "true"}, {"description_text", "Mine"}, {"hide_title", "true"}}, "", "Mine"},
  };
  for (const auto& c : cases) {
    auto modal = fromRoute(c.query);
    EXPECT_EQ(modal->type(), VDNotificationPermissionTypeAccept);
    EXPECT_EQ(modal->screenName(), "NOTIFICATION_MODAL_ACCEPT_PERMISSION");
    EXPECT_EQ(modal->titleLabel()->text(), c.title);
    EXPECT_EQ(modal->descriptionLabel()->text(), c.description);
    EXPECT_FALSE(modal->cancelButton()->isHidden());
    EXPECT_EQ(modal->actionButton()->title(), "Turn on notifications");
    EXPECT_EQ(modal->actionButton()->cornerRadius(), 4);
    EXPECT_EQ(modal->backgroundContainer()->cornerRadius(), 4);
  }
}

TEST(NotificationPermissionModal, AcceptBeforeTheSystemDialogFadesOutThenAsksTheSystem) {
  ModalFixture f;
  auto modal = f.present(VDNotificationPermissionTypeAccept);
  EXPECT_EQ(f.driver.topScreen(), modal);
  EXPECT_EQ(f.events->list, std::vector<std::string>{"opened"});
  auto tapped = platform::Clock::now();
  ASSERT_TRUE(f.driver.tap("Turn on notifications"));
  EXPECT_EQ(f.events->list, std::vector<std::string>{"opened"});  // still fading out
  f.driver.advance(0.25);
  EXPECT_EQ(f.events->list, (std::vector<std::string>{"opened", "os dialog", "closed"}));
  EXPECT_EQ(f.driver.topScreen(), f.root);
  EXPECT_EQ(f.retries(), 1u);
  EXPECT_EQ(VDCoreUserDefaults::coreUserDefaults()->lastDateRequestedPermissionForNotifications(kType), tapped);
  auto record = VDNotificationPermissionHelper::sharedInstance()->lastTrackedRecord();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->at("type").as_string(), "NOTIFICATION_MODAL_ACCEPT_PERMISSION");
  EXPECT_EQ(record->at("retries").as_uint64(), 0u);  // the state before the decision
}

TEST(NotificationPermissionModal, AcceptAfterTheSystemDialogLeadsToTheSettingsCard) {
  ModalFixture f;
  VDCoreUserDefaults::coreUserDefaults()->setAskedOSPermissionForNotifications(true);
  f.present(VDNotificationPermissionTypeAccept);
  ASSERT_TRUE(f.driver.tap("notification_permission_action"));
  f.driver.advance(0.25);
  auto second = std::dynamic_pointer_cast<VDNotificationPermissionViewController>(f.driver.topScreen());
  ASSERT_TRUE(second);
  EXPECT_EQ(second->type(), VDNotificationPermissionTypeChangePreference);
  EXPECT_EQ(second->requestType(), kType);
  EXPECT_EQ(second->presentingViewController(), f.root);
  EXPECT_TRUE(f.driver.showsText("Go to settings"));
  EXPECT_EQ(f.events->list, (std::vector<std::string>{"opened", "opened"}));  // no closing of the first card
  EXPECT_EQ(f.retries(), 1u);

  // The settings card's cancel counts as a refusal.
  ASSERT_TRUE(f.driver.tap("Maybe later"));
  EXPECT_EQ(f.retries(), 2u);
  f.driver.advance(0.25);
  EXPECT_EQ(f.events->list.back(), "closed");
  EXPECT_EQ(f.driver.topScreen(), f.root);
  EXPECT_TRUE(platform::Application::shared()->openedURLs().empty());
}

TEST(NotificationPermissionModal, DecisionsTellTheDelegateAtOnceAndCloseAfterTheFade) {
  struct Case {
    VDNotificationPermissionType type;
    const char* button;
    std::vector<std::string> expected;
    uint64_t retries;
    size_t openedURLs;
  } cases[] = {
      {VDNotificationPermissionTypeAccept, "Not now", {"opened", "cancel", "closed"}, 1, 0},
      {VDNotificationPermissionTypeChangePreference, "Go to settings", {"opened", "change", "closed"}, 0, 1},
      {VDNotificationPermissionTypeUnderstood, "Got it", {"opened", "understood", "closed"}, 0, 0},
  };
  for (const auto& c : cases) {
    platform::testing::setUpTestEnvironment();
    {
      ModalFixture f;
      f.present(c.type);
      ASSERT_TRUE(f.driver.tap(c.button)) << c.button;
      f.driver.advance(0.25);
      EXPECT_EQ(f.events->list, c.expected) << c.button;
      EXPECT_EQ(f.retries(), c.retries) << c.button;
      auto opened = platform::Application::shared()->openedURLs();
      ASSERT_EQ(opened.size(), c.openedURLs) << c.button;
      if (c.openedURLs) {
        EXPECT_EQ(opened[0], platform::kOpenSettingsURLString);
      }
    }
    platform::testing::tearDownTestEnvironment();
  }
}

TEST(NotificationPermissionModal, OpeningIsAnnouncedOnceEvenWhenShownAgain) {
  ModalFixture f;
  auto modal = f.present(VDNotificationPermissionTypeAccept);
  auto over = std::make_shared<platform::ViewController>();
  over->setModalPresentationStyle(platform::ModalPresentationStyle::FullScreen);
  modal->presentViewController(over, false);
  f.driver.settle();
  over->dismissViewController(false);
  f.driver.settle();
  EXPECT_EQ(f.driver.topScreen(), modal);
  EXPECT_TRUE(modal->openEventNotified());
  EXPECT_EQ(f.events->list, std::vector<std::string>{"opened"});
}

TEST(NotificationPermissionModal, ACardWithoutRequestTypeRecordsNothing) {
  ModalFixture f;
  auto modal = fromRoute({{"type", "accept"}});
  f.root->presentViewController(modal, true);
  f.driver.advance(0.25);
  ASSERT_TRUE(f.driver.tap("Not now"));
  f.driver.advance(0.25);
  EXPECT_FALSE(VDNotificationPermissionHelper::sharedInstance()->lastTrackedRecord());
  EXPECT_TRUE(platform::failedAssertions().empty());
  EXPECT_EQ(f.driver.topScreen(), f.root);
}

TEST(NotificationPermissionBannerDelegate, RecordsTheDecisionAfterTellingTheOwner) {
  ModalFixture f;
  auto banner = std::make_shared<VDNotificationPermissionBannerView>(platform::Rect(0, 0, 375, 140));
  f.root->view()->addSubview(banner);
  auto delegate = std::make_shared<VDNotificationDefaultPermissionBannerDelegate>();
  delegate->setBannerDelegate(f.events);
  delegate->setRequestType(kType);
  delegate->setController(f.root);
  delegate->setModalDelegate(f.events);
  banner->setDelegate(delegate);
  f.driver.settle();

  ASSERT_TRUE(f.driver.tap("notification_permission_banner_cancel"));
  EXPECT_EQ(f.events->list, std::vector<std::string>{"owner cancel"});
  EXPECT_EQ(f.retries(), 1u);
  EXPECT_EQ(VDNotificationPermissionHelper::sharedInstance()->lastTrackedRecord()->at("type").as_string(),
            "NOTIFICATION_BANNER");

  ASSERT_TRUE(f.driver.tap("notification_permission_banner_accept"));
  EXPECT_EQ(f.events->list, (std::vector<std::string>{"owner cancel", "owner accept", "os dialog"}));
  EXPECT_EQ(f.retries(), 1u);

  VDCoreUserDefaults::coreUserDefaults()->setAskedOSPermissionForNotifications(true);
  ASSERT_TRUE(f.driver.tap("notification_permission_banner_accept"));
  f.driver.settle();
  EXPECT_EQ(platform::Application::shared()->openedURLs(), std::vector<std::string>{platform::kOpenSettingsURLString});
  EXPECT_EQ(f.events->list.back(), "owner accept");

  delegate->presentUnderstood();
  f.driver.advance(0.25);
  auto card = std::dynamic_pointer_cast<VDNotificationPermissionViewController>(f.driver.topScreen());
  ASSERT_TRUE(card);
  EXPECT_EQ(card->type(), VDNotificationPermissionTypeUnderstood);
  EXPECT_EQ(card->delegate(), std::static_pointer_cast<VDNotificationPermissionViewControllerDelegate>(f.events));
  delegate->setController({});
  delegate->presentChangePreference();  // the controller is gone: nothing
}
