#include "Vendaro/Neighbours/NotificationsManager.h"

#include "Foundation/Errors/Log.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "VDCommons/Extensions/VDJSONExtensions.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDNotifications/Notifications/VDNotificationEvents.h"
#include "Vendaro/Neighbours/NotificationsConfig.h"
#include "Vendaro/Services/VDGateKeeperProxyManager.h"
#include "Vendaro/User/VDUserServices.h"

VD_REGISTER_CLASS(NotificationsManager, Object);

platform::Ref<NotificationsManager> NotificationsManager::instance() {
  static platform::SharedInstance<NotificationsManager> shared("NotificationsManager");
  return shared.get();
}

NotificationsManager::~NotificationsManager() {
  if (configured_) platform::NotificationCenter::defaultCenter()->removeObserver(this);
  if (service_) service_->invalidate();
}

void NotificationsManager::configureNotifications() {
  if (configured_) return;
  configured_ = true;
  auto center = platform::NotificationCenter::defaultCenter();
  auto weak = weakSelf<NotificationsManager>();
  // A push that names counters while the app is active: fetch them now.
  center->addObserver(shared_from_this(), VDNotificationEventTypeCounterUpdate, [weak](const platform::Notification&) {
    if (auto self = weak.lock()) self->fetchCounters();
  });
  center->addObserver(shared_from_this(), VDNotificationEventTypeBadgeUpdate,
                      [](const platform::Notification&) { NotificationsConfig::instance()->updateBadge(); });
}

void NotificationsManager::fetchCounters() {
  // The counters belong to the signed-in user: without one there is nothing to ask, and no login is prompted.
  if (!VDRestClientManager::sharedInstance()->isUserAuthenticated()) return;
  if (!service_) service_ = std::make_shared<ListFavoriteAndUserInfoService>();
  auto weak = weakSelf<NotificationsManager>();
  service_->refreshFavoritesIdsWithLoginRequireLoginSuccessBlockFailureBlockNoLoginBlock(
      false,
      [weak](ListFavoriteAndUserInfoService&, const platform::Ref<VDResponse>& response) {
        if (auto self = weak.lock()) self->countersReceived(response);
      },
      [](ListFavoriteAndUserInfoService&, const platform::Error& error) {
        platform::log::warning("NotificationsManager",
                               "The counters could not be fetched: " + error.localizedDescription());
      },
      nullptr);
}

void NotificationsManager::countersReceived(const platform::Ref<VDResponse>& response) {
  auto value = response && response->responseBody ? vd_JSONValue(*response->responseBody) : std::nullopt;
  if (!value || !value->is_object()) {
    platform::log::warning("NotificationsManager", "The profile setup is not a JSON object: counters unchanged");
    return;
  }
  const auto& profile = value->get_object();
  VDGateKeeperProxyManager::sharedGateKeeperProxyManager()->setupProfileUpdated(profile);
  auto news = platform::json::int64Like(platform::json::objectFor(profile, "counters"), "news");
  if (!news) return;
  auto config = NotificationsConfig::instance();
  config->setUnreadNewsCount(*news > 0 ? static_cast<uint64_t>(*news) : 0);
  config->updateBadge();
}
