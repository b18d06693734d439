#include "VDAppRater/VDAppRatingManager.h"

#include <atomic>
#include <cstdlib>

#include "Device/StoreReview/StoreReviewController.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Application/Application.h"
#include "UI/Views/Window.h"
#include "VDAppRater/VDAppRatingAlertView.h"
#include "VDAppRater/dao/rules/VDAppRatingRulesDAOFileSystem.h"
#include "VDAppRater/dao/status/VDAppRatingStatusDAO.h"

VD_REGISTER_CLASS(VDAppRatingManager, Object);

namespace {

constexpr double kSecondsPerDay = 24.0 * 60.0 * 60.0;

// The prompt's button indexes.
enum PromptButton : long { kAccepted = 0, kLater = 1, kDeclined = 2 };

std::atomic<bool> gPromptAlertViewInQueue{false};

const bool gResetRegistration = [] {
  platform::registerReset("VDAppRatingManager.prompt", [] { gPromptAlertViewInQueue = false; });
  return true;
}();

std::string setting(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

void recordPromptOutcome(long index) {
  switch (index) {
    case kAccepted:
      return VDAppRatingManager::userAcceptedToRate();
    case kLater:
      return VDAppRatingManager::userAskedToRateLater();
    case kDeclined:
      return VDAppRatingManager::userDeclinedToRate();
    default:
      return;
  }
}

}  // namespace

platform::Ref<VDAppRatingManager> VDAppRatingManager::sharedInstance() {
  static platform::SharedInstance<VDAppRatingManager> instance("VDAppRatingManager");
  return instance.get();
}

platform::Ref<platform::DispatchQueue> VDAppRatingManager::getSerialQueue() {
  static const auto queue = platform::DispatchQueue::create("com.vendaro.app-rating-manager");
  return queue;
}

VDAppRatingManager::VDAppRatingManager()
    : statusDAO_(std::make_shared<VDAppRatingStatusDAO>()),
      rulesDAO_(std::make_shared<VDAppRatingRulesDAOFileSystem>()) {}

VDAppRatingManager::~VDAppRatingManager() {
  if (!ruleSetUpdateService_) return;
  ruleSetUpdateService_->setSuccessBlock(nullptr);
  ruleSetUpdateService_->setFailureBlock(nullptr);
  ruleSetUpdateService_->invalidate();
}

void VDAppRatingManager::enqueue(std::function<void(VDAppRatingManager&)> work) {
  getSerialQueue()->async([work = std::move(work)] { work(*sharedInstance()); });
}

bool VDAppRatingManager::isPromptAlertViewInQueue() { return gPromptAlertViewInQueue; }

void VDAppRatingManager::initialSetup() {
  enqueue([](VDAppRatingManager&) {});
}

void VDAppRatingManager::addTrack(const std::string& identifier) { addTrackWithDate(identifier, std::nullopt); }

void VDAppRatingManager::addTrackWithDate(const std::string& identifier, const std::optional<platform::Date>& date) {
  enqueue([identifier, date](VDAppRatingManager& manager) { manager.addTrackWithDateOnQueue(identifier, date); });
}

void VDAppRatingManager::applicationDidCrash() { addTrackWithDate(kVDAppRatingCrashedEvent, platform::Clock::now()); }

void VDAppRatingManager::synchronize() {
  enqueue([](VDAppRatingManager& manager) { (void)manager.statusDAO_->saveStatus(); });
}

void VDAppRatingManager::deletePersistentStore() {
  enqueue([](VDAppRatingManager& manager) { manager.statusDAO_->deletePersistentObject(); });
}

void VDAppRatingManager::deleteRulesFromDocuments() {
  enqueue([](VDAppRatingManager& manager) { manager.rulesDAO_->deleteRulesFromDocuments(); });
}

void VDAppRatingManager::setDryRun(bool dryRun) {
  enqueue([dryRun](VDAppRatingManager& manager) { manager.dryRun_ = dryRun; });
}

void VDAppRatingManager::userAskedToRateLater() {
  enqueue([](VDAppRatingManager& manager) { manager.userAskedToRateLaterOnQueue(); });
}

void VDAppRatingManager::userAcceptedToRate() {
  enqueue([](VDAppRatingManager& manager) { manager.userAcceptedToRateOnQueue(); });
}

void VDAppRatingManager::userDeclinedToRate() {
  enqueue([](VDAppRatingManager& manager) { manager.userDeclinedToRateOnQueue(); });
}

void VDAppRatingManager::resetAppRatingStatus() { sharedInstance()->statusDAO_->resetStatus(); }

void VDAppRatingManager::canShowPromptWithResponseBlock(ResponseBlock block) {
  if (gPromptAlertViewInQueue) {
    if (block) block(false);
    return;
  }
  enqueue([block = std::move(block)](VDAppRatingManager& manager) {
    bool canShow = manager.canShowPromptOnQueue();
    if (block) block(canShow);
  });
}

void VDAppRatingManager::showPromptInViewController(const platform::Ref<platform::ViewController>& screen) {
  platform::Weak<platform::ViewController> weak = screen;
  canShowPromptWithResponseBlock([weak](bool canShow) {
    platform::dispatchAsyncMain([weak, canShow] {
      auto screen = weak.lock();
      bool onScreen = screen && screen->isViewLoaded() && screen->view()->window();
      if (!canShow || !onScreen) return;
      if (!platform::StoreReviewController::isAvailable()) return showLegacyPrompt();
      platform::StoreReviewController::requestReview();
      userAskedToRateLater();
    });
  });
}

void VDAppRatingManager::showLegacyPrompt() {
  platform::assertOnMainLoop();
  if (gPromptAlertViewInQueue) return;
  auto prompt = VDAppRatingAlertView::alertViewForAppRatingWithCompletionBlock([](bool, long index) {
    gPromptAlertViewInQueue = false;
    recordPromptOutcome(index);
  });
  prompt->show();
  gPromptAlertViewInQueue = true;
}

void VDAppRatingManager::addTrackWithDateOnQueue(const std::string& identifier,
                                                 const std::optional<platform::Date>& date) {
  platform::assertOnQueue(*getSerialQueue());
  if (!dryRun_) (void)statusDAO_->insertNewTrackWithIdentifierWithDate(identifier, date);
}

bool VDAppRatingManager::canShowPromptOnQueue() {
  platform::assertOnQueue(*getSerialQueue());
  auto ruleSet = rulesDAO_->getRuleSet();
  auto status = statusDAO_->getStatus();
  if (!ruleSet || !status) return false;
  statusDAO_->deleteTracksOlderThan(
      platform::dateByAdding(platform::Clock::now(), -ruleSet->eventMaxDays * kSecondsPerDay));
  return ruleSet->canShowAppRatingViewForStatusAndTrackIdentifierCountMap(*status, statusDAO_->getIdentifierCounters());
}

void VDAppRatingManager::setDate(std::optional<platform::Date> VDAppRatingStatus::*field) {
  platform::assertOnQueue(*getSerialQueue());
  (*statusDAO_->getStatus()).*field = platform::Clock::now();
  (void)statusDAO_->saveStatus();
}

void VDAppRatingManager::userAskedToRateLaterOnQueue() { setDate(&VDAppRatingStatus::reminderRequestDate); }

void VDAppRatingManager::userAcceptedToRateOnQueue() {
  setDate(&VDAppRatingStatus::ratedDate);
  platform::dispatchAsyncMain(&VDAppRatingManager::rateAppInStore);
}

void VDAppRatingManager::userDeclinedToRateOnQueue() { setDate(&VDAppRatingStatus::declinedToRateDate); }

std::string VDAppRatingManager::writeReviewURL() {
  return "itms-apps://" + setting("VENDARO_STORE_HOST", "store.example.com") + "/app/id" +
         setting("VENDARO_STORE_APP_ID", "1000000001") + "?action=write-review";
}

void VDAppRatingManager::rateAppInStore() {
  platform::assertOnMainLoop();
  platform::Application::shared()->openURL(writeReviewURL());
}

bool VDAppRatingManager::isVersionUpdateable(uint64_t version) {
  auto ruleSet = rulesDAO_->getRuleSet();
  return (ruleSet ? ruleSet->version : 0) < version;
}

void VDAppRatingManager::checkRulesVersionAndUpdateWithVersionNumberWithCompletitionBlock(uint64_t version,
                                                                                          UpdateCompletion completion) {
  enqueue([version, completion = std::move(completion)](VDAppRatingManager& manager) {
    if (!manager.isVersionUpdateable(version)) {
      if (completion) platform::dispatchAsyncMain([completion] { completion(false, std::nullopt); });
      return;
    }
    manager.callAppRatingRuleSetServiceForVersionWithResponseBlock(
        static_cast<int64_t>(version), [completion](const auto& error, const auto& ruleSet) {
          enqueue([completion, error, ruleSet](VDAppRatingManager& manager) {
            if (!error && ruleSet) manager.rulesDAO_->updateRuleSet(ruleSet);
            if (completion) platform::dispatchAsyncMain([completion, error] { completion(true, error); });
          });
        });
  });
}

void VDAppRatingManager::callAppRatingRuleSetServiceForVersionWithResponseBlock(int64_t version,
                                                                                RuleSetResponse response) {
  platform::Weak<VDAppRatingManager> weak = self<VDAppRatingManager>();
  platform::dispatchAsyncMain([weak, version, response = std::move(response)] {
    auto manager = weak.lock();
    if (!manager) return;
    if (manager->ruleSetUpdateService_) manager->ruleSetUpdateService_->invalidate();
    auto service = std::make_shared<VDAppRatingRuleSetService>();
    manager->ruleSetUpdateService_ = service;
    auto finished = [weak](const platform::Ref<VDAppRatingRuleSetService>& service) {
      if (auto manager = weak.lock(); manager && manager->ruleSetUpdateService_ == service)
        manager->ruleSetUpdateService_ = nullptr;
    };
    (void)service->makeCallWithForVersionWithSuccessBlockFailBlock(
        version,
        [finished, response](const auto& service, const auto& ruleSet) {
          finished(service);
          response(std::nullopt, ruleSet);
        },
        [finished, response](const auto& service, const platform::Error& error) {
          finished(service);
          response(error, nullptr);
        });
  });
}
