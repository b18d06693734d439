#include <gtest/gtest.h>

#include "Foundation/Json/Json.h"
#include "UI/Application/DeviceSettings.h"
#include "VDHome/Models/Sections/VDHomeItemMosaicModel.h"
#include "VDHome/Models/VDHomeModel.h"
#include "VDHome/Price/VDHomePriceService.h"
#include "VDHome/Views/Cells/VDHomeItemMosaicView.h"
#include "VDHome/Views/Sections/Managers/VDHomeItemMosaicSectionManager.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"

namespace {

platform::Ref<VDHomeItemModel> sized(double height) {
  auto item = std::make_shared<VDHomeItemModel>();
  item->cellSize = platform::Size{175, height};
  item->precalculatedCellFooterHeight = 42;  // measured before, as every item is
  return item;
}

struct Mosaic {
  platform::Ref<platform::CollectionView> collection =
      std::make_shared<platform::CollectionView>(platform::Rect(0, 0, 375, 667), std::make_shared<platform::FlowLayout>());
  platform::Ref<VDHomeItemMosaicSectionManager> manager = std::dynamic_pointer_cast<VDHomeItemMosaicSectionManager>(
      VDHomeBaseSectionManager::factoryWithSectionTypeAndCollectionView("item_mosaic", collection));
  platform::Ref<VDHomeSectionModel> section = std::make_shared<VDHomeSectionModel>();
  platform::Ref<VDHomeItemMosaicModel> model = std::make_shared<VDHomeItemMosaicModel>();

  explicit Mosaic(std::vector<platform::Ref<VDHomeItemModel>> items) {
    model->items = std::move(items);
    section->type = "item_mosaic";
    section->model = model;
  }
  void level() { manager->precalculatedItemsHeightForHomeSection(*section, *collection, true, nullptr); }
};

TEST(HomeItemMosaic, WidthsAndPictureSizesFollowTheColumn) {
  auto widths = VDHomeItemMosaicSectionManager::columnWidths(375);
  EXPECT_EQ(widths.available, 359);
  EXPECT_EQ(widths.column, 175);
  EXPECT_EQ(widths.label, 159);

  VDHomeItemMosaicView cell;
  struct Case {
    double width, height, expected;
  };
  for (const auto& c : {Case{300, 300, 175}, Case{100, 1000, 800.4}, Case{1000, 100, 87.5}}) {
    VDHomeItemModel item;
    item.pictureWidth = c.width;
    item.pictureHeight = c.height;
    EXPECT_NEAR(cell.calculateImageTargetSizeForItemWithFixedWidth(item, 175).height, c.expected, 0.01) << c.height;
  }
  VDHomeItemModel noWidth;  // no aspect ratio: a finite height all the same
  noWidth.pictureHeight = 50;
  EXPECT_TRUE(std::isfinite(cell.calculateImageTargetSizeForItemWithFixedWidth(noWidth, 175).height));
}

TEST(HomeItemMosaic, LevellingShortensRemovesOrStretchesTheLastItem) {
  {  // 50 points apart, the taller column ends with 400: shortened to 350
    Mosaic mosaic({sized(400), sized(350)});
    mosaic.level();
    EXPECT_EQ(mosaic.model->items[0]->precalculatedCellHeight, 350);
    EXPECT_EQ(mosaic.model->items[0]->cellSize.height, 350);
  }
  {  // 40 apart, shortening would go below 180: removed
    Mosaic mosaic({sized(200), sized(160)});
    mosaic.level();
    ASSERT_EQ(mosaic.model->items.size(), 1u);
    EXPECT_EQ(mosaic.model->items[0]->cellSize.height, 160);
  }
  {  // 20 apart: the shorter column's last item grows by 20
    Mosaic mosaic({sized(190), sized(170)});
    mosaic.level();
    EXPECT_EQ(mosaic.model->items[1]->precalculatedCellHeight, 190);
  }
  {  // one item alone is removed
    Mosaic mosaic({sized(170)});
    mosaic.level();
    EXPECT_TRUE(mosaic.model->items.empty());
  }
}

TEST(HomeItemMosaic, TheCellShowsPricesByTheFirstMatchingCase) {
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  auto parse = [](const char* text) { return std::make_shared<VDHomeItemModel>(platform::json::parse(text).value()); };
  struct Case {
    const char* json;
    bool mode;
    std::string price;
    std::string installments;
    bool interestFreeShown;
  };
  const Case cases[] = {
      {R"({"price": {"amount": 1500, "currency_id": "ARS"}})", false, "$ 1.500", "", false},
      {R"({"show_price_and_installments": true, "price": {"amount": 1500, "currency_id": "ARS"},
           "installments": {"quantity": 12, "amount": 125, "currency_id": "ARS"}})",
       true, "$ 1.500", "12x $ 125", false},
      {R"({"interest_free": true, "interest_free_text": "Sin interés", "price": {"amount": 1500, "currency_id": "ARS"},
           "installments": {"quantity": 12, "amount": 125, "currency_id": "ARS"}})",
       false, "12x $ 125", "", true},
      {R"({"price": {"to_be_agree_text": "A convenir"}})", false, "A convenir", "", false},
      {R"({"installments": {"quantity": 3, "amount": 10, "currency_id": "ARS"}})", false, "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto cell = std::make_shared<VDHomeItemMosaicView>();
    auto section = std::make_shared<VDHomeSectionModel>();
    auto mosaic = std::make_shared<VDHomeItemMosaicModel>();
    mosaic->items = {parse(c.json)};
    section->model = mosaic;
    cell->updateWithSectionAtItemIndexPath(*section, 0);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->showPriceAndInstallments(), c.mode);
    std::string shown = cell->priceLabel()->hasAttributedText() ? platform::plainText(cell->priceLabel()->attributedText())
                                                                  : cell->priceLabel()->text();
    EXPECT_EQ(shown, c.price);
    EXPECT_EQ(cell->installmentsLabel()->text(), c.installments);
    EXPECT_EQ(!cell->interestFreeLabel()->isHidden(), c.interestFreeShown);
  }
}

TEST(HomePrice, DecimalsAreRaisedAndTheSeparatorIsLookedForInTheNumberOnly) {
  platform::NumberFormatter formatter(platform::NumberStyle::Decimal, "en_US");
  formatter.setCurrencySymbol("S/.");
  formatter.setDecimalSeparator(".");
  formatter.setMinimumFractionDigits(2);
  formatter.setMaximumFractionDigits(2);
  auto text = VDHomePriceService::amountWithFormatter(*platform::Decimal::fromString("10.99"), formatter, 20, "System",
                                                     true);
  ASSERT_EQ(text.size(), 2u);
  EXPECT_EQ(text[0].text, "S/. 10");  // the symbol keeps its dot
  EXPECT_EQ(text[1].text, "99");
  EXPECT_DOUBLE_EQ(text[1].font->size, 12);
  EXPECT_GT(text[1].baselineOffset, 0);
  EXPECT_TRUE(text[0].strikethrough && text[1].strikethrough);

  formatter.setMinimumFractionDigits(0);
  formatter.setMaximumFractionDigits(0);
  auto plain = VDHomePriceService::amountWithFormatter(platform::Decimal(5), formatter, 20, "System", false);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].text, "S/. 5");
  EXPECT_FALSE(plain[0].font);
}

}  // namespace
