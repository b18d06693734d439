#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "UI/Views/LayoutAnchor.h"
#include "UI/Views/View.h"
#include "UI/Views/VisualFormat.h"

namespace platform {
namespace {

using A = LayoutAttribute;
using R = LayoutRelation;

struct Expected {
  View* first;
  A firstAttribute;
  R relation;
  View* second;
  A secondAttribute;
  double constant;
  float priority = kLayoutPriorityRequired;
};

void expectConstraints(const std::vector<Ref<LayoutConstraint>>& made, const std::vector<Expected>& expected) {
  ASSERT_EQ(made.size(), expected.size());
  for (size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE("constraint " + std::to_string(i) + ": " + made[i]->description());
    EXPECT_EQ(made[i]->firstItem().get(), expected[i].first);
    EXPECT_EQ(made[i]->firstAttribute(), expected[i].firstAttribute);
    EXPECT_EQ(made[i]->relation(), expected[i].relation);
    EXPECT_EQ(made[i]->secondItem().get(), expected[i].second);
    EXPECT_EQ(made[i]->secondAttribute(), expected[i].secondAttribute);
    EXPECT_DOUBLE_EQ(made[i]->constant(), expected[i].constant);
    EXPECT_EQ(made[i]->priority(), expected[i].priority);
  }
}

struct Card {
  Ref<View> root = std::make_shared<View>(Rect(0, 0, 375, 200));
  Ref<View> title = std::make_shared<View>();
  Ref<View> price = std::make_shared<View>();
  Card() {
    root->addSubview(title);
    root->addSubview(price);
  }
  LayoutViews views() const { return {{"title", title}, {"price", price}}; }
};

TEST(VisualFormatTest, HorizontalChainWithMetricsPrioritiesAndSizes) {
  Card card;
  auto made =
      constraintsWithVisualFormat("H:|-margin-[title]-(>=8@750)-[price(64@999)]-|", 0, {{"margin", 15}}, card.views());
  ASSERT_TRUE(made.ok()) << made.error().localizedDescription();
  View* root = card.root.get();
  View* title = card.title.get();
  View* price = card.price.get();
  expectConstraints(*made, {
                               {title, A::Leading, R::Equal, root, A::Leading, 15},
                               {price, A::Leading, R::GreaterThanOrEqual, title, A::Trailing, 8, 750},
                               {price, A::Width, R::Equal, nullptr, A::NotAnAttribute, 64, 999},
                               {root, A::Trailing, R::Equal, price, A::Trailing, kStandardSuperviewSpacing},
                           });
}

TEST(VisualFormatTest, VerticalFlushStandardAndViewEquality) {
  Card card;
  auto made = constraintsWithVisualFormat("V:|[title(==price)]-[price(>=20,<=40)]", LayoutFormat::kAlignAllLeading, {},
                                          card.views());
  ASSERT_TRUE(made.ok()) << made.error().localizedDescription();
  View* root = card.root.get();
  View* title = card.title.get();
  View* price = card.price.get();
  expectConstraints(*made, {
                               {title, A::Top, R::Equal, root, A::Top, 0},
                               {title, A::Height, R::Equal, price, A::Height, 0},
                               {price, A::Top, R::Equal, title, A::Bottom, kStandardSpacing},
                               {price, A::Height, R::GreaterThanOrEqual, nullptr, A::NotAnAttribute, 20},
                               {price, A::Height, R::LessThanOrEqual, nullptr, A::NotAnAttribute, 40},
                               {price, A::Leading, R::Equal, title, A::Leading, 0},
                           });
}

TEST(VisualFormatTest, MalformedFormatsAreErrorsThatNameTheFault) {
  Card card;
  auto loose = std::make_shared<View>();
  LayoutViews views = card.views();
  views["loose"] = loose;
  const struct {
    const char* format;
    unsigned options;
    const char* fault;
  } cases[] = {
      {"H:|-[nobody]-|", 0, "no view named \"nobody\""},
      {"H:|-gap-[title]", 0, "unknown metric \"gap\""},
      {"H:[title]-10[price]", 0, "expected \"-\""},
      {"H:[title(>=)]", 0, "expected a number"},
      {"H:[title(10@2000)]", 0, "priority"},
      {"H:|-[loose]", 0, "no superview"},
      {"H:[title]-[price]", LayoutFormat::kAlignAllLeading, "axis"},
      {"H:[title]|x", 0, "unexpected text"},
      {"", 0, "expected a view"},
  };
  for (const auto& c : cases) {
    auto made = constraintsWithVisualFormat(c.format, c.options, {}, views);
    ASSERT_FALSE(made.ok()) << c.format;
    EXPECT_EQ(made.error().domain, kVisualFormatErrorDomain);
    EXPECT_NE(made.error().localizedDescription().find(c.fault), std::string::npos)
        << c.format << " → " << made.error().localizedDescription();
  }
}

TEST(VisualFormatTest, ActivationInstallsOnTheNearestCommonAncestorAndNothingOnFailure) {
  Card card;
  ASSERT_TRUE(activateVisualFormats({"H:|-15-[title]-[price]-15-|", "V:|[title]"}, {}, card.views()).ok());
  EXPECT_EQ(card.root->constraints().size(), 4u);

  auto price = card.price;
  auto width = widthAnchor(price).constraintEqualToConstant(30);
  activateConstraints({width});
  ASSERT_EQ(price->constraints().size(), 1u);  // a constant size lives on the view itself
  deactivateConstraints({width});
  EXPECT_TRUE(price->constraints().empty());
  EXPECT_FALSE(width->isActive());

  Card other;
  EXPECT_FALSE(activateVisualFormats({"H:|[title]|", "H:[missing]"}, {}, other.views()).ok());
  EXPECT_TRUE(other.root->constraints().empty());
}

TEST(LayoutAnchorTest, AnchorsMakeRecordsAndMixedAxesAreFailedAssertions) {
  Card card;
  auto c = leadingAnchor(card.title).constraintEqualToAnchor(leadingAnchor(card.root), 16);
  EXPECT_EQ(c->firstItem(), card.title);
  EXPECT_EQ(c->secondItem(), card.root);
  EXPECT_DOUBLE_EQ(c->constant(), 16);
  auto half = widthAnchor(card.price).constraintEqualToAnchorMultiplier(widthAnchor(card.root), 0.5, 4);
  EXPECT_DOUBLE_EQ(half->multiplier(), 0.5);
  EXPECT_TRUE(failedAssertions().empty());

  EXPECT_NE(topAnchor(card.title).constraintEqualToAnchor(leadingAnchor(card.root)), nullptr);
  EXPECT_EQ(failedAssertions().size(), 1u);
  auto loose = std::make_shared<View>();
  activateConstraints({topAnchor(loose).constraintEqualToAnchor(topAnchor(card.root))});
  EXPECT_EQ(failedAssertions().size(), 2u);
  EXPECT_TRUE(card.root->constraints().empty());
}

}  // namespace
}  // namespace platform
