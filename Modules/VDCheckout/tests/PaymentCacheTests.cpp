#include <gtest/gtest.h>

#include "VDCheckout/Common/Workflow/Payment/VDCheckoutCommonPaymentCache.h"

namespace {

using Tokens = std::vector<std::string>;

TEST(CheckoutPaymentCache, TokensMoveBetweenValidAndInvalidAndMissingCardsChangeNothing) {
  VDCheckoutCommonPaymentCache cache;
  EXPECT_TRUE(cache.authenticationCodeCheckoutOptionValid());
  EXPECT_FALSE(cache.authenticationCodeValid());

  cache.saveCardTokensForCardIdCardTokensToStoreSecurityCode(42, {"t1", "t2"}, "123");
  cache.invalidateCardTokensForCardId(42);
  EXPECT_EQ(cache.validCardTokensForCardId(42), std::nullopt);
  EXPECT_EQ(cache.cardTokensForCardId(42), (Tokens{"t1", "t2"}));
  EXPECT_EQ(cache.cardSecurityCodeForCardId(42), "123");
  cache.setAsValidCardTokensForCardId(42);
  EXPECT_EQ(cache.validCardTokensForCardId(42), (Tokens{"t1", "t2"}));

  cache.updateSecurityCodeForCardIdSecurityCode(-7, "999");
  cache.setAsValidCardTokensForCardId(-7);
  EXPECT_EQ(cache.cardTokensCacheList().count(-7), 0u);
  EXPECT_FALSE(cache.isCardTokenValidForCardId(-7));
  EXPECT_EQ(cache.cardSecurityCodeForCardId(-7), std::nullopt);
}

TEST(CheckoutPaymentCache, ACopySharesEntriesButStartsWithoutBinHelpers) {
  auto source = std::make_shared<VDCheckoutCommonPaymentCache>();
  source->saveCardTokensForCardIdCardTokensToStoreSecurityCode(1, {"t"}, "456");
  source->binHelpers().push_back(std::make_shared<VDCheckoutCommonBinHelper>());
  source->binHelpers().push_back(std::make_shared<VDCheckoutCommonBinHelper>());
  source->addedNewCardsList().push_back(std::make_shared<VDCheckoutCommonPaymentOption>());
  source->setAuthenticationCodeCheckoutOptionValid(false);
  source->setAuthenticationCode("auth");

  auto copy = source->copy();
  EXPECT_TRUE(copy->binHelpers().empty());
  EXPECT_TRUE(copy->authenticationCodeCheckoutOptionValid());
  EXPECT_EQ(copy->authenticationCode(), "auth");
  ASSERT_EQ(copy->addedNewCardsList().size(), 1u);
  EXPECT_EQ(copy->addedNewCardsList()[0], source->addedNewCardsList()[0]);
  copy->invalidateCardTokensForCardId(1);
  EXPECT_FALSE(source->isCardTokenValidForCardId(1));
}

TEST(CheckoutPaymentCache, SecurityCodesStayOutOfDescriptionsAndAreWiped) {
  VDCheckoutCommonPaymentCache cache;
  cache.saveCardTokensForCardIdCardTokensToStoreSecurityCode(5, {"tok-secret"}, "7391");
  cache.setAuthenticationCode("auth-7391");
  EXPECT_EQ(cache.description().find("7391"), std::string::npos);
  EXPECT_EQ(cache.cardTokensCacheList().at(5)->description().find("7391"), std::string::npos);
  EXPECT_EQ(cache.cardTokensCacheList().at(5)->description().find("tok-secret"), std::string::npos);

  cache.wipeSecurityCodes();
  EXPECT_EQ(cache.cardSecurityCodeForCardId(5), std::nullopt);
  EXPECT_EQ(cache.validCardTokensForCardId(5), (Tokens{"tok-secret"}));
}

}  // namespace
