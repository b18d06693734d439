#pragma once
// The version check: at every activation and every site change the app asks the marketplace whether its
// installed version is active, updatable (an optional update is offered) or inactive (an update is
// required). The same answer carries remote settings that are applied at once, in this order: the whole
// answer to the feature-flag proxy, the push-permission prompt timing ("notifications_config"), the rating
// rules version ("review_rules_version"), the first-party tracker switch ("keltodata_tracks_enabled"); then
// the alert ("status"), the support-contact switch ("cx_enabled", "cx_contact_types") and the per-site
// analytics settings ("analytics" / "settings").
//
// An optional update that the user declined in this version is offered again only when seven whole days
// have passed since the last decline; such an answer ends after the tracker switch (no alert, no support
// contact and no analytics settings). At most one alert of the manager is on screen.
//
// Everything runs on the main loop.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "UI/Alerts/AlertController.h"
#include "Vendaro/Services/CheckVersionService.h"

inline const std::string kUpdateCancelledKeyFormatSuffix = "-UPDATE-CANCELLED";
inline const std::string kUpdateCancelledDateKey = "UPDATE_CANCELLED_DATE";
// The setting that gives the page where the app is updated; the default is kDefaultAppStoreURL.
inline const std::string kAppStoreURLSetting = "VENDARO_APP_STORE_URL";
inline const std::string kDefaultAppStoreURL = "https://www.vendaro.com/app";

class CheckVersionManagerDelegate {
 public:
  virtual ~CheckVersionManagerDelegate() = default;
  virtual void errorOcurredWhileManagerCheckedVersion(const platform::Error& error) = 0;
};

class CheckVersionManager : public platform::Object, public CheckVersionServiceDelegate {
  VD_OBJECT(CheckVersionManager)

 public:
  using RulesVersionHandler = std::function<void(int64_t version)>;

  // The shared manager, made once; it observes the site change for the whole run.
  static platform::Ref<CheckVersionManager> sharedCheckInstance();

  CheckVersionManager() = default;
  ~CheckVersionManager() override;

  // Cancels the check in flight and starts a new one.
  void checkCurrentVersion();
  void countryDidChange(const platform::Notification& notification);

  // CheckVersionServiceDelegate
  void versionCheckedWithStatus(const platform::Ref<VDResponse>& response) override;
  void errorOcurredWhileCheckingVersion(const platform::Error& error) override;

  // The handling of one answer body (what versionCheckedWithStatus does with the parsed body; nothing when
  // the body is not JSON).
  void handleAnswer(const std::optional<platform::json::Value>& answer);

  // Decline bookkeeping and the update action.
  bool hasCancelledUpdateInThisVersion() const;
  bool isTimeToShowUpdateAgain() const;
  void processUpgradeCancellation();
  void updateButtonTapped();
  // The key of this version's decline flag ("<short version>-UPDATE-CANCELLED").
  static std::string updateCancelledKey();
  // The store page the update button opens (the setting, else the default).
  static std::string appStoreURL();

  bool cxEnabled() const { return cxEnabled_; }
  const platform::json::Array& cxContactTypes() const { return cxContactTypes_; }
  const platform::Ref<CheckVersionService>& versionService() const { return versionService_; }
  const platform::Ref<platform::AlertController>& currentAlert() const { return currentAlert_; }

  std::shared_ptr<CheckVersionManagerDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::weak_ptr<CheckVersionManagerDelegate>& delegate) { delegate_ = delegate; }

  // Where "review_rules_version" goes: the app-rating prompt's rules check, set by its owner at start-up.
  // Without a handler the number is logged and dropped.
  void setRulesVersionHandler(RulesVersionHandler handler) { rulesVersionHandler_ = std::move(handler); }

 private:
  void start();
  void showAlert(const std::string& message, bool withDecline);
  void applyAnalyticsSettings(const platform::json::Object& answer);

  std::weak_ptr<CheckVersionManagerDelegate> delegate_;
  bool cxEnabled_ = false;
  platform::json::Array cxContactTypes_;
  platform::Ref<CheckVersionService> versionService_;
  platform::Ref<platform::AlertController> currentAlert_;
  RulesVersionHandler rulesVersionHandler_;
};
