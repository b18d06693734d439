#pragma once
// The app's side of the push framework: it listens to the framework's counter and badge events, and fetches the
// section counters from the signed-in user's profile setup. Each profile-setup answer also goes to the feature-flag
// proxy; its unread news count ("counters" "news") feeds the badges of NotificationsConfig.

#include "Foundation/Objects/Object.h"

class ListFavoriteAndUserInfoService;
class VDResponse;

class NotificationsManager : public platform::Object {
  VD_OBJECT(NotificationsManager)

 public:
  static platform::Ref<NotificationsManager> instance();
  ~NotificationsManager() override;

  // Observes the push framework's counter and badge events (once; later calls change nothing).
  void configureNotifications();
  bool configured() const { return configured_; }
  // Requests the profile setup when a user is signed in; a new fetch drops the answer of a running one.
  void fetchCounters();

 private:
  void countersReceived(const platform::Ref<VDResponse>& response);

  bool configured_ = false;
  platform::Ref<ListFavoriteAndUserInfoService> service_;
};
