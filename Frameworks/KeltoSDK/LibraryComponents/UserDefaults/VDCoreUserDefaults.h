#pragma once
// The user's core choices, kept in the standard user defaults under fixed keys that only this class
// touches: the selected site, the adult-content switch, the shipping destination and the bookkeeping of
// permission requests. Also the data source of the site-language service.
//
// Setting a site posts, on the default notification centre with no sender, "CountrySelected" the first
// time (no site before) and "CountryChanged" every later time (also for the same site again), after the
// value is stored, so observers read the new site.
//
// Invalid arguments (a site id outside the 21, a missing destination, request type or date) are refused:
// a failed assertion is logged (never fatal), nothing is stored and nothing is posted.
//
// Values reach the store at once in memory; the store writes its file on its own background queue, so no
// setter waits for the disk. synchronize() writes now and waits (never call it on the main loop).
//
// The site id may be read from any thread (the request headers read it on the networking thread); the
// rest is made for the main loop.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"
#include "KeltoSDK/LibraryComponents/SiteInternationalization/VDSiteInternationalizationDatasource.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/Shipping/VDShippingDestination.h"

inline const std::string VDSDKCountrySelectedNotification = "CountrySelected";
inline const std::string VDSDKCountryChangedNotification = "CountryChanged";

inline const std::string kVDCoreUserDefaultsSiteIdKey = "iVendaroUserCountryId";
inline const std::string kVDCoreUserDefaultsAdultContentKey = "iVendaroUserSwitchAdultContent";
inline const std::string kVDCoreUserDefaultsShippingDestinationKey = "USER_DEFAULT_DESTIONATION";
inline const std::string kVDCoreUserDefaultsRequestPermissionDatesKey = "VDRequestForPermission";
inline const std::string kVDCoreUserDefaultsRequestPermissionRetriesKey = "VDRetriesRequestForPermission";
inline const std::string kVDCoreUserDefaultsAskedOSNotificationsKey = "VDAskedOSPermissionForNotifications";
inline const std::string kVDCoreUserDefaultsAskedOSLocationKey = "VDAskedOSPermissionForLocation";
inline const std::string kVDCoreUserDefaultsDisplayedLocationModalKey = "VDDisplayedLocationPermissionModalPreference";

class VDCoreUserDefaults : public platform::Object, public VDSiteInternationalizationDatasource {
  VD_OBJECT(VDCoreUserDefaults)

 public:
  static platform::Ref<VDCoreUserDefaults> coreUserDefaults();

  // Fills the valid site ids and loads the stored site.
  VDCoreUserDefaults();

  // "VDA", "VDB", "VCO", ... in their fixed order.
  const std::vector<std::string>& validSiteIds() const { return validSiteIds_; }
  // The same list without a store (the program checks its options before anything starts).
  static const std::vector<std::string>& knownSiteIds();
  std::optional<std::string> configuredSiteId() const;

  // The selected site; reloaded from the store while none is known in memory.
  std::optional<std::string> siteId();
  // Exact, case-sensitive membership in validSiteIds.
  bool isValidSiteId(const std::optional<std::string>& siteId) const;
  void setSiteId(const std::optional<std::string>& siteId);
  std::optional<std::string> siteIdForSiteInternationalization() override { return siteId(); }

  // Stored as "Y" / "N"; nothing stored or "N" is false, any other string true.
  bool adultContentEnabled() const;
  void setAdultContentEnabled(bool enabled);

  // Nothing when none is stored or the stored archive no longer reads.
  platform::Ref<VDShippingDestination> shippingDestination() const;
  void setShippingDestination(const platform::Ref<VDShippingDestination>& destination);
  void removeShippingDestination();

  // Per request type: the date of the last request for the push permission and the number of retries.
  std::optional<platform::Date> lastDateRequestedPermissionForNotifications(
      const std::optional<std::string>& requestType) const;
  void setLastDateRequestedPermissionForNotificationsForType(const std::optional<platform::Date>& date,
                                                             const std::optional<std::string>& requestType);
  void removeLastDateRequestedPermissionForNotifications(const std::optional<std::string>& requestType);
  uint64_t retriesRequestPermissionForNotifications(const std::optional<std::string>& requestType) const;
  void setRetriesRequestPermissionForNotificationsForType(uint64_t retries,
                                                          const std::optional<std::string>& requestType);
  void removeRetriesRequestPermissionForNotifications(const std::optional<std::string>& requestType);

  bool hasAskedOSPermissionForNotifications() const;
  void setAskedOSPermissionForNotifications(bool asked);
  void removeAskedOSPermissionForNotifications();
  bool hasAskedOSPermissionForLocation() const;
  void setAskedOSPermissionForLocation(bool asked);
  void removeAskedOSPermissionForLocation();
  bool hasDisplayedLocationPermissionModalOnCalculator() const;
  void setDisplayedLocationPermissionModalOnCalculator(bool displayed);
  void removeDisplayedLocationPermissionModalOnCalculatorPreference();

  // Writes the standard user defaults now and waits for the file.
  void synchronize();

 private:
  std::optional<std::string> storedSiteId() const;

  const std::vector<std::string> validSiteIds_;
  mutable std::mutex siteMutex_;
  std::optional<std::string> configuredSiteId_;
};
