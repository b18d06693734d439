#pragma once
// What differs by country in the checkout: whether the buyer's position may be used to find a destination,
// and where a map starts when nothing better is known. One behaviour class per site (see the table in the
// .cpp); sites outside it have none, which callers treat as no geolocation and no default location.
//
//   auto behaviour = VDCheckoutCommonSiteBehaviour::siteBehaviour();   // the site set now, a new object
//   if (behaviour && behaviour->hasGeolocation()) ...;
//
// Main loop (reads the core user defaults).

#include <memory>
#include <optional>
#include <string>

#include "Device/Location/Location.h"

class VDCheckoutCommonSiteBehaviourProtocol {
 public:
  virtual ~VDCheckoutCommonSiteBehaviourProtocol() = default;
  virtual bool hasGeolocation() const = 0;
  virtual platform::Location defaultGeolocation() const = 0;
  virtual std::string defaultGeolocationLabel() const = 0;
};

class VDCheckoutCommonSiteBehaviour {
 public:
  // A new behaviour of the current site (VDCoreUserDefaults siteId), or nullptr for a site without one.
  static std::unique_ptr<VDCheckoutCommonSiteBehaviourProtocol> siteBehaviour();
  // The behaviour of `siteId`, or nullptr.
  static std::unique_ptr<VDCheckoutCommonSiteBehaviourProtocol> siteBehaviourForSiteId(const std::string& siteId);
};

// Tags every later issue report with the running checkout flow type (tab "user", key "checkout_flow_type");
// an absent name leaves the previous value.
void vdcho_setCheckoutFlowType(const std::optional<std::string>& flowType);
void vdcho_setCheckoutFlowTypePurchase();
void vdcho_setCheckoutFlowTypeReservation();
void vdcho_setCheckoutFlowTypeSubscription();
