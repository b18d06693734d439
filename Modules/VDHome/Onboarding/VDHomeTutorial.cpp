#include "VDHome/Onboarding/VDHomeTutorial.h"

#include <algorithm>
#include <cctype>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/MainLoop.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "KeltoSDK/LibraryComponents/Tracking/VDTrackingHelper.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Application/Application.h"
#include "VDHome/Utils/VDHomeUtils.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "VDUI/Html/VDHtml.h"

VD_REGISTER_CLASS(VDHomeTutorialSplashViewController, ViewController);
VD_REGISTER_CLASS(VDHomeTutorialNavigationViewController, NavigationController);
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
  platform::NotificationCenter::defaultCenter()->addObserver(observerToken_, kVDHomeDidSelectCountryRowNotification,
                                                             [weak](const platform::Notification&) {
                                                               if (auto navigation = weak.lock())
                                                                 navigation->countryWasSelected();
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
  setViewControllers(
      {VDHomeTutorialViewController::initWithRoutingDelegate(self<VDHomeTutorialNavigationViewController>())}, true);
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

// ---- Step pages ----

VD_REGISTER_CLASS(VDHomeTutorialStepViewController, VDViewController);

VDHomeTutorialStepViewController::VDHomeTutorialStepViewController(platform::Ref<VDHomeTutorialStepModel> model)
    : stepModel_(std::move(model)) {}

std::string VDHomeTutorialStepViewController::screenName() {
  std::string name = stepModel_ ? stepModel_->name : "";
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  return "/ONBOARDING/" + name + "/";
}

void VDHomeTutorialStepViewController::trackStepOnGA() { VDTrackingHelper::trackPageOnGAWithScreenName(screenName()); }

void VDHomeTutorialStepViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  const double width = view()->bounds().width() - 32;
  title_ = std::make_shared<platform::Label>(stepModel_ && stepModel_->title ? *stepModel_->title : "");
  title_->setFont(vd_lightSystemFontOfSize(25));
  title_->setAccessibilityIdentifier("onboarding.title");
  title_->setFrame(platform::Rect(16, 120, width, 44));
  description_ = std::make_shared<platform::Label>();
  description_->setFont(vd_lightSystemFontOfSize(16));
  description_->setNumberOfLines(0);
  description_->setAccessibilityIdentifier("onboarding.description");
  description_->setFrame(platform::Rect(16, 176, width, 44));
  if (stepModel_ && stepModel_->caption) {
    description_->setText(*stepModel_->caption);
  } else {
    description_->setHidden(true);
  }
  view()->addSubview(title_);
  view()->addSubview(description_);
}

void VDHomeTutorialStepViewController::route(const std::string& link) {
  auto url = platform::Url::parse(link);
  auto delegate = delegate_.lock();
  if (url && delegate) delegate->routeWithUrl(*url);
}

VD_REGISTER_CLASS(VDHomeTutorialStepCallToActionViewController, VDHomeTutorialStepViewController);

VDHomeTutorialStepCallToActionViewController::VDHomeTutorialStepCallToActionViewController(
    platform::Ref<VDHomeTutorialStepModel> model)
    : VDHomeTutorialStepViewController(model) {
  if (model) actions_ = model->actions().value_or(std::map<std::string, std::string>{});
}

void VDHomeTutorialStepCallToActionViewController::viewDidLoad() {
  VDHomeTutorialStepViewController::viewDidLoad();
  titleLabel()->setFont(vd_lightSystemFontOfSize(26));
  descriptionLabel()->setFont(vd_lightSystemFontOfSize(18));
  auto root = view();
  const double width = root->bounds().width() - 32;
  auto text = [this](const std::string& key) -> std::optional<std::string> {
    auto found = actions_.find(key);
    return found == actions_.end() ? std::nullopt : std::optional<std::string>(found->second);
  };
  registerMail_ = makeButton(text("button-reg-email").value_or(""), "onboarding.register_email");
  registerFB_ = makeButton(text("button-reg-fb").value_or(""), "onboarding.register_fb");
  login_ = makeButton(text("button-login").value_or(""), "onboarding.login");
  registerMail_->setHidden(!text("button-reg-email"));
  registerFB_->setHidden(!text("button-reg-fb"));
  login_->setHidden(!text("button-login"));
  registerMail_->setBorderColor(kBlue);
  registerFB_->setBorderColor(kBlue);
  if (!text("button-reg-email")) {
    // The social-network sign-up alone is the main action.
    registerFB_->setBackgroundColor(kBlue);
    registerFB_->setTitleColor(platform::Color::white(), platform::ControlState::Normal);
  }
  terms_ = std::make_shared<platform::LinkLabel>();
  terms_->setNumberOfLines(0);
  terms_->setAccessibilityIdentifier("onboarding.terms");
  terms_->setHidden(true);
  if (getStepModel() && getStepModel()->tyc) {
    VDHtmlAttributes attributes{vd_lightSystemFontOfSize(12), platform::Color::rgb255(0x99, 0x99, 0x99),
                                platform::Color::rgb255(0x34, 0x83, 0xfa)};
    if (auto html = VDHtml::attributedStringWithHtmlAttributes(*getStepModel()->tyc, attributes)) {
      terms_->setAttributedText(*html);
      terms_->setHidden(false);
    }
  }
  double y = 232;
  for (const platform::Ref<platform::View>& view :
       std::initializer_list<platform::Ref<platform::View>>{registerMail_, registerFB_, login_, terms_}) {
    if (view->isHidden()) continue;
    view->setFrame(platform::Rect(16, y, width, view == terms_ ? 60 : 44));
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
  terms_->setLinkTapHandler([weak](const std::string& link) {
    if (auto page = weak.lock()) page->openTermsLink(link);
  });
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
  steps_ = VDHomeTutorialConfigService::sharedInstance()->steps();
  if (steps_.empty()) {
    // Nothing to show: the onboarding ends once the pager is on screen.
    auto weak = weakSelf<VDHomeTutorialViewController>();
    platform::dispatchAsyncMain([weak] {
      if (auto tutorial = weak.lock()) tutorial->dismissTutorial();
    });
    return;
  }
  auto routing = std::static_pointer_cast<VDHomeRoutingDelegate>(self<VDHomeTutorialViewController>());
  for (size_t i = 0; i < steps_.size(); ++i) {
    platform::Ref<VDHomeTutorialStepViewController> page;
    if (steps_[i]->type == kVDHomeTutorialStepInfo)
      page = std::make_shared<VDHomeTutorialStepViewController>(steps_[i]);
    if (steps_[i]->type == kVDHomeTutorialStepCallToAction)
      page = std::make_shared<VDHomeTutorialStepCallToActionViewController>(steps_[i]);
    if (!page) continue;
    page->setRoutingDelegate(routing);
    page->setIndex(static_cast<int>(pages_.size()));
    pages_.push_back(page);
  }
  auto root = view();
  root->setBackgroundColor(platform::Color::white());
  backgroundImage_ = std::make_shared<platform::ImageView>();
  nextBackgroundImage_ = std::make_shared<platform::ImageView>();
  nextBackgroundImage_->setAlpha(0);
  for (const auto& image : {backgroundImage_, nextBackgroundImage_}) {
    image->setFrame(root->bounds());
    image->setContentMode(platform::ContentMode::Top);
    root->addSubview(image);
  }
  if (!pages_.empty()) showBackground(*backgroundImage_, pages_.front());

  pager_ = std::make_shared<platform::PageViewController>();
  addChildViewController(pager_);
  pager_->view()->setFrame(root->bounds());
  root->addSubview(pager_->view());
  pager_->didMoveToParent(this);
  for (auto i = pages_.size(); i-- > 0;)
    pager_->setViewControllers({pages_[i]}, platform::PageDirection::Forward, false);
  pager_->setDataSource(
      std::static_pointer_cast<platform::PageViewControllerDataSource>(self<VDHomeTutorialViewController>()));
  pager_->setDelegate(
      std::static_pointer_cast<platform::PageViewControllerDelegate>(self<VDHomeTutorialViewController>()));

  pageControl_ = std::make_shared<platform::PageControl>();
  pageControl_->setNumberOfPages(static_cast<int>(pages_.size()));
  pageControl_->setCurrentPage(0);
  pageControl_->setHidesForSinglePage(true);
  pageControl_->setFrame(platform::Rect(0, root->bounds().height() - 75, root->bounds().width(), 50));
  root->addSubview(pageControl_);
  auto weak = weakSelf<VDHomeTutorialViewController>();
  pageControl_->addAction(platform::ControlEvent::ValueChanged, [weak](platform::Control&) {
    auto tutorial = weak.lock();
    if (tutorial && !tutorial->pager_->isDragging())
      tutorial->changePageWithIndex(tutorial->pageControl_->currentPage());
  });

  skip_ = std::make_shared<platform::Button>(skipButtonTitleForViewController(currentViewController()));
  skip_->setAccessibilityIdentifier("onboarding.skip");
  skip_->setTitleColor(platform::Color::rgba(0.2, 0.2, 0.2), platform::ControlState::Normal);
  skip_->setTitleFont(platform::Font::named("System-Light", 16));
  skip_->setFrame(platform::Rect(30, 30, root->bounds().width() - 60, 28));
  root->addSubview(skip_);
  skip_->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
    if (auto tutorial = weak.lock()) tutorial->dismissTutorial();
  });
}

void VDHomeTutorialViewController::viewWillAppear(bool animated) {
  VDViewController::viewWillAppear(animated);
  if (navigationController()) navigationController()->setNavigationBarHidden(true, false);
}

void VDHomeTutorialViewController::viewDidAppear(bool animated) {
  VDViewController::viewDidAppear(animated);
  if (auto page = currentViewController()) page->trackStepOnGA();
}

platform::Ref<VDHomeTutorialStepViewController> VDHomeTutorialViewController::currentViewController() const {
  if (!pager_ || pager_->viewControllers().empty()) return nullptr;
  return std::dynamic_pointer_cast<VDHomeTutorialStepViewController>(pager_->viewControllers().front());
}

platform::Ref<VDHomeTutorialStepViewController> VDHomeTutorialViewController::stepViewControllerByIndex(
    int index) const {
  if (index < 0 || static_cast<size_t>(index) >= pages_.size()) return nullptr;
  return pages_[static_cast<size_t>(index)];
}

platform::Ref<platform::ViewController> VDHomeTutorialViewController::viewControllerBefore(
    platform::PageViewController&, platform::ViewController& page) {
  auto step = dynamic_cast<VDHomeTutorialStepViewController*>(&page);
  return step ? stepViewControllerByIndex(step->index() - 1) : nullptr;
}

platform::Ref<platform::ViewController> VDHomeTutorialViewController::viewControllerAfter(
    platform::PageViewController&, platform::ViewController& page) {
  auto step = dynamic_cast<VDHomeTutorialStepViewController*>(&page);
  return step ? stepViewControllerByIndex(step->index() + 1) : nullptr;
}

void VDHomeTutorialViewController::willTransitionToViewControllers(
    platform::PageViewController&, const std::vector<platform::Ref<platform::ViewController>>& pending) {
  auto page = pending.empty() ? nullptr : std::dynamic_pointer_cast<VDHomeTutorialStepViewController>(pending.front());
  if (!page) return;
  pageControl_->setCurrentPage(page->index());
  showBackground(*nextBackgroundImage_, page);
  skip_->setTitle(skipButtonTitleForViewController(page), platform::ControlState::Normal);
}

void VDHomeTutorialViewController::didFinishAnimating(platform::PageViewController&, bool,
                                                      const std::vector<platform::Ref<platform::ViewController>>&,
                                                      bool) {
  didChangePage();
}

void VDHomeTutorialViewController::didChangePage() {
  auto page = currentViewController();
  if (!page) return;
  showBackground(*backgroundImage_, page);
  pageControl_->setCurrentPage(page->index());
  lastPageIndex_ = page->index();
  skip_->setTitle(skipButtonTitleForViewController(page), platform::ControlState::Normal);
  page->trackStepOnGA();
}

void VDHomeTutorialViewController::changePageWithIndex(int index) {
  if (isChangingPage_) return;
  auto page = stepViewControllerByIndex(index);
  if (!page) return;
  isChangingPage_ = true;
  willTransitionToViewControllers(*pager_, {page});
  auto weak = weakSelf<VDHomeTutorialViewController>();
  auto direction = index < lastPageIndex_ ? platform::PageDirection::Reverse : platform::PageDirection::Forward;
  pager_->setViewControllers({page}, direction, true, [weak](bool) {
    auto tutorial = weak.lock();
    if (!tutorial) return;
    tutorial->didChangePage();
    tutorial->isChangingPage_ = false;
  });
}

std::string VDHomeTutorialViewController::skipButtonTitleForViewController(
    const platform::Ref<VDHomeTutorialStepViewController>& page) const {
  bool last = !pages_.empty() && page == pages_.back();
  return VDHomeUtils::localizedString(last ? "tutorial.close" : "tutorial.skip");
}

void VDHomeTutorialViewController::showBackground(platform::ImageView& view,
                                                  const platform::Ref<VDHomeTutorialStepViewController>& page) const {
  auto model = page ? page->getStepModel() : nullptr;
  if (model && model->image) {
    view.setImage(VDHomeUtils::imageFromHomeBundleNamed(*model->image + ".jpg"));
  } else {
    view.setImage(std::nullopt);
  }
}

void VDHomeTutorialViewController::dismissTutorial() {
  if (pager_ && pager_->isDragging()) return;
  if (pages_.empty() || currentViewController() == pages_.back()) {
    if (auto navigation = navigation_.lock()) navigation->finish();
    return;
  }
  changePageWithIndex(static_cast<int>(pages_.size()) - 1);
}

void VDHomeTutorialViewController::routeWithUrl(const platform::Url& url) {
  if (auto navigation = navigation_.lock()) navigation->routeWithUrl(url);
}
