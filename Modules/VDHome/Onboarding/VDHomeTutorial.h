#pragma once
// The onboarding the home screen presents on a fresh install (no stored site).
//
// VDHomeTutorialNavigationViewController: a splash fades the logo in over 1.8 s while the country lookup
// runs (a mapped site is stored at once). When the fade ends the lookup is invalidated, then: no site →
// the country selection ("DidSelectCountryRow" continues the flow); a site and a session → finish; a site
// and no session → the tutorial. Finish dismisses the onboarding and posts "TutorialFinished"; so does any
// other close of the onboarding (the login or sign-up screen it pushed closing it), once.
//
// VDHomeTutorialViewController: the tutorial for a signed-out user, one call-to-action page
// (VDHomeTutorialStepCallToActionViewController: sign up by e-mail "kelto://registration?flow=onboarding&
// site_id=<site>&user_identified=NO", sign up with the social network "kelto://register/facebook", log in
// "kelto://login?show_register_button=NO", and the terms text, whose links open outside the app only when
// they are http(s)) and a close button that finishes the onboarding. Buttons route through the onboarding's
// own navigation stack. Main loop only.

#include <functional>
#include <optional>
#include <string>

#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Controls/Button.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Screens/NavigationController.h"
#include "VDHome/Onboarding/VDHomeCountry.h"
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

class VDHomeTutorialStepCallToActionViewController : public VDViewController {
  VD_OBJECT(VDHomeTutorialStepCallToActionViewController)

 public:
  VDHomeTutorialStepCallToActionViewController() = default;
  void setRoutingDelegate(std::weak_ptr<VDHomeRoutingDelegate> delegate) { delegate_ = std::move(delegate); }
  std::string screenName() override { return "/ONBOARDING/REGISTRATION_LOGIN/"; }

  const platform::Ref<platform::Button>& registerMailButton() const { return registerMail_; }
  const platform::Ref<platform::Button>& registerFBButton() const { return registerFB_; }
  const platform::Ref<platform::Button>& loginButton() const { return login_; }
  const platform::Ref<platform::Label>& termsLabel() const { return terms_; }
  // A link tapped in the terms: opened outside the app when it is http(s); anything else is ignored.
  void openTermsLink(const std::string& link);

 protected:
  void viewDidLoad() override;

 private:
  void route(const std::string& link);

  std::weak_ptr<VDHomeRoutingDelegate> delegate_;
  platform::Ref<platform::Label> title_, description_, terms_;
  platform::Ref<platform::Button> registerMail_, registerFB_, login_;
};

class VDHomeTutorialViewController : public VDViewController {
  VD_OBJECT(VDHomeTutorialViewController)

 public:
  VDHomeTutorialViewController() = default;
  static platform::Ref<VDHomeTutorialViewController> initWithRoutingDelegate(
      const std::shared_ptr<VDHomeTutorialNavigationViewController>& delegate);
  std::string screenName() override { return "/ONBOARDING/REGISTRATION_LOGIN/"; }
  const platform::Ref<VDHomeTutorialStepCallToActionViewController>& callToAction() const { return page_; }
  const platform::Ref<platform::Button>& closeButton() const { return close_; }

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

 private:
  std::weak_ptr<VDHomeTutorialNavigationViewController> navigation_;
  platform::Ref<VDHomeTutorialStepCallToActionViewController> page_;
  platform::Ref<platform::Button> close_;
};
