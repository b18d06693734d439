#include <gtest/gtest.h>

#include "Foundation/Json/Json.h"
#include "VDRecommendations/Models/VDRecommendationsModel.h"

namespace {

platform::json::Object object(const char* text) { return platform::json::parse(text).value().as_object(); }

TEST(RecommendationsModel, EmptyAnswerHasNothingButAnEmptyItemList) {
  VDRecommendationsModel model(platform::json::Object{});
  EXPECT_FALSE(model.title());
  EXPECT_FALSE(model.subtitle());
  EXPECT_FALSE(model.footer());
  EXPECT_FALSE(model.trackingInfo());
  EXPECT_TRUE(model.items().empty());
  EXPECT_TRUE(VDRecommendationsModel::modelWithDictionary(platform::json::Object{}).ok());
}

TEST(RecommendationsModel, HtmlTextKeepsPlainTextUnstyled) {
  using platform::AttributedText;
  using platform::TextRun;
  EXPECT_FALSE(VDRecommendationsModel::attributedStringFromHTMLString(std::nullopt));
  EXPECT_FALSE(VDRecommendationsModel::attributedStringFromHTMLString(""));
  EXPECT_EQ(VDRecommendationsModel::attributedStringFromHTMLString("Only for you"),
            (AttributedText{TextRun("Only for you")}));

  auto styled = VDRecommendationsModel::attributedStringFromHTMLString("Take <b>two</b> &amp; save");
  ASSERT_TRUE(styled);
  EXPECT_EQ(platform::plainText(*styled), "Take two & save");
  ASSERT_EQ(styled->size(), 3u);
  EXPECT_FALSE(styled->at(0).font);
  ASSERT_TRUE(styled->at(1).font);
  EXPECT_TRUE(styled->at(1).font->isBold());
}

TEST(RecommendationsItem, ReadsTheAnswerKeys) {
  VDRecommendationsItem item(object(R"({
      "id": "VDA9", "description": "Lamp", "price": "$ 10", "discount": "5% OFF", "installment": "3x $ 3",
      "type": "HORIZONTAL", "thumbnail": "https://frontend.vendaro.com/p/9.jpg", "action": "kelto://item?id=VDA9",
      "free_shipping": true, "secondary_action": {"text": "Buy", "action": "buy", "intent": "kelto://buy"}})"));
  EXPECT_EQ(item.itemId(), "VDA9");
  EXPECT_EQ(item.name(), "Lamp");
  EXPECT_EQ(item.price(), "$ 10");
  EXPECT_EQ(item.discountDescription(), "5% OFF");
  EXPECT_EQ(item.installmentDescription(), "3x $ 3");
  EXPECT_EQ(item.type(), "HORIZONTAL");
  EXPECT_EQ(item.thumbnail()->absoluteString(), "https://frontend.vendaro.com/p/9.jpg");
  EXPECT_EQ(item.actionURL()->absoluteString(), "kelto://item?id=VDA9");
  EXPECT_TRUE(item.isFreeShipping());
  ASSERT_TRUE(item.secondaryAction());
  EXPECT_EQ(item.secondaryAction()->intent()->absoluteString(), "kelto://buy");
  EXPECT_FALSE(item.secondaryAction()->thumbnail());
}

TEST(RecommendationsItem, MissingKeysLeaveFieldsUnset) {
  struct Case {
    const char* json;
    bool freeShipping;
  };
  for (auto c :
       {Case{R"({"id": "A"})", false}, Case{R"({"free_shipping": "true"})", true},
        Case{R"({"free_shipping": 0})", false}, Case{R"({"thumbnail": null, "action": "not a url"})", false}}) {
    VDRecommendationsItem item(object(c.json));
    EXPECT_FALSE(item.thumbnail()) << c.json;
    EXPECT_FALSE(item.actionURL()) << c.json;
    EXPECT_FALSE(item.secondaryAction()) << c.json;
    EXPECT_EQ(item.isFreeShipping(), c.freeShipping) << c.json;
  }
}

TEST(RecommendationsItem, WrongKindsReadAsAbsentOrFailTheStrictRead) {
  const auto dictionary = object(R"({"id": 12, "price": "$ 1", "secondary_action": {"text": ["x"]}})");
  VDRecommendationsItem lenient(dictionary);
  EXPECT_FALSE(lenient.itemId());
  EXPECT_EQ(lenient.price(), "$ 1");
  ASSERT_TRUE(lenient.secondaryAction());
  EXPECT_FALSE(lenient.secondaryAction()->text());

  auto strict = VDRecommendationsItem::itemWithDictionary(dictionary);
  ASSERT_FALSE(strict.ok());
  EXPECT_TRUE(strict.error().is(kVDRecommendationsParsingErrorDomain, kVDRecommendationsParsingErrorCode));
  EXPECT_NE(strict.error().localizedDescription().find("\"id\""), std::string::npos);
  EXPECT_FALSE(VDRecommendationsItem::itemWithDictionary(object(R"({"secondary_action": {"text": 1}})")).ok());
}

TEST(RecommendationsModel, StrictReadNamesTheWrongMember) {
  auto result = VDRecommendationsModel::modelWithDictionary(
      object(R"({"recommendation_info": {"recommendations": [{"id": "A"}, {"price": 5}]}})"));
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error().localizedDescription().find("recommendations[1]"), std::string::npos);

  VDRecommendationsModel lenient(object(R"({"tracking": [], "recommendation_info": {"recommendations": [1, {}]}})"));
  EXPECT_FALSE(lenient.trackingInfo());
  EXPECT_EQ(lenient.items().size(), 1u);
}

}  // namespace
