#pragma once
// Brings the login up when a request needs a signed-in user. From the framework's load step on (load()), the
// presenter answers every VDRestClientNeedsLoginNotification, from any thread, by presenting on the main loop, over
// the top screen, a navigation stack whose root is the login screen, or the sign-up screen of
// "kelto://registration?site_id=<site>&user_identified=NO" on a device where nobody has signed in yet (no stored
// user name). While a login it presented is still shown, further notifications present nothing: the requests
// that posted them wait for the same outcome (VDRestClientLoginEndedNotification or ...CanceledNotification).

#include <functional>
#include <string>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Objects/Object.h"
#include "UI/Screens/ViewController.h"

class VDLoginViewController;
class VDLoginRBAWebViewController;

class VDLoginPresenter : public platform::Object {
  VD_OBJECT(VDLoginPresenter)

 public:
  VDLoginPresenter() = default;
  ~VDLoginPresenter() override;

  // Makes the shared presenter, so that it observes from now on. Called by the framework's load step.
  static void load();
  static platform::Ref<VDLoginPresenter> sharedInstance();

  void needsLoginNotification(const platform::Notification& notification);
  // Posts VDLoginWillShowNotification, presents (animated) and, once shown, posts VDLoginDidShowNotification and
  // calls the completion. Without a presenter nothing is presented and nothing posted.
  void presentLoginWithPresenterCompletion(const platform::Ref<platform::ViewController>& presenter,
                                           std::function<void()> completion);
  platform::Ref<VDLoginViewController> loginViewController();
  // The screen the router gives for the sign-up route, or nothing.
  platform::Ref<platform::ViewController> splashViewController();
  platform::Ref<VDLoginRBAWebViewController> rbaViewControllerForURLStringWithTransactionId(
      const std::string& url, const std::string& transactionId);

  platform::Ref<platform::ViewController> getRootViewController();
  platform::Ref<platform::ViewController> getVisibleViewController(const platform::Ref<platform::ViewController>& vc);
  platform::Ref<platform::ViewController> getTopViewController();

 private:
  void init();
  platform::Weak<platform::ViewController> shownLogin_;  // main loop only
};
