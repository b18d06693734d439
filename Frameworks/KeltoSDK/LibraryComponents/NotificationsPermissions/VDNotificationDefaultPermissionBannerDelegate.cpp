#include "KeltoSDK/LibraryComponents/NotificationsPermissions/VDNotificationDefaultPermissionBannerDelegate.h"

#include "KeltoSDK/LibraryComponents/Notifications/VDNotificationPermissionHelper.h"

VD_REGISTER_CLASS(VDNotificationDefaultPermissionBannerDelegate, Object);

void VDNotificationDefaultPermissionBannerDelegate::didAcceptPermissionForBanner(
    VDNotificationPermissionBannerView& banner) {
  if (auto owner = bannerDelegate_.lock()) owner->didAcceptPermissionForBanner(banner);
  auto helper = VDNotificationPermissionHelper::sharedInstance();
  helper->trackWithEventNameRequestTypeSourceType(VDNotificationPermissionAcceptEvent, requestType_,
                                                  kVDNotificationPermissionBannerSource);
  helper->updateLastRequestedDate(requestType_);
  helper->resetRetries(requestType_);
  if (helper->hasAskedOSPermissionForNotifications()) {
    openOSSettings();
  } else {
    helper->requestOSPermissions();
  }
}

void VDNotificationDefaultPermissionBannerDelegate::didCancelPermissionForBanner(
    VDNotificationPermissionBannerView& banner) {
  if (auto owner = bannerDelegate_.lock()) owner->didCancelPermissionForBanner(banner);
  auto helper = VDNotificationPermissionHelper::sharedInstance();
  helper->trackWithEventNameRequestTypeSourceType(VDNotificationPermissionCancelEvent, requestType_,
                                                  kVDNotificationPermissionBannerSource);
  helper->updateLastRequestedDate(requestType_);
  helper->updateNextRetry(requestType_);
}

void VDNotificationDefaultPermissionBannerDelegate::present(VDNotificationPermissionType type) {
  auto controller = controller_.lock();
  if (!controller) return;
  auto modal = std::make_shared<VDNotificationPermissionViewController>(type);
  modal->setRequestType(requestType_);
  modal->setDelegate(modalDelegate_);
  controller->presentViewController(modal, true);
}

void VDNotificationDefaultPermissionBannerDelegate::presentChangePreference() {
  present(VDNotificationPermissionTypeChangePreference);
}

void VDNotificationDefaultPermissionBannerDelegate::presentUnderstood() {
  present(VDNotificationPermissionTypeUnderstood);
}

void VDNotificationDefaultPermissionBannerDelegate::openOSSettings() {
  VDNotificationPermissionHelper::openOSSettings();
}
