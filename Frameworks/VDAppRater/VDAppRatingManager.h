#pragma once
// The rating framework's one entry point. The app reports named events, asks for the prompt, hands over the
// rules version that the version check learnt, and saves the prompt status on going to the background:
//
//   VDAppRatingManager::addTrack("SYI_POSTED_OK");                           // a listing was posted
//   VDAppRatingManager::showPromptInViewController(homeScreen);              // each time home appears
//   VDAppRatingManager::checkRulesVersionAndUpdateWithVersionNumberWithCompletitionBlock(7, {});
//   VDAppRatingManager::synchronize();                                       // entering the background
//
// Threads: the class operations return at once; the state work runs on one serial queue
// (getSerialQueue(), "<app prefix>.app-rating-manager") on the shared manager and its stores. The decision
// callback of canShowPromptWithResponseBlock runs on that queue (at once on the caller's thread with NO while
// the framework's own prompt is up). Showing, the own prompt, opening the store and the version check's
// completion run on the main loop; nothing on the main loop waits for the queue.
//
// Showing (showPromptInViewController): when the rules allow it (VDAppRatingRuleSet) and the screen's view is
// loaded and in a window: the store's review request when the phone has one (then the reminder period starts,
// as after "later"), else the framework's own prompt (VDAppRatingAlertView): accept → rated date and the store's
// write-review page; later or closed → reminder date. Otherwise nothing shows and nothing is recorded.
//
// Rules (checkRulesVersion...): only a version above the stored rule set's makes a request
// (VDAppRatingRuleSetService); a rule set that arrives is stored and applies to the next decision. The
// completion (main loop) gets NO without a request, else YES and the request's error, if any.
//
// Settings: the store's host and the app's store id of the write-review address come from VENDARO_STORE_HOST
// and VENDARO_STORE_APP_ID (defaults "store.example.com" and "1000000001").

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Foundation/Errors/Error.h"
#include "Foundation/Threads/DispatchQueue.h"
#include "Foundation/Time/Clock.h"
#include "UI/Screens/ViewController.h"
#include "VDAppRater/dao/rules/VDAppRatingRulesDAOProtocol.h"
#include "VDAppRater/dao/status/VDAppRatingStatusDAOProtocol.h"
#include "VDAppRater/services/VDAppRatingRuleSetService.h"

inline const std::string kVDAppRatingCrashedEvent = "CRASHED";

class VDAppRatingManager : public platform::Object {
  VD_OBJECT(VDAppRatingManager)

 public:
  using ResponseBlock = std::function<void(bool canShow)>;
  using UpdateCompletion = std::function<void(bool asked, const std::optional<platform::Error>& error)>;
  using RuleSetResponse = std::function<void(const std::optional<platform::Error>& error,
                                             const platform::Ref<VDAppRatingRuleSet>& ruleSet)>;

  // ---- Class operations (what the app calls) ----
  static platform::Ref<VDAppRatingManager> sharedInstance();
  static platform::Ref<platform::DispatchQueue> getSerialQueue();
  static void initialSetup();
  static void addTrack(const std::string& identifier);
  static void addTrackWithDate(const std::string& identifier, const std::optional<platform::Date>& date);
  static void synchronize();
  static void deletePersistentStore();
  static void canShowPromptWithResponseBlock(ResponseBlock block);
  static void showPromptInViewController(const platform::Ref<platform::ViewController>& screen);
  static void showLegacyPrompt();
  static void applicationDidCrash();
  static void userAskedToRateLater();
  static void userAcceptedToRate();
  static void userDeclinedToRate();
  static void resetAppRatingStatus();
  static void checkRulesVersionAndUpdateWithVersionNumberWithCompletitionBlock(uint64_t version,
                                                                               UpdateCompletion completion);
  static void deleteRulesFromDocuments();
  static void setDryRun(bool dryRun);
  // Whether the framework's own prompt is on screen (main loop).
  static bool isPromptAlertViewInQueue();
  // "itms-apps://<store host>/app/id<store id>?action=write-review"
  static std::string writeReviewURL();

  // ---- The shared manager's work, on the serial queue ----
  VDAppRatingManager();
  ~VDAppRatingManager() override;

  void addTrackWithDateOnQueue(const std::string& identifier, const std::optional<platform::Date>& date);
  // Purges the tracks older than the rule set's event_max_days, then asks the rule set.
  bool canShowPromptOnQueue();
  void userAskedToRateLaterOnQueue();
  void userAcceptedToRateOnQueue();
  void userDeclinedToRateOnQueue();
  bool isVersionUpdateable(uint64_t version);
  // Starts the request on the main loop; `response` runs on the main loop.
  void callAppRatingRuleSetServiceForVersionWithResponseBlock(int64_t version, RuleSetResponse response);
  // Opens the store's write-review page (main loop).
  static void rateAppInStore();

  const platform::Ref<VDAppRatingStatusDAOProtocol>& statusDAO() const { return statusDAO_; }
  void setStatusDAO(platform::Ref<VDAppRatingStatusDAOProtocol> dao) { statusDAO_ = std::move(dao); }
  const platform::Ref<VDAppRatingRulesDAOProtocol>& rulesDAO() const { return rulesDAO_; }
  void setRulesDAO(platform::Ref<VDAppRatingRulesDAOProtocol> dao) { rulesDAO_ = std::move(dao); }
  const platform::Ref<VDAppRatingRuleSetService>& ruleSetUpdateService() const { return ruleSetUpdateService_; }
  bool dryRun() const { return dryRun_; }

 private:
  // Runs `work` on the queue with the shared manager.
  static void enqueue(std::function<void(VDAppRatingManager&)> work);
  void setDate(std::optional<platform::Date> VDAppRatingStatus::*field);

  platform::Ref<VDAppRatingStatusDAOProtocol> statusDAO_;
  platform::Ref<VDAppRatingRulesDAOProtocol> rulesDAO_;
  platform::Ref<VDAppRatingRuleSetService> ruleSetUpdateService_;  // main loop only
  bool dryRun_ = false;
};
