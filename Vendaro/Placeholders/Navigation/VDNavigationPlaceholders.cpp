#include "Vendaro/Placeholders/Navigation/VDNavigationPlaceholders.h"

#include <algorithm>

#include "Foundation/Errors/Log.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/DispatchQueue.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Alerts/AlertController.h"

VD_REGISTER_CLASS(VDAppRatingManager, Object);
VD_REGISTER_CLASS(VDLoyalSummaryUserInfo, Object);
VD_REGISTER_CLASS(VDNotificationSiteSecurityCodePayload, VDNotificationPayload);
VD_REGISTER_CLASS(VDSiteSecurityNotificationWebViewController, VDPlaceholderViewController);

platform::Ref<VDAppRatingManager> VDAppRatingManager::sharedInstance() {
  static platform::SharedInstance<VDAppRatingManager> instance("VDAppRatingManager");
  return instance.get();
}

void VDAppRatingManager::addTrack(const std::string& event) {
  tracks_.push_back(event);
  dates_.push_back(platform::Clock::now());
}

platform::files::Path VDAppRatingManager::statusStorePath() {
  return platform::files::libraryDirectory() / "VDAppRating" / "status.json";
}

void VDAppRatingManager::synchronize() {
  auto manager = sharedInstance();
  platform::json::Array tracks;
  for (size_t i = 0; i < manager->tracks_.size(); ++i) {
    tracks.push_back(platform::json::Object{{"name", manager->tracks_[i]},
                                            {"date", platform::timeIntervalSince1970(manager->dates_[i])}});
  }
  std::string bytes = platform::json::stringify(platform::json::Object{{"tracks", std::move(tracks)}});
  static auto queue = platform::DispatchQueue::create("VDAppRatingManager.store");
  queue->async([path = statusStorePath(), bytes = std::move(bytes)] {
    if (auto status = platform::files::writeAtomically(path, bytes); !status)
      platform::log::error("VDAppRatingManager",
                           "The rating status could not be saved: " + status.error().localizedDescription());
  });
}

void VDAppRatingManager::showPromptInViewController(const platform::Ref<platform::ViewController>& screen) {
  auto manager = sharedInstance();
  bool answered = std::find(manager->tracks_.begin(), manager->tracks_.end(), kVDAppRatingQuestionResponseReceived) !=
                  manager->tracks_.end();
  if (!screen || manager->prompted_ || !answered || !screen->isViewLoaded() || !screen->view()->window()) return;
  manager->prompted_ = true;
  platform::Weak<platform::ViewController> weak = screen;
  platform::dispatchAsyncMain([weak] {
    auto over = weak.lock();
    if (!over) return;
    auto prompt = platform::AlertController::make("¿Te gusta Vendaro?", "Calificá la app en la tienda.");
    prompt->addAction(platform::AlertAction::make("Calificar", platform::AlertActionStyle::Default));
    prompt->addAction(platform::AlertAction::make("Ahora no", platform::AlertActionStyle::Cancel));
    over->presentViewController(prompt, true);
  });
}

platform::Ref<VDLoyalSummaryUserInfo> VDLoyalSummaryUserInfo::sharedInstance() {
  static platform::SharedInstance<VDLoyalSummaryUserInfo> instance("VDLoyalSummaryUserInfo");
  return instance.get();
}

namespace {

platform::Ref<VDSiteSecurityNotificationWebViewController> makeSecurityScreen(
    const std::optional<std::string>& url, const std::optional<std::string>& code,
    const std::optional<std::string>& userId) {
  auto screen = std::make_shared<VDSiteSecurityNotificationWebViewController>();
  platform::json::Object parameters;
  if (url) parameters["url"] = *url;
  if (userId) parameters["userId"] = *userId;
  if (code) parameters["code"] = *code;
  screen->initWithDictionary(parameters);
  return screen;
}

}  // namespace

platform::Ref<VDSiteSecurityNotificationWebViewController>
VDSiteSecurityNotificationWebViewController::controllerWithURLControllerWithUserIdUserService(
    const std::optional<std::string>& url, const std::optional<std::string>& userId) {
  return makeSecurityScreen(url, std::nullopt, userId);
}

platform::Ref<VDSiteSecurityNotificationWebViewController>
VDSiteSecurityNotificationWebViewController::controllerWithURLControllerWithCodeControllerWithUserIdUserService(
    const std::optional<std::string>& url, const std::optional<std::string>& code,
    const std::optional<std::string>& userId) {
  return makeSecurityScreen(url, code, userId);
}
