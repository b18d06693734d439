#include <gtest/gtest.h>

#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDCheckout/Common/SiteConfiguration/VDCheckoutCommonSiteBehaviour.h"
#include "VDCheckout/Common/Utils/VDCheckoutLocalized.h"
#include "VDCommons/Extensions/VDBundleExtensions.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"

namespace {

TEST(CheckoutSiteBehaviour, FollowsTheSiteSetAtEachCall) {
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDC");
  auto chile = VDCheckoutCommonSiteBehaviour::siteBehaviour();
  ASSERT_NE(chile, nullptr);
  EXPECT_TRUE(chile->hasGeolocation());
  EXPECT_DOUBLE_EQ(chile->defaultGeolocation().coordinate.latitude, -33.45);
  EXPECT_DOUBLE_EQ(chile->defaultGeolocation().coordinate.longitude, -70.666667);
  EXPECT_EQ(chile->defaultGeolocationLabel(), "Santiago");

  for (const char* site : {"VPE", "VDV"}) {
    VDCoreUserDefaults::coreUserDefaults()->setSiteId(site);
    auto behaviour = VDCheckoutCommonSiteBehaviour::siteBehaviour();
    ASSERT_NE(behaviour, nullptr) << site;
    EXPECT_FALSE(behaviour->hasGeolocation()) << site;
  }
  EXPECT_EQ(VDCheckoutCommonSiteBehaviour::siteBehaviourForSiteId("VCR"), nullptr);
  EXPECT_EQ(VDCheckoutCommonSiteBehaviour::siteBehaviourForSiteId("vda"), nullptr);
  EXPECT_EQ(VDCheckoutCommonSiteBehaviour::siteBehaviourForSiteId("VDB")->defaultGeolocationLabel(), "Brasília");
}

TEST(CheckoutSiteBehaviour, FlowTypeTagsLaterReportsAndNothingKeepsThePreviousOne) {
  vdcho_setCheckoutFlowTypeReservation();
  vdcho_setCheckoutFlowType(std::nullopt);
  EXPECT_EQ(VDIssueTracker::alwaysTabs()["user"]["checkout_flow_type"], "reservation");
  vdcho_setCheckoutFlowTypeSubscription();
  EXPECT_EQ(VDIssueTracker::alwaysTabs()["user"]["checkout_flow_type"], "subscription");
}

TEST(CheckoutTexts, EachTableAnswersItsOwnKeysInTheChosenLanguage) {
  vd_setLanguage("pt-BR");
  EXPECT_EQ(VDCheckoutCommonLocalized::localizedString("CHECKOUT_COMMON_ANIMATION_LOADING_BUY_TEXT"),
            "Estamos processando a sua compra");
  EXPECT_EQ(VDCheckoutLocalized::localizedString("CHECKOUT_RESERVATION_ANIMATION_LOADING_BUY_TEXT"),
            "Estamos processando a sua reserva");
  // A key of the other table, or of none, comes back as the key.
  EXPECT_EQ(VDCheckoutLocalized::localizedString("CHECKOUT_COMMON_ANIMATION_LOADING_BUY_TEXT"),
            "CHECKOUT_COMMON_ANIMATION_LOADING_BUY_TEXT");
  vd_setLanguage("es-AR");
  EXPECT_EQ(VDCheckoutLocalized::localizedString("CHECKOUT_CONTRACT_ANIMATION_LOADING_BUY_TEXT"),
            "Estamos procesando tu contratación");
}

}  // namespace
