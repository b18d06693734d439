#pragma once
// What the app gives the push framework once (VDNotificationManager::configure): the payload class for each
// notification type, the action class for each action type, the default payload class, a delegate that asks
// for permission and may veto the display of a push, and a datasource with the device facts for the token
// registration. Classes are kept by their registered class names (platform::Class).

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"

class VDNotificationPayload;

class VDNotificationManagerDelegate {
 public:
  virtual ~VDNotificationManagerDelegate() = default;
  // Ask the system for notification permission (types and categories with their actions).
  virtual void registerNotifications() = 0;
  // Whether a push that arrives while the app is in front may be shown now; nothing when not implemented.
  virtual std::optional<bool> shouldShowAlert() { return std::nullopt; }
  // The same for one push, asked first; nothing when not implemented.
  virtual std::optional<bool> shouldShowAlert(const platform::Ref<VDNotificationPayload>& payload) {
    return std::nullopt;
  }
};

// Each answer fills one field of the device registration; an optional question left unanswered (nothing)
// leaves its field out.
class VDNotificationManagerDatasource {
 public:
  virtual ~VDNotificationManagerDatasource() = default;
  virtual std::optional<std::string> getPlatform() = 0;                            // "platform"
  virtual std::optional<std::string> getAppVersion() = 0;                          // "app_version"
  virtual std::optional<std::string> getSiteId() { return std::nullopt; }          // "site_id"
  virtual std::optional<std::string> getOsVersion() { return std::nullopt; }       // "os_version"
  virtual std::optional<std::string> getLanguage() { return std::nullopt; }        // "lang"
  virtual std::optional<std::string> getTimezoneOffset() { return std::nullopt; }  // "utc_offset"
};

// The device facts of the platform: hardware platform, app version, system version and UTC offset.
class VDNotificationManagerDefaultDatasource : public VDNotificationManagerDatasource {
 public:
  // The hardware platform string with ";", "/", "(" and ")" replaced by "#"; "unknown" when empty.
  std::optional<std::string> getPlatform() override;
  // "CFBundleShortVersionString" of the main bundle.
  std::optional<std::string> getAppVersion() override;
  // "major.minor.patch" of the system version ("16.4" gives "16.4.0").
  std::optional<std::string> getOsVersion() override;
  // The local offset from UTC now, "+HHMM" / "-HHMM" (the zone of TZ when it names one, else UTC).
  std::optional<std::string> getTimezoneOffset() override;
};

class VDNotificationManagerConfiguration : public platform::Object {
  VD_OBJECT(VDNotificationManagerConfiguration)

 public:
  VDNotificationManagerConfiguration();

  const std::optional<std::string>& defaultNotification() const { return defaultNotification_; }
  void registerDefaultNotificationWithClass(std::optional<std::string> className) {
    defaultNotification_ = std::move(className);
  }
  // Stores the class name under the type (a later registration replaces the earlier one). An empty type is
  // a programming error: reported, nothing stored.
  void registerNotificationForTypeWithClass(const std::string& type, const std::string& className);
  void registerNotificationActionForTypeWithClass(const std::string& type, const std::string& className);
  std::map<std::string, std::string> getNotificationsByType() const { return notificationByType_; }
  std::map<std::string, std::string> getNotificationsActionsByType() const { return notificationActionByType_; }

  std::shared_ptr<VDNotificationManagerDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VDNotificationManagerDelegate> delegate) { delegate_ = std::move(delegate); }
  // The datasource set, else the default one.
  std::shared_ptr<VDNotificationManagerDatasource> datasource() const;
  void setDatasource(std::weak_ptr<VDNotificationManagerDatasource> datasource) {
    datasource_ = std::move(datasource);
    datasourceSet_ = true;
  }
  const std::shared_ptr<VDNotificationManagerDatasource>& defaultDatasource() const { return defaultDatasource_; }

 private:
  std::optional<std::string> defaultNotification_;
  std::weak_ptr<VDNotificationManagerDelegate> delegate_;
  std::weak_ptr<VDNotificationManagerDatasource> datasource_;
  bool datasourceSet_ = false;
  std::map<std::string, std::string> notificationByType_;
  std::map<std::string, std::string> notificationActionByType_;
  std::shared_ptr<VDNotificationManagerDatasource> defaultDatasource_;
};
