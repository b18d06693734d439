#pragma once
// The onboarding the home screen presents on a fresh install (no stored site).
//
// VDHomeTutorialNavigationViewController: a splash fades the logo in over 1.8 s while the country lookup
// runs (a mapped site is stored at once). When the fade ends the lookup is invalidated, then: no site →
// the country selection ("DidSelectCountryRow" continues the flow); a site and a session → finish; a site
// and no session → the tutorial. Finish dismisses the onboarding and posts "TutorialFinished"; so does any
// other close of the onboarding (the login or sign-up screen it pushed closing it), once.
//
// VDHomeTutorialViewController: the tutorial pager, one page per step of VDHomeTutorialConfigService (for a
// signed-out user the call-to-action page: sign up by e-mail "kelto://registration?flow=onboarding&
// site_id=<site>&user_identified=NO", sign up with the social network "kelto://register/facebook", log in
// "kelto://login?show_register_button=NO", and the terms text, whose links open outside the app only when
// they are http(s)). Buttons route through the onboarding's own navigation stack. Main loop only.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Controls/Button.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Controls/LinkLabel.h"
#include "UI/Controls/PageControl.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Screens/PageViewController.h"
#include "VDHome/Onboarding/VDHomeCountry.h"
#include "VDHome/Onboarding/VDHomeTutorialSteps.h"
#include "VDHome/Views/Sections/VDHomeBaseSectionView.h"

inline const std::string kVDHomeTutorialFinishedNotification = "TutorialFinished";
inline constexpr double kVDHomeSplashFadeDuration = 1.8;

class VDHomeTutorialSplashViewController : public platform::ViewController {
  VD_OBJECT(VDHomeTutorialSplashViewController)

 public:
  VDHomeTutorialSplashViewController() = default;
  explicit VDHomeTutorialSplashViewController(std::function<void()> completion) : completion_(std::move(completion)) {}
  const platform::Ref<platform::ImageView>& logoImageView() const { return logo_; }

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

 private:
  platform::Ref<platform::ImageView> logo_;
  std::function<void()> completion_;
};

class VDHomeTutorialNavigationViewController : public platform::NavigationController, public VDHomeRoutingDelegate {
  VD_OBJECT(VDHomeTutorialNavigationViewController)

 public:
  VDHomeTutorialNavigationViewController() = default;
  ~VDHomeTutorialNavigationViewController() override;

  void showCountrySelection();
  void showTutorial();
  void finish();
  void routeWithUrl(const platform::Url& url) override;
  void presentWithUrl(const platform::Url& url) override;

  const platform::Ref<VDHomeCountryService>& countryService() const { return countryService_; }

 protected:
  void viewDidLoad() override;
  void viewDidDisappear(bool animated) override;

 private:
  void splashEnded();
  void countryWasSelected();
  void postFinishedOnce();

  platform::Ref<VDHomeTutorialSplashViewController> splash_;
  platform::Ref<VDHomeCountryService> countryService_;
  platform::Ref<platform::Object> observerToken_ = std::make_shared<platform::Object>();
  bool finishedPosted_ = false;
};

// One page of the tutorial: the step's title and caption (the caption hidden when the step has none).
class VDHomeTutorialStepViewController : public VDViewController {
  VD_OBJECT(VDHomeTutorialStepViewController)

 public:
  VDHomeTutorialStepViewController() = default;
  explicit VDHomeTutorialStepViewController(platform::Ref<VDHomeTutorialStepModel> model);
  // "/ONBOARDING/<STEP NAME>/"
  std::string screenName() override;
  bool shouldTrackPageView() override { return false; }
  const platform::Ref<VDHomeTutorialStepModel>& getStepModel() const { return stepModel_; }
  void setRoutingDelegate(std::weak_ptr<VDHomeRoutingDelegate> delegate) { delegate_ = std::move(delegate); }
  int index() const { return index_; }
  void setIndex(int index) { index_ = index; }
  const platform::Ref<platform::Label>& titleLabel() const { return title_; }
  const platform::Ref<platform::Label>& descriptionLabel() const { return description_; }
  void trackStepOnGA();

 protected:
  void viewDidLoad() override;
  void route(const std::string& link);

 private:
  platform::Ref<VDHomeTutorialStepModel> stepModel_;
  std::weak_ptr<VDHomeRoutingDelegate> delegate_;
  int index_ = 0;
  platform::Ref<platform::Label> title_, description_;
};

// The call-to-action page: sign up by e-mail, sign up with the social network, log in, and the terms text.
// A button without a text is hidden.
class VDHomeTutorialStepCallToActionViewController : public VDHomeTutorialStepViewController {
  VD_OBJECT(VDHomeTutorialStepCallToActionViewController)

 public:
  VDHomeTutorialStepCallToActionViewController() = default;
  explicit VDHomeTutorialStepCallToActionViewController(platform::Ref<VDHomeTutorialStepModel> model);

  const platform::Ref<platform::Button>& registerMailButton() const { return registerMail_; }
  const platform::Ref<platform::Button>& registerFBButton() const { return registerFB_; }
  const platform::Ref<platform::Button>& loginButton() const { return login_; }
  const platform::Ref<platform::LinkLabel>& termsLabel() const { return terms_; }
  // A link tapped in the terms: opened outside the app when it is http(s); anything else is ignored.
  void openTermsLink(const std::string& link);

 protected:
  void viewDidLoad() override;

 private:
  std::map<std::string, std::string> actions_;
  platform::Ref<platform::LinkLabel> terms_;
  platform::Ref<platform::Button> registerMail_, registerFB_, login_;
};

// The pager: one page per step, a page control, and a skip button ("tutorial.skip", "tutorial.close" on the
// last page). Skip goes to the last page; close (or a tutorial without steps) finishes the onboarding.
class VDHomeTutorialViewController : public VDViewController,
                                     public VDHomeRoutingDelegate,
                                     public platform::PageViewControllerDataSource,
                                     public platform::PageViewControllerDelegate {
  VD_OBJECT(VDHomeTutorialViewController)

 public:
  VDHomeTutorialViewController() = default;
  static platform::Ref<VDHomeTutorialViewController> initWithRoutingDelegate(
      const std::shared_ptr<VDHomeTutorialNavigationViewController>& delegate);
  bool shouldTrackPageView() override { return false; }

  const std::vector<platform::Ref<VDHomeTutorialStepViewController>>& pages() const { return pages_; }
  platform::Ref<VDHomeTutorialStepViewController> currentViewController() const;
  platform::Ref<VDHomeTutorialStepViewController> stepViewControllerByIndex(int index) const;
  const platform::Ref<platform::PageViewController>& pageViewController() const { return pager_; }
  const platform::Ref<platform::Button>& skipButton() const { return skip_; }
  const platform::Ref<platform::PageControl>& pageControl() const { return pageControl_; }
  void dismissTutorial();

  void routeWithUrl(const platform::Url& url) override;
  void presentWithUrl(const platform::Url& url) override {}
  platform::Ref<platform::ViewController> viewControllerBefore(platform::PageViewController&,
                                                               platform::ViewController& page) override;
  platform::Ref<platform::ViewController> viewControllerAfter(platform::PageViewController&,
                                                              platform::ViewController& page) override;
  void willTransitionToViewControllers(platform::PageViewController&,
                                       const std::vector<platform::Ref<platform::ViewController>>& pending) override;
  void didFinishAnimating(platform::PageViewController&, bool,
                          const std::vector<platform::Ref<platform::ViewController>>&, bool) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;

 private:
  void didChangePage();
  void changePageWithIndex(int index);
  std::string skipButtonTitleForViewController(const platform::Ref<VDHomeTutorialStepViewController>& page) const;
  void showBackground(platform::ImageView& view, const platform::Ref<VDHomeTutorialStepViewController>& page) const;

  std::weak_ptr<VDHomeTutorialNavigationViewController> navigation_;
  std::vector<platform::Ref<VDHomeTutorialStepModel>> steps_;
  std::vector<platform::Ref<VDHomeTutorialStepViewController>> pages_;
  platform::Ref<platform::PageViewController> pager_;
  platform::Ref<platform::PageControl> pageControl_;
  platform::Ref<platform::Button> skip_;
  platform::Ref<platform::ImageView> backgroundImage_, nextBackgroundImage_;
  bool isChangingPage_ = false;
  int lastPageIndex_ = 0;
};
