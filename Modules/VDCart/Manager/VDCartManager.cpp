#include "VDCart/Manager/VDCartManager.h"

#include "Device/Hardware/Device.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Application/Application.h"
#include "VDCart/Bundle/VDCartBundle.h"
#include "VDCart/Manager/VDCartRouteHandler.h"
#include "VDCart/Manager/VDCartServiceManager.h"
#include "VDCart/Presenters/VDCartPresenter.h"
#include "VDCart/Utils/VDCartTracker.h"
#include "VDCommons/GateKeeper/VDCGateKeeper.h"
#include "VDNetworking/Session/VDRestClientManager.h"

VD_REGISTER_CLASS(VDCartManager, Object);

namespace {

// Another user's or another site's cart must not show on the next cart screen, nor its loyalty level on hits.
void forgetTheUsersCart() {
  VDCartPresenter::clearGlobalCartModel();
  VDCartTracker::setLoyaltyLevel(std::nullopt);
}

}  // namespace

platform::Ref<VDCartManager> VDCartManager::sharedVDCartManagerInstance() {
  static platform::SharedInstance<VDCartManager> instance("VDCartManager", [] {
    auto manager = std::make_shared<VDCartManager>();
    manager->startObserving();
    return manager;
  });
  return instance.get();
}

void VDCartManager::load() { (void)sharedVDCartManagerInstance(); }

VDCartManager::~VDCartManager() { platform::NotificationCenter::defaultCenter()->removeObserver(this); }

void VDCartManager::startObserving() {
  auto center = platform::NotificationCenter::defaultCenter();
  auto weak = weakSelf<VDCartManager>();
  auto me = self<VDCartManager>();
  // The flags may be updated on any thread: the evaluation runs later on the main loop.
  center->addObserver(me, VDCGateKeeperUpdatedNotification, [weak](const platform::Notification&) {
    platform::dispatchAsyncMain([weak] {
      if (auto manager = weak.lock()) manager->updateCartEnable();
    });
  });
  center->addObserver(me, platform::kApplicationDidBecomeActiveNotification, [weak](const platform::Notification&) {
    if (auto manager = weak.lock()) {
      manager->updateCartEnable();
      manager->refreshCartInfo();
    }
  });
  center->addObserver(me, kVDCheckoutCompletedNotification, [weak](const platform::Notification&) {
    if (auto manager = weak.lock()) manager->refreshCartInfo();
  });
  center->addObserver(me, VDSDKCountryChangedNotification, [weak](const platform::Notification&) {
    forgetTheUsersCart();
    if (auto manager = weak.lock()) manager->updateCartEnable();
  });
  // Signing in or out changes the session's site and whose badge shows.
  for (const auto& name : {VDRestClientLoginEndedNotification, VDRestClientDidUserLogoutNotification}) {
    center->addObserver(me, name, [weak](const platform::Notification&) {
      forgetTheUsersCart();
      if (auto manager = weak.lock()) {
        manager->updateCartEnable();
        if (!manager->isCartEnable()) manager->refreshCartInfo();
      }
    });
  }
}

// ---- Availability ----

void VDCartManager::updateCartEnable() {
  auto session = VDRestClientManager::sharedInstance()->session();
  std::optional<std::string> sessionSite = session ? session->siteId() : std::nullopt;
  std::optional<std::string> storedSite = VDCoreUserDefaults::coreUserDefaults()->siteId();
  bool siteMatches = !sessionSite || (storedSite && *storedSite == *sessionSite);
  setCartEnable(VDCGateKeeper::sharedGateKeeper()->isFeatureEnabled(kVDCartFeatureFlag) && siteMatches);
}

void VDCartManager::setCartEnable(bool enabled) {
  cartEnable_ = enabled;
  executeCartEnableChange();
}

void VDCartManager::executeCartEnableChange() {
  // A callback may add or remove callbacks: call a copy.
  auto blocks = blockDictionary_;
  for (auto& [key, block] : blocks)
    if (block) block(cartEnable_);
  if (cartEnable_) refreshCartInfo();
}

std::string VDCartManager::addCallbackBlockForCarEnableDidChanged(EnableBlock block) {
  std::string key = platform::makeUUIDString();
  blockDictionary_[key] = std::move(block);
  return key;
}

void VDCartManager::removeCallbackBlockForCarEnableDidChanged(const std::string& key) { blockDictionary_.erase(key); }

// ---- Cart button ----

std::optional<platform::Url> VDCartManager::cartDeepLinkURL() {
  return platform::Url::parse(VDCartRouteHandler::urlBaseString());
}

platform::Ref<VDCartBarButtonItem> VDCartManager::cartButtonItemTouchBlock(ScreenBlock block) {
  auto item = VDCartBarButtonItem::instance();
  item->setTouchBlock([block] {
    auto screen = VDRouter::router()->viewControllerForURLIsPublic(cartDeepLinkURL(), false);
    if (block) block(screen);
  });
  return item;
}

// ---- Adding ----

void VDCartManager::addItemWithIdAndVariationIdAndQuantitySuccessFailureCancel(
    const std::string& itemId, const std::optional<std::string>& variationId, const std::optional<int64_t>& quantity,
    SuccessBlock success, ErrorBlock failure, ErrorBlock cancel) {
  (void)VDCartServiceManager::sharedVDCartServiceManager()
      ->addItemWithIdAndVariationIdAndQuantityInSaveListSuccessFailureCancel(
          itemId, variationId, quantity, false,
          [success](const auto&) {
            if (success) success();
          },
          std::move(failure), std::move(cancel));
}

void VDCartManager::addItemsSuccessFailureCancel(const std::vector<platform::Ref<VDCartItem>>& items,
                                                 SuccessBlock success, ErrorBlock failure, ErrorBlock cancel) {
  (void)VDCartServiceManager::sharedVDCartServiceManager()->addItemsSuccessFailureCancel(
      items,
      [success](const auto&) {
        if (success) success();
      },
      std::move(failure), std::move(cancel));
}

// ---- Badge ----

void VDCartManager::refreshCartInfo() { VDCartServiceManager::sharedVDCartServiceManager()->fetchCartInfo(); }
