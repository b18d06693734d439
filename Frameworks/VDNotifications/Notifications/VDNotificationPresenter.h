#pragma once
// The in-app alert of a push that arrives while the app is active on systems before version 10: title, text,
// a close button, an open button and one button per action of the push. The user's answer goes back to the
// caller's block as a presenter action type, with the picked action.
//
// The alert is an AlertController presented over the application's top screen. Each alert on screen has a
// pending record under its tag: the smallest tag not in use (0 for the first; the number of pending alerts
// while they are answered newest first), so tags stay distinct whatever order alerts are answered in.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "VDNotifications/Notifications/VDNotificationPayload.h"

namespace platform {
class AlertController;
}

enum VDNotificationPresenterActionType : int64_t {
  VDNotificationPresenterActionTypeOpen = 0,
  VDNotificationPresenterActionTypeAction = 1,
  VDNotificationPresenterActionTypeDismiss = 2,
};

using VDNotificationPresenterBlock =
    std::function<void(int64_t type, const platform::Ref<VDNotificationPayloadAction>& action)>;

// The framework's own texts, from the strings table "VDNotificationLocalizable" of its bundle.
class VDNotificationStringProvider {
 public:
  // The text for `key`; the key itself when the table has no entry.
  static std::string localizedString(const std::string& key);
};

class VDNotificationPresenterHelper : public platform::Object {
  VD_OBJECT(VDNotificationPresenterHelper)

 public:
  platform::Ref<VDNotificationPayload> payload;
  VDNotificationPresenterBlock block;
};

class VDNotificationPresenter : public platform::Object {
  VD_OBJECT(VDNotificationPresenter)

 public:
  static platform::Ref<VDNotificationPresenter> sharedInstance();

  // Shows the alert and returns at once; `complete` runs once, when the user answers.
  void showAlertForPayload(const platform::Ref<VDNotificationPayload>& payload, VDNotificationPresenterBlock complete);
  // The answer to the alert with `tag`: button `index` (0 close, 1 open, 2... the actions with a button).
  void alertViewWillDismissWithButtonIndex(int64_t tag, int64_t buttonIndex, int64_t cancelButtonIndex = 0);

  // The actions of a payload that get a button: those with an identifier and not hidden, in order.
  static std::vector<platform::Ref<VDNotificationPayloadAction>> actionsWithButtons(
      const platform::Ref<VDNotificationPayload>& payload);
  size_t pendingCount() const { return pendingRouterGenerator_.size(); }
  // The tag that the next alert gets.
  int64_t nextTag() const;

 private:
  std::map<int64_t, platform::Ref<VDNotificationPresenterHelper>> pendingRouterGenerator_;
};
