#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "VDCheckout/Common/Keltodata/VDCheckoutCommonKeltodataUtils.h"
#include "VDCheckout/Common/Utils/VDCheckoutBundle.h"
#include "VDCheckout/Common/Workflow/VDCheckoutCommonWorkflowManager.h"

namespace {

TEST(CheckoutKeltodataUtils, LooksTheWholeKeyUpInTheFlowsTable) {
  EXPECT_EQ(VDCheckoutCommonKeltodataUtils::getTrackPathForKey("cho_review"), "/checkout/review/");
  EXPECT_EQ(VDCheckoutCommonKeltodataUtils::getTrackPathForKey("cart_review"), "/cart/checkout/review/");
  EXPECT_EQ(VDCheckoutCommonKeltodataUtils::getTrackPathForKey("cho_shipping_input_zip_code"),
            "/checkout/shipping/input_zip_code/");
  for (const char* missing : {"cho_nothing", "cart_cho_review", "vip_review", "cho", ""}) {
    EXPECT_FALSE(VDCheckoutCommonKeltodataUtils::getTrackPathForKey(std::string(missing))) << missing;
  }
  EXPECT_FALSE(VDCheckoutCommonKeltodataUtils::getTrackPathForKey(std::nullopt));
}

TEST(CheckoutBundle, HoldsTheStatusImages) {
  for (const char* name : {"congrat_icon_ok", "congrat_icon_ok_points", "congrat_icon_call_for_auth",
                           "congrat_icon_error", "cho_disclaimers_exclamation"}) {
    EXPECT_TRUE(VDCheckoutBundle::imageNamed(name)) << name;
  }
  EXPECT_FALSE(VDCheckoutBundle::imageNamed("missing"));
}

TEST(CheckoutWorkflowManagerBase, HooksAnswerNothingAndTheNameMustBeOverridden) {
  VDCheckoutCommonWorkflowManager manager;
  EXPECT_EQ(manager.navigationController(), nullptr);
  EXPECT_EQ(manager.keltodataStatus(), nullptr);
  EXPECT_FALSE(manager.customDimensions());
  EXPECT_EQ(manager.workflowName(), "");
  EXPECT_EQ(platform::failedAssertions(), (std::vector<std::string>{"You must override workflowName in a subclass"}));
}

}  // namespace
