#pragma once
// The badges of the notification handling: the unread news count shown on the notifications tab (item 3) and,
// when the user allowed badges, on the app icon.

#include <cstdint>

#include "Foundation/Objects/Object.h"

inline constexpr size_t kVDNotificationsTabIndex = 3;

class NotificationsConfig : public platform::Object {
  VD_OBJECT(NotificationsConfig)

 public:
  static platform::Ref<NotificationsConfig> instance();

  uint64_t unreadNewsCount() const { return unreadNewsCount_; }
  void setUnreadNewsCount(uint64_t count) { unreadNewsCount_ = count; }

  // The notifications tab shows the count ("%lu", no badge when 0); the icon badge follows once the
  // notification settings answer (on the main loop) that badges are allowed.
  void updateBadge();

 private:
  uint64_t unreadNewsCount_ = 0;
};
