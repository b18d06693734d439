#include "VDCheckout/Common/SiteConfiguration/VDCheckoutCommonSiteBehaviour.h"

#include <map>

#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"

namespace {

struct SiteRow {
  bool hasGeolocation;
  double latitude;
  double longitude;
  const char* label;
};

// A site's fixed answers.
class SiteBehaviour : public VDCheckoutCommonSiteBehaviourProtocol {
 public:
  explicit SiteBehaviour(const SiteRow& row) : row_(row) {}
  bool hasGeolocation() const override { return row_.hasGeolocation; }
  platform::Location defaultGeolocation() const override {
    platform::Location location;
    location.coordinate = {row_.latitude, row_.longitude};
    return location;
  }
  std::string defaultGeolocationLabel() const override { return row_.label; }

 private:
  SiteRow row_;
};

const std::map<std::string, SiteRow>& siteTable() {
  static const std::map<std::string, SiteRow> table = {
      {"VDA", {true, -34.609604, -58.3894442, "Buenos Aires"}},
      {"VDB", {true, -15.793889, -47.882778, "Brasília"}},
      {"VDC", {true, -33.45, -70.666667, "Santiago"}},
      {"VDM", {true, 19.419444, -99.145556, "Ciudad de México"}},
      {"VDU", {true, -34.9066168, -56.1933866, "Montevideo"}},
      {"VCO", {true, 4.5954915, -74.0794816, "Bogotá"}},
      {"VPE", {false, -12.084936, -76.9853958, "Lima"}},
      {"VDV", {false, 10.4686988, -67.0304532, "Caracas"}},
  };
  return table;
}

}  // namespace

std::unique_ptr<VDCheckoutCommonSiteBehaviourProtocol> VDCheckoutCommonSiteBehaviour::siteBehaviour() {
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId();
  return siteId ? siteBehaviourForSiteId(*siteId) : nullptr;
}

std::unique_ptr<VDCheckoutCommonSiteBehaviourProtocol> VDCheckoutCommonSiteBehaviour::siteBehaviourForSiteId(
    const std::string& siteId) {
  auto row = siteTable().find(siteId);
  if (row == siteTable().end()) return nullptr;
  return std::make_unique<SiteBehaviour>(row->second);
}

void vdcho_setCheckoutFlowType(const std::optional<std::string>& flowType) {
  if (flowType) VDIssueTracker::addAlwaysTabWithKeyAndValue("user", "checkout_flow_type", flowType);
}
void vdcho_setCheckoutFlowTypePurchase() { vdcho_setCheckoutFlowType("purchase"); }
void vdcho_setCheckoutFlowTypeReservation() { vdcho_setCheckoutFlowType("reservation"); }
void vdcho_setCheckoutFlowTypeSubscription() { vdcho_setCheckoutFlowType("subscription"); }
