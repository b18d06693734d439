#include "VDNotifications/Notifications/VDNotificationManager.h"

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "VDNotifications/Devices/VDDeviceTokenManager.h"
#include "VDNotifications/Notifications/VDNotificationEvents.h"
#include "VDNotifications/Notifications/VDNotificationService.h"

using platform::Ref;

Ref<VDNotificationManager> VDNotificationManager::sharedInstance() {
  static platform::SharedInstance<VDNotificationManager> shared("VDNotificationManager");
  return shared.get();
}

VDNotificationManager::VDNotificationManager()
    : notificationProcessor_(VDNotificationProcessorFactory::processorForCurrentiOS()) {}

VDNotificationManager::~VDNotificationManager() = default;

void VDNotificationManager::configure(const Ref<VDNotificationManagerConfiguration>& configuration) {
  if (!configuration) return;
  notificationProcessor_->configure(configuration);
  auto delegate = configuration->delegate();
  if (!delegate) platform::assertionFailure("configuration delegate cannot be nil");
  auto datasource = configuration->datasource();
  if (!datasource) platform::assertionFailure("configuration datasource cannot be nil");
  {
    std::lock_guard lock(mutex_);
    delegate_ = delegate;
    datasource_ = datasource;
  }
  if (configured_) return;
  configured_ = true;
  auto weak = weakSelf<VDNotificationManager>();
  notificationCenter()->addObserver(shared_from_this(), platform::kApplicationDidBecomeActiveNotification,
                                    [weak](const platform::Notification&) {
                                      if (auto manager = weak.lock()) manager->applicationDidBecomeActive();
                                    });
  VDDeviceTokenManager::sharedInstance()->configure();
}

std::shared_ptr<VDNotificationManagerDelegate> VDNotificationManager::delegate() const {
  std::lock_guard lock(mutex_);
  return delegate_.lock();
}

std::shared_ptr<VDNotificationManagerDatasource> VDNotificationManager::datasource() const {
  std::lock_guard lock(mutex_);
  return datasource_.lock();
}

void VDNotificationManager::requestPermissions() {
  if (auto d = delegate()) d->registerNotifications();
}

bool VDNotificationManager::hasPermissionForNotifications() {
  auto status = platform::UserNotificationCenter::current()->authorizationStatus();
  return status == platform::NotificationAuthorizationStatus::Authorized ||
         status == platform::NotificationAuthorizationStatus::Provisional;
}

Ref<platform::NotificationCenter> VDNotificationManager::notificationCenter() {
  return platform::NotificationCenter::defaultCenter();
}

void VDNotificationManager::markNewAsReadWithNewId(const std::optional<std::string>& newsId) {
  if (auto service = VDNotificationService::putNotification(newsId, true, true)) service->dispatch();
}

void VDNotificationManager::tokenRetrieved(const std::optional<std::string>& token) {
  boost::json::object info;
  if (token) info[VDNotificationEventTokenKey] = *token;
  notificationCenter()->postNotificationName(VDNotificationEventTypeTokenRetrieved, shared_from_this(), info);
}

void VDNotificationManager::tokenRetrievedWithError(const std::optional<platform::Error>& error) {
  platform::Notification event;
  event.name = VDNotificationEventTypeTokenRetrievedWithError;
  event.object = shared_from_this();
  if (error) event.userObjects[VDNotificationEventErrorKey] = std::make_shared<VDNotificationEventError>(*error);
  notificationCenter()->post(event);
}

void VDNotificationManager::postTokenOrRetrieveCurrentFromApple() {
  if (hasPermissionForNotifications()) {
    requestPermissions();
  } else {
    VDDeviceTokenManager::sharedInstance()->updateDeviceTokenForce(std::string(), false);
  }
}

void VDNotificationManager::applicationDidBecomeActive() { postTokenOrRetrieveCurrentFromApple(); }

// ---- Platform callbacks ----

void VDNotificationManager::applicationDidFinishLaunchingWithOptions(
    const std::optional<boost::json::object>& launchOptions) {
  if (launchOptions) {
    std::optional<boost::json::object> dictionary;
    if (const auto* remote =
            platform::json::objectFor(*launchOptions, platform::kApplicationLaunchOptionsRemoteNotificationKey)) {
      dictionary = *remote;
    } else if (const auto* local =
                   platform::json::objectFor(*launchOptions, VDApplicationLaunchOptionsLocalNotificationKey)) {
      dictionary = *local;
    }
    notificationProcessor_->processNotification(dictionary, std::nullopt, std::nullopt, nullptr);
  }
  platform::UserNotificationCenter::current()->setDelegate(
      std::static_pointer_cast<platform::UserNotificationCenterDelegate>(self<VDNotificationManager>()));
}

std::string VDNotificationManager::tokenString(const std::string& deviceToken) {
  static const char* digits = "0123456789abcdef";
  std::string text;
  text.reserve(deviceToken.size() * 2);
  for (unsigned char byte : deviceToken) {
    text.push_back(digits[byte >> 4]);
    text.push_back(digits[byte & 0x0f]);
  }
  return text;
}

void VDNotificationManager::applicationDidRegisterForRemoteNotificationsWithDeviceToken(
    const std::string& deviceToken) {
  std::string token = tokenString(deviceToken);
  VDDeviceTokenManager::sharedInstance()->updateDeviceTokenForce(token, false);
  tokenRetrieved(token);
}

void VDNotificationManager::applicationDidFailToRegisterForRemoteNotificationsWithError(const platform::Error& error) {
  VDDeviceTokenManager::sharedInstance()->updateWithLastDeviceToken(false);
  tokenRetrievedWithError(error);
}

void VDNotificationManager::applicationDidRegisterUserNotificationSettings() {
  platform::Application::shared()->registerForRemoteNotifications();
}

void VDNotificationManager::applicationDidReceiveRemoteNotification(const boost::json::object& userInfo) {
  notificationProcessor_->processNotification(userInfo, std::nullopt, std::nullopt, nullptr);
}

void VDNotificationManager::applicationDidReceiveLocalNotification(const platform::NotificationRequest& notification) {
  notificationProcessor_->processNotification(notification.content.userInfo, std::nullopt, std::nullopt, nullptr);
}

VDNotificationCompletionHandler VDNotificationManager::plainWrapper(std::function<void()> handler) {
  return [handler = std::move(handler)](bool) {
    if (handler) handler();
  };
}

void VDNotificationManager::applicationHandleActionWithIdentifierForRemoteNotification(
    const std::string& identifier, const boost::json::object& userInfo, std::function<void()> completionHandler) {
  notificationProcessor_->processNotification(userInfo, identifier, std::nullopt,
                                              plainWrapper(std::move(completionHandler)));
}

void VDNotificationManager::applicationHandleActionWithIdentifierForLocalNotification(
    const std::string& identifier, const platform::NotificationRequest& notification,
    std::function<void()> completionHandler) {
  notificationProcessor_->processNotification(notification.content.userInfo, identifier, std::nullopt,
                                              plainWrapper(std::move(completionHandler)));
}

void VDNotificationManager::applicationHandleActionWithIdentifierForRemoteNotificationWithResponseInfo(
    const std::string& identifier, const boost::json::object& userInfo, const boost::json::object& responseInfo,
    std::function<void()> completionHandler) {
  notificationProcessor_->processNotification(userInfo, identifier, responseInfo,
                                              plainWrapper(std::move(completionHandler)));
}

void VDNotificationManager::applicationHandleActionWithIdentifierForLocalNotificationWithResponseInfo(
    const std::string& identifier, const platform::NotificationRequest& notification,
    const boost::json::object& responseInfo, std::function<void()> completionHandler) {
  notificationProcessor_->processNotification(notification.content.userInfo, identifier, responseInfo,
                                              plainWrapper(std::move(completionHandler)));
}

unsigned VDNotificationManager::presentAllOptions() {
  using namespace platform::NotificationPresentationOption;
  return kBanner | kList | kSound | kBadge;
}

void VDNotificationManager::willPresentNotification(platform::UserNotificationCenter&,
                                                    const platform::UserNotification& notification,
                                                    std::function<void(unsigned)> completion) {
  notificationProcessor_->processNotification(notification.request.content.userInfo, std::nullopt, std::nullopt,
                                              [completion = std::move(completion)](bool handled) {
                                                if (completion) completion(handled ? 0 : presentAllOptions());
                                              });
}

void VDNotificationManager::didReceiveNotificationResponse(platform::UserNotificationCenter&,
                                                           const platform::NotificationResponse& response,
                                                           std::function<void()> completion) {
  VDNotificationResponseInfo responseInfo;
  if (response.userText) {
    responseInfo = boost::json::object{{UIUserNotificationActionResponseTypedTextKey, *response.userText}};
  }
  notificationProcessor_->processNotification(response.notification.request.content.userInfo, response.actionIdentifier,
                                              responseInfo, plainWrapper(std::move(completion)));
}

VD_REGISTER_ABSTRACT_CLASS(VDNotificationManager, Object);
