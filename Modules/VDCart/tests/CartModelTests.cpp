// The cart records parsed from the server's cart object: what is always created, what only when present, and
// the derived values the screens read.
#include <gtest/gtest.h>

#include "Foundation/Json/Json.h"
#include "VDCart/Models/VDCartModels.h"

namespace {

using platform::Ref;

Ref<VDCartModel> cart(const std::string& json) {
  auto parsed = platform::json::parse(json);
  EXPECT_TRUE(parsed) << json;
  return VDCartModel::modelWithDictionary(parsed.value().as_object());
}

Ref<VDCartItemModel> item(const std::string& json) {
  auto parsed = platform::json::parse(json);
  return std::make_shared<VDCartItemModel>(&parsed.value().as_object());
}

TEST(CartModel, AnEmptyCartHasBothListsAndAnEmptyTrackingRecord) {
  auto empty = cart("{}");
  ASSERT_NE(empty->activeItems, nullptr);
  ASSERT_NE(empty->savedItems, nullptr);
  EXPECT_TRUE(empty->activeItems->active());
  EXPECT_FALSE(empty->savedItems->active());
  EXPECT_EQ(empty->badge, nullptr);
  EXPECT_EQ(empty->summary, nullptr);
  ASSERT_NE(empty->trackingInfo, nullptr);
  EXPECT_FALSE(empty->trackingInfo->trackingDictionary);

  auto tracked = cart(R"({"info": {"tracking": {"loyalty_level": 4}}})");
  EXPECT_EQ(tracked->badge, nullptr);
  EXPECT_EQ(tracked->trackingInfo->loyaltyLevel(), "4");
}

TEST(CartModel, ParsesListsItemsAndSummary) {
  auto full = cart(R"({"id": "C1", "info": {"badge_icon": {"label": "3"}},
    "active_items": {"title": "Carrito", "show_decimal": true,
      "disclaimer": {"message": "Envío", "action": {"id": "show-help"}, "help": {"body": "B", "footer": "F"}},
      "items": [{"id": "L1", "item_id": "VDA9", "variation_id": 17000000001, "title": "Mate",
        "picture_url": {"x1": "https://img.vendaro.com/1.jpg"}, "quantity": {"selected": "2", "max": 5,
        "label": {"singular": "unidad", "plural": "unidades"}}, "price": {"amount": 10.5, "symbol": "$"},
        "main_actions": [{"id": "delete", "label": "Eliminar"}, {"id": "Delete"}], "notifications": ["Bajó"],
        "benefits_label": {"message": "Envío gratis", "display": "warning", "action": {"id": "x"}}}]},
    "saved_items": {"items": [{"id": "L2"}]},
    "summary": {"payment": {"label": "Total"}, "action": {"id": "buy-cart", "target": "kelto://checkout_cart"},
      "shipping": {"id": "addresses", "label": "Enviar a"}}})");
  EXPECT_EQ(full->identifier, "C1");
  ASSERT_NE(full->badge, nullptr);
  EXPECT_EQ(full->badge->label, "3");
  ASSERT_EQ(full->activeItems->items.size(), 1u);
  auto line = full->activeItems->items[0];
  EXPECT_TRUE(line->activeItem);
  EXPECT_TRUE(line->showDecimal);
  EXPECT_EQ(line->variationIdText(), "17000000001");
  EXPECT_EQ(line->pictureUrl, "https://img.vendaro.com/1.jpg");
  EXPECT_EQ(line->quantity->selected, 2);
  EXPECT_EQ(line->quantityText(), "2 unidades");
  EXPECT_TRUE(line->price->hasAmount());
  EXPECT_FALSE(line->originalPrice->hasAmount());
  ASSERT_EQ(line->mainActions.size(), 2u);
  EXPECT_EQ(line->mainActions[0]->actionType(), VDCartActionTypeDelete);
  EXPECT_EQ(line->mainActions[1]->actionType(), VDCartActionTypeNone);  // case matters
  EXPECT_TRUE(line->hasNotifications());
  line->notificationsWasClosed = true;
  EXPECT_FALSE(line->hasNotifications());
  EXPECT_EQ(line->informationLabel->iconImage(), "questionIcon");
  EXPECT_TRUE(full->activeItems->disclaimer->needShowTooltip());
  EXPECT_FALSE(full->savedItems->items[0]->activeItem);
  EXPECT_EQ(full->summary->action->target, "kelto://checkout_cart");
  EXPECT_EQ(full->summary->shipping->identifier, "addresses");
  ASSERT_NE(full->summary->payment->total, nullptr);
}

TEST(CartModel, DerivedValuesOfAnItem) {
  struct Case {
    const char* json;
    bool disabled;
    bool discount;
    const char* quantityText;
  };
  const Case cases[] = {
      {R"({"disabled_label": "", "discount_rate": 0})", false, false, "(null) (null)"},
      {R"({"disabled_label": "Sin stock", "discount_rate": -3})", true, false, "(null) (null)"},
      {R"({"discount_rate": 15, "quantity": {"selected": 1, "label": {"singular": "u", "plural": "us"}}})", false, true,
       "1 u"},
      {R"({"quantity": {"selected": 0, "label": {"singular": "u", "plural": "us"}}})", false, false, "0 us"},
  };
  for (const auto& c : cases) {
    auto parsed = item(c.json);
    EXPECT_EQ(parsed->areDisable(), c.disabled) << c.json;
    EXPECT_EQ(parsed->hasDiscountRate(), c.discount) << c.json;
    EXPECT_EQ(parsed->quantityText(), c.quantityText) << c.json;
  }
  // A label-action that warns without an action shows no icon; a disclaimer without an action no tooltip.
  auto warning = platform::json::parse(R"({"display": "warning"})");
  EXPECT_FALSE(VDCartLabelActionModel(&warning.value().as_object()).hasIcon());
  EXPECT_FALSE(VDCartDisclaimer().needShowTooltip());
}

}  // namespace
