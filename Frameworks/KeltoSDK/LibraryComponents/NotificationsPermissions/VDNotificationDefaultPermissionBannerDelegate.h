#pragma once
// The ready-made delegate of the push-permission banner. It passes each tap on to the owner (which hides the
// banner), records the decision with VDNotificationPermissionHelper under its request type, and on accept asks
// for the system's dialog, or opens the phone's settings when that dialog was shown once already.
//
//   delegate_ = std::make_shared<VDNotificationDefaultPermissionBannerDelegate>();
//   delegate_->setBannerDelegate(self); delegate_->setRequestType("MY_LISTINGS"); delegate_->setController(self);
//   banner->setDelegate(delegate_);   // the owner keeps the delegate; the banner holds it weakly

#include <optional>
#include <string>

#include "KeltoSDK/LibraryComponents/NotificationsPermissions/VDNotificationPermissionBannerView.h"
#include "KeltoSDK/LibraryComponents/NotificationsPermissions/VDNotificationPermissionViewController.h"

inline const std::string kVDNotificationPermissionBannerSource = "NOTIFICATION_BANNER";

class VDNotificationDefaultPermissionBannerDelegate : public platform::Object,
                                                      public VDNotificationPermissionBannerViewDelegate {
  VD_OBJECT(VDNotificationDefaultPermissionBannerDelegate)

 public:
  VDNotificationDefaultPermissionBannerDelegate() = default;

  platform::Ref<platform::ViewController> controller() const { return controller_.lock(); }
  void setController(platform::Weak<platform::ViewController> controller) { controller_ = std::move(controller); }
  platform::Ref<VDNotificationPermissionBannerViewDelegate> bannerDelegate() const { return bannerDelegate_.lock(); }
  void setBannerDelegate(platform::Weak<VDNotificationPermissionBannerViewDelegate> delegate) {
    bannerDelegate_ = std::move(delegate);
  }
  platform::Ref<VDNotificationPermissionViewControllerDelegate> modalDelegate() const { return modalDelegate_.lock(); }
  void setModalDelegate(platform::Weak<VDNotificationPermissionViewControllerDelegate> delegate) {
    modalDelegate_ = std::move(delegate);
  }
  const std::optional<std::string>& requestType() const { return requestType_; }
  void setRequestType(std::optional<std::string> requestType) { requestType_ = std::move(requestType); }

  void didAcceptPermissionForBanner(VDNotificationPermissionBannerView& banner) override;
  void didCancelPermissionForBanner(VDNotificationPermissionBannerView& banner) override;

  // A card of that kind with the request type and the modal delegate, presented from the controller (nothing
  // when the controller is gone).
  void presentChangePreference();
  void presentUnderstood();
  static void openOSSettings();

 private:
  void present(VDNotificationPermissionType type);

  platform::Weak<platform::ViewController> controller_;
  platform::Weak<VDNotificationPermissionBannerViewDelegate> bannerDelegate_;
  platform::Weak<VDNotificationPermissionViewControllerDelegate> modalDelegate_;
  std::optional<std::string> requestType_;
};
