#pragma once
// The base of the older screens: a localised back button title, portrait-only rotation, the requests in
// flight that go when the screen goes away, plain-text bar buttons, a close mode for modal screens, the
// tab bar slide and the vertical that the legacy sell flow passes from step to step.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Screens/BarButtonItem.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Screens/TabBarItem.h"
#include "Vendaro/Networking/VDRequest.h"

class VDLegacyViewController : public VDViewController {
  VD_OBJECT(VDLegacyViewController)

 public:
  using PendingRequest = std::shared_ptr<VDServiceProtocol>;

  // initWithNibName:bundle: (no layout files here): the base screen, then the "Volver" back button title.
  VDLegacyViewController();
  ~VDLegacyViewController() override;

  // Hooks for subclasses.
  virtual void customInitialization();
  virtual void tryLastRequestAgain() {}

  bool shouldAutorotate() override { return true; }
  // Portrait and portrait upside down only.
  unsigned supportedInterfaceOrientations() override { return kVDInterfaceOrientationMaskPortraitBoth; }

  // --- Requests in flight -------------------------------------------------------------------------------
  // Adds the object (held once however often it is kept); nothing only creates the set.
  void keepRequest(const PendingRequest& request);
  void setDoneRequest(const PendingRequest& request);
  // Invalidates every kept object, then empties the set (the set stays).
  void cancelAllRequests();
  // Nothing until the first keepRequest, and again after the screen disappeared.
  const std::optional<std::vector<PendingRequest>>& pendingRequests() const { return pendingRequests_; }

  // --- Bar buttons --------------------------------------------------------------------------------------
  void setupLeftBackButtonWithTitle(const std::string& title);
  void shortenBackButtonWithTitleDelegateAction(const std::string& title, platform::BarButtonItem::Action action);
  void showRightButtonWithTitleTargetSelector(const std::string& title, platform::BarButtonItem::Action action);
  virtual void setCloseModalBackButton();
  virtual void closeModalMode();

  // --- Tab bar slide ------------------------------------------------------------------------------------
  // Always over 0.3 seconds, whatever the time given.
  void hideTabBarAnimationTime(double seconds);
  void showTabBarAnimationTime(double seconds);

  // --- Properties -----------------------------------------------------------------------------------------
  platform::Ref<platform::NavigationController> vdNavigationController() const {
    return vdNavigationController_.lock();
  }
  platform::Ref<platform::NavigationItem> vdNavigationItem() const { return vdNavigationItem_.lock(); }
  platform::Ref<platform::TabBarItem> vdTabBarItem() const { return vdTabBarItem_.lock(); }
  const std::optional<std::string>& loadingText() const { return loadingText_; }
  void setLoadingText(std::optional<std::string> text) { loadingText_ = std::move(text); }
  const std::optional<std::string>& verticalCustomDimension() const { return verticalCustomDimension_; }
  void setVerticalCustomDimension(std::optional<std::string> vertical) {
    verticalCustomDimension_ = std::move(vertical);
  }

 protected:
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;

 private:
  double navigationBarHeight() const;

  platform::Weak<platform::NavigationController> vdNavigationController_;
  platform::Weak<platform::NavigationItem> vdNavigationItem_;
  platform::Weak<platform::TabBarItem> vdTabBarItem_;
  std::optional<std::string> loadingText_;
  std::optional<std::vector<PendingRequest>> pendingRequests_;
  std::optional<std::string> verticalCustomDimension_;
};
