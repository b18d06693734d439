#include "VDHome/Onboarding/VDHomeTutorial.h"

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Application/Application.h"
#include "VDHome/Utils/VDHomeUtils.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "VDUI/Html/VDHtml.h"

VD_REGISTER_CLASS(VDHomeTutorialSplashViewController, ViewController);
VD_REGISTER_CLASS(VDHomeTutorialNavigationViewController, NavigationController);
VD_REGISTER_CLASS(VDHomeTutorialStepCallToActionViewController, VDViewController);
VD_REGISTER_CLASS(VDHomeTutorialViewController, VDViewController);

namespace {

const platform::Color kBlue = platform::Color::rgb255(38, 129, 255);

platform::Ref<platform::Button> makeButton(const std::string& title, const std::string& identifier) {
  auto button = std::make_shared<platform::Button>(title);
  button->setAccessibilityIdentifier(identifier);
  button->setTitleFont(platform::Font::system(18));
  return button;
}

}  // namespace

// ---- Splash ----

void VDHomeTutorialSplashViewController::viewDidLoad() {
  logo_ = std::make_shared<platform::ImageView>(platform::Image::named("vdhome_logo"));
  logo_->setAccessibilityIdentifier("onboarding.logo");
  logo_->setFrame(platform::Rect(view()->bounds().width() / 2 - 60, view()->bounds().height() / 2 - 60, 120, 120));
  logo_->setAlpha(0);
  view()->setBackgroundColor(platform::Color::white());
  view()->addSubview(logo_);
}

void VDHomeTutorialSplashViewController::viewWillAppear(bool animated) {
  if (navigationController()) navigationController()->setNavigationBarHidden(true, false);
}

void VDHomeTutorialSplashViewController::viewDidAppear(bool animated) {
  auto weak = weakSelf<VDHomeTutorialSplashViewController>();
  logo_->animate(
      kVDHomeSplashFadeDuration,
      [weak] {
        if (auto splash = weak.lock()) splash->logo_->setAlpha(1);
      },
      [weak](bool) {
        auto splash = weak.lock();
        if (splash && splash->completion_) splash->completion_();
      });
}

void VDHomeTutorialSplashViewController::viewWillDisappear(bool animated) { logo_->removeFromSuperview(); }

// ---- Onboarding navigation ----

VDHomeTutorialNavigationViewController::~VDHomeTutorialNavigationViewController() {
  platform::NotificationCenter::defaultCenter()->removeObserver(observerToken_.get());
  if (countryService_) countryService_->invalidate();
}

void VDHomeTutorialNavigationViewController::viewDidLoad() {
  platform::NavigationController::viewDidLoad();
  if (!splash_) {
    auto weak = weakSelf<VDHomeTutorialNavigationViewController>();
    splash_ = std::make_shared<VDHomeTutorialSplashViewController>([weak] {
      if (auto navigation = weak.lock()) navigation->splashEnded();
    });
    pushViewController(splash_, false);
  }
  view()->setBackgroundColor(platform::Color::white());
  countryService_ = VDHomeCountryService::resolveSiteIdWithValidSiteIdBlockAndInvalidSiteIdBlock(
      [](const std::string& siteId) {
        // Only a known site is stored; anything else leaves the choice to the user.
        if (VDHomeUtils::isValidSiteId(siteId)) VDCoreUserDefaults::coreUserDefaults()->setSiteId(siteId);
      },
      {});
}

void VDHomeTutorialNavigationViewController::splashEnded() {
  if (countryService_) countryService_->invalidate();
  bool hasSite = VDCoreUserDefaults::coreUserDefaults()->siteId().has_value();
  bool signedIn = VDRestClientManager::sharedInstance()->isUserAuthenticated();
  if (!hasSite) {
    showCountrySelection();
  } else if (signedIn) {
    finish();
  } else {
    showTutorial();
  }
}

void VDHomeTutorialNavigationViewController::showCountrySelection() {
  setViewControllers({std::make_shared<VDHomeCountrySelectionViewController>()}, false);
  auto weak = weakSelf<VDHomeTutorialNavigationViewController>();
  platform::NotificationCenter::defaultCenter()->addObserver(
      observerToken_, kVDHomeDidSelectCountryRowNotification, [weak](const platform::Notification&) {
        if (auto navigation = weak.lock()) navigation->countryWasSelected();
      });
}

void VDHomeTutorialNavigationViewController::countryWasSelected() {
  platform::NotificationCenter::defaultCenter()->removeObserver(observerToken_.get(),
                                                                kVDHomeDidSelectCountryRowNotification);
  if (VDRestClientManager::sharedInstance()->isUserAuthenticated()) {
    finish();
  } else {
    showTutorial();
  }
}

void VDHomeTutorialNavigationViewController::showTutorial() {
  setViewControllers({VDHomeTutorialViewController::initWithRoutingDelegate(
                         self<VDHomeTutorialNavigationViewController>())},
                     true);
}

void VDHomeTutorialNavigationViewController::finish() {
  auto weak = weakSelf<VDHomeTutorialNavigationViewController>();
  dismissViewController(true, [weak] {
    if (auto navigation = weak.lock()) navigation->postFinishedOnce();
  });
}

void VDHomeTutorialNavigationViewController::viewDidDisappear(bool animated) {
  platform::NavigationController::viewDidDisappear(animated);
  // Closed by a screen it pushed (a finished login or sign-up): the onboarding is over all the same.
  if (!presentingViewController()) postFinishedOnce();
}

void VDHomeTutorialNavigationViewController::postFinishedOnce() {
  if (finishedPosted_) return;
  finishedPosted_ = true;
  platform::NotificationCenter::defaultCenter()->postNotificationName(kVDHomeTutorialFinishedNotification);
}

void VDHomeTutorialNavigationViewController::routeWithUrl(const platform::Url& url) {
  auto screen = VDRouter::router()->viewControllerForURLIsPublic(url, false);
  if (!screen) return;
  pushViewController(screen, true);
  setNavigationBarHidden(false, false);
}

void VDHomeTutorialNavigationViewController::presentWithUrl(const platform::Url& url) {
  auto screen = VDRouter::router()->viewControllerForURLIsPublic(url, false);
  if (screen) presentViewController(screen, true);
}

// ---- Call-to-action page ----

void VDHomeTutorialStepCallToActionViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  auto root = view();
  const double width = root->bounds().width() - 32;
  title_ = std::make_shared<platform::Label>(VDHomeUtils::localizedString("tutorial.cta.title"));
  title_->setFont(vd_lightSystemFontOfSize(26));
  description_ = std::make_shared<platform::Label>(VDHomeUtils::localizedString("tutorial.cta.description"));
  description_->setFont(vd_lightSystemFontOfSize(18));
  registerMail_ = makeButton(VDHomeUtils::localizedString("tutorial.cta.register_email"), "onboarding.register_email");
  registerFB_ = makeButton(VDHomeUtils::localizedString("tutorial.cta.register_fb"), "onboarding.register_fb");
  login_ = makeButton(VDHomeUtils::localizedString("tutorial.cta.login"), "onboarding.login");
  registerMail_->setBorderColor(kBlue);
  registerFB_->setBorderColor(kBlue);
  terms_ = std::make_shared<platform::Label>();
  terms_->setNumberOfLines(0);
  terms_->setAccessibilityIdentifier("onboarding.terms");
  VDHtmlAttributes attributes{vd_lightSystemFontOfSize(12), platform::Color::rgb255(0x99, 0x99, 0x99),
                              platform::Color::rgb255(0x34, 0x83, 0xfa)};
  if (auto text = VDHtml::attributedStringWithHtmlAttributes(VDHomeUtils::localizedString("tutorial.cta.tyc"),
                                                               attributes)) {
    terms_->setAttributedText(*text);
  }
  double y = 120;
  for (const platform::Ref<platform::View>& view : std::initializer_list<platform::Ref<platform::View>>{
           title_, description_, registerMail_, registerFB_, login_, terms_}) {
    view->setFrame(platform::Rect(16, y, width, 44));
    root->addSubview(view);
    y += 56;
  }
  auto weak = weakSelf<VDHomeTutorialStepCallToActionViewController>();
  registerMail_->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
    auto page = weak.lock();
    if (!page) return;
    platform::UrlComponents link;
    link.scheme = "kelto";
    link.host = "registration";
    link.queryItems = {{"flow", "onboarding"},
                       {"site_id", VDCoreUserDefaults::coreUserDefaults()->siteId().value_or("")},
                       {"user_identified", "NO"}};
    if (auto text = link.string()) page->route(*text);
  });
  registerFB_->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
    if (auto page = weak.lock()) page->route("kelto://register/facebook");
  });
  login_->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
    if (auto page = weak.lock()) page->route("kelto://login?show_register_button=NO");
  });
}

void VDHomeTutorialStepCallToActionViewController::route(const std::string& link) {
  auto url = platform::Url::parse(link);
  auto delegate = delegate_.lock();
  if (url && delegate) delegate->routeWithUrl(*url);
}

void VDHomeTutorialStepCallToActionViewController::openTermsLink(const std::string& link) {
  auto url = platform::Url::parse(link);
  if (!url || (url->scheme() != "http" && url->scheme() != "https")) return;
  platform::Application::shared()->openURL(link);
}

// ---- Tutorial pager ----

platform::Ref<VDHomeTutorialViewController> VDHomeTutorialViewController::initWithRoutingDelegate(
    const std::shared_ptr<VDHomeTutorialNavigationViewController>& delegate) {
  auto tutorial = std::make_shared<VDHomeTutorialViewController>();
  tutorial->navigation_ = delegate;
  return tutorial;
}

void VDHomeTutorialViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  view()->setBackgroundColor(platform::Color::white());
  page_ = std::make_shared<VDHomeTutorialStepCallToActionViewController>();
  if (auto navigation = navigation_.lock())
    page_->setRoutingDelegate(std::static_pointer_cast<VDHomeRoutingDelegate>(navigation));
  addChildViewController(page_);
  page_->view()->setFrame(view()->bounds());
  view()->addSubview(page_->view());
  page_->didMoveToParent(this);
  close_ = std::make_shared<platform::Button>();
  close_->setImageName("vdhome_close", platform::ControlState::Normal);
  close_->setAccessibilityIdentifier("onboarding.close");
  close_->setFrame(platform::Rect(view()->bounds().width() - 56, 28, 44, 44));
  view()->addSubview(close_);
  auto weak = navigation_;
  close_->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
    if (auto navigation = weak.lock()) navigation->finish();
  });
}

void VDHomeTutorialViewController::viewWillAppear(bool animated) {
  VDViewController::viewWillAppear(animated);
  if (navigationController()) navigationController()->setNavigationBarHidden(true, false);
}
