#include "VDNotifications/Notifications/VDNotificationPresenter.h"

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "UI/Alerts/AlertController.h"
#include "UI/Application/Application.h"
#include "UI/Screens/ViewController.h"

using platform::Ref;

std::string VDNotificationStringProvider::localizedString(const std::string& key) {
  static const auto bundle = platform::Bundle::forLibrary(VD_LIBRARY_NAME, VD_LIBRARY_RESOURCES);
  return bundle->localizedString(key, "", "VDNotificationLocalizable");
}

Ref<VDNotificationPresenter> VDNotificationPresenter::sharedInstance() {
  static platform::SharedInstance<VDNotificationPresenter> shared("VDNotificationPresenter");
  return shared.get();
}

std::vector<Ref<VDNotificationPayloadAction>> VDNotificationPresenter::actionsWithButtons(
    const Ref<VDNotificationPayload>& payload) {
  std::vector<Ref<VDNotificationPayloadAction>> result;
  if (!payload || !payload->actions()) return result;
  for (const auto& action : *payload->actions()) {
    if (action && action->identifier() && !action->hideInNotificationsAlert()) result.push_back(action);
  }
  return result;
}

int64_t VDNotificationPresenter::nextTag() const {
  int64_t tag = 0;
  while (pendingRouterGenerator_.count(tag)) ++tag;
  return tag;
}

void VDNotificationPresenter::showAlertForPayload(const Ref<VDNotificationPayload>& payload,
                                                  VDNotificationPresenterBlock complete) {
  auto helper = std::make_shared<VDNotificationPresenterHelper>();
  helper->payload = payload;
  helper->block = std::move(complete);
  const int64_t tag = nextTag();
  pendingRouterGenerator_[tag] = helper;

  std::optional<std::string> title = payload ? payload->alertTitle() : std::nullopt;
  if (!title) title = VDNotificationStringProvider::localizedString("company");
  auto alert = platform::AlertController::make(title, payload ? payload->alertMessageInApp() : std::nullopt);
  alert->view()->setTag(static_cast<int>(tag));

  auto answer = [weak = weakSelf<VDNotificationPresenter>(), tag](int64_t index) {
    return [weak, tag, index](platform::AlertAction&) {
      if (auto presenter = weak.lock()) presenter->alertViewWillDismissWithButtonIndex(tag, index, 0);
    };
  };
  alert->addAction(
      platform::AlertAction::make(VDNotificationStringProvider::localizedString("notification_alert_close"),
                                  platform::AlertActionStyle::Cancel, answer(0)));
  alert->addAction(platform::AlertAction::make(VDNotificationStringProvider::localizedString("notification_alert_open"),
                                               platform::AlertActionStyle::Default, answer(1)));
  int64_t index = 2;
  for (const auto& action : actionsWithButtons(payload)) {
    alert->addAction(
        platform::AlertAction::make(action->actionLabel(), platform::AlertActionStyle::Default, answer(index++)));
  }

  auto top = platform::Application::shared()->topViewController();
  if (!top) {
    platform::log::warning("notifications", "no screen to show the push alert over");
    return;
  }
  top->presentViewController(alert, true);
}

void VDNotificationPresenter::alertViewWillDismissWithButtonIndex(int64_t tag, int64_t buttonIndex,
                                                                  int64_t cancelButtonIndex) {
  auto found = pendingRouterGenerator_.find(tag);
  if (found == pendingRouterGenerator_.end()) return;
  auto helper = found->second;
  pendingRouterGenerator_.erase(found);

  int64_t type = VDNotificationPresenterActionTypeOpen;
  Ref<VDNotificationPayloadAction> action;
  if (buttonIndex == cancelButtonIndex) {
    type = VDNotificationPresenterActionTypeDismiss;
  } else if (buttonIndex >= 2) {
    auto actions = actionsWithButtons(helper->payload);
    auto position = static_cast<size_t>(buttonIndex - 2);
    if (position < actions.size()) {
      action = actions[position];
      type = VDNotificationPresenterActionTypeAction;
    }
  }
  if (helper->block) helper->block(type, action);
}

VD_REGISTER_CLASS(VDNotificationPresenterHelper, Object);
VD_REGISTER_ABSTRACT_CLASS(VDNotificationPresenter, Object);
