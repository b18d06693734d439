// Money texts of the cart: one formatter per site, symbol and decimals choice; decimals raised and smaller.
#include <gtest/gtest.h>

#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDCart/Services/VDCartPriceService.h"

namespace {

TEST(CartPriceService, KeepsOneFormatterPerSiteSymbolAndDecimals) {
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  auto prices = VDCartPriceService::sharedServiceInstance();
  EXPECT_EQ(prices->priceFormatterWithSymbolAndShowDecimal(std::nullopt, true), nullptr);
  auto withDecimals = prices->priceFormatterWithSymbolAndShowDecimal("$", true);
  ASSERT_NE(withDecimals, nullptr);
  EXPECT_EQ(prices->priceFormatterWithSymbolAndShowDecimal("$", true), withDecimals);
  EXPECT_NE(prices->priceFormatterWithSymbolAndShowDecimal("$", false), withDecimals);
  EXPECT_EQ(VDCartPriceService::formatterCacheKeyWithSymbolWithSite(true, "$", "VDA"), "VDA$WITH_DECIMALS");
  EXPECT_EQ(VDCartPriceService::formatterCacheKeyWithSymbolWithSite(false, "$", "VDA"), "VDA$");
}

TEST(CartPriceService, RaisesTheDecimalsWithoutTheirSeparator) {
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");  // "," for decimals, "." for thousands
  auto prices = VDCartPriceService::sharedServiceInstance();
  auto decimals = prices->priceFormatterWithSymbolAndShowDecimal("$", true);
  auto whole = prices->priceFormatterWithSymbolAndShowDecimal("$", false);

  auto text = VDCartPriceService::amountWithFormatterFontSizeAndFontNameAndStrikethrough(1234.5, *decimals, 20,
                                                                                         "System", false);
  ASSERT_EQ(text.size(), 2u);
  EXPECT_EQ(text[0].text, "$ 1.234");
  EXPECT_FALSE(text[0].font);
  EXPECT_EQ(text[1].text, "50");
  ASSERT_TRUE(text[1].font);
  EXPECT_DOUBLE_EQ(text[1].font->size, 12);
  EXPECT_DOUBLE_EQ(text[1].baselineOffset, 6);

  auto zero = VDCartPriceService::amountWithFormatterFontSizeAndFontNameAndStrikethrough(std::nullopt, *decimals, 20,
                                                                                         "System", true);
  EXPECT_EQ(platform::plainText(zero), "$ 000");
  for (const auto& run : zero) EXPECT_TRUE(run.strikethrough);

  auto plain =
      VDCartPriceService::amountWithFormatterFontSizeAndFontNameAndStrikethrough(1234, *whole, 20, "System", false);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].text, "$ 1.234");
  EXPECT_FALSE(plain[0].strikethrough);
}

}  // namespace
