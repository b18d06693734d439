#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Views/Color.h"
#include "UI/Views/LayoutConstraint.h"
#include "UI/Views/View.h"
#include "UI/Views/Window.h"

namespace platform {
namespace {

TEST(ColorTest, ParsesHexForms) {
  struct Case {
    const char* text;
    Color expected;
  };
  const Case cases[] = {
      {"#FF8000", Color::rgb255(255, 128, 0)},
      {"ff8000", Color::rgb255(255, 128, 0)},
      {"#ff800080", Color::rgb255(255, 128, 0, 128 / 255.0)},
      {"  #000000 ", Color::black()},
      {"#FFFFFF00", Color::rgb255(255, 255, 255, 0)},
  };
  for (auto& c : cases) {
    auto parsed = Color::fromHex(c.text);
    ASSERT_TRUE(parsed.ok()) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text;
  }
}

TEST(ColorTest, RejectsBadHexWithTheTextInTheError) {
  for (const char* bad : {"", "#", "#FFF", "#GG0000", "#FF00001", "rgb(1,2,3)", "#FF 000", "##FF0000"}) {
    auto parsed = Color::fromHex(bad);
    ASSERT_FALSE(parsed.ok()) << bad;
    EXPECT_EQ(parsed.error().domain, kUIErrorDomain);
    EXPECT_NE(parsed.error().localizedDescription().find(std::string("\"") + bad + "\""), std::string::npos);
  }
}

TEST(ColorTest, HexStringRoundTripsAndNamesResolve) {
  EXPECT_EQ(Color::rgb255(18, 52, 86).hexString(), "#123456");
  EXPECT_EQ(Color::rgb255(18, 52, 86, 0.5).hexString(), "#12345680");
  EXPECT_EQ(*Color::fromHex(Color::rgb255(1, 2, 3, 0.25).hexString()), Color::rgb255(1, 2, 3, 0.25));
  EXPECT_EQ(*Color::named("clear"), Color::clear());
  EXPECT_EQ(Color::named("white")->hexString(), "#FFFFFF");
  EXPECT_FALSE(Color::named("octarine").ok());
  EXPECT_NE(Color::white(), Color::black());
}

class Probe : public View {
 public:
  int layouts = 0;
  int windowMoves = 0;
  std::vector<std::string>* order = nullptr;
  std::string name;
  void layoutSubviews() override {
    ++layouts;
    if (order) order->push_back(name);
  }

 protected:
  void didMoveToWindow() override { ++windowMoves; }
};

TEST(ViewTest, SubviewOrderAndMovesBetweenParents) {
  auto parent = std::make_shared<View>();
  auto other = std::make_shared<View>();
  auto a = std::make_shared<View>(), b = std::make_shared<View>(), c = std::make_shared<View>();
  parent->addSubview(a);
  parent->addSubview(b);
  parent->insertSubview(c, 0);
  EXPECT_EQ(parent->subviews(), (std::vector<Ref<View>>{c, a, b}));
  parent->bringSubviewToFront(c);
  EXPECT_EQ(parent->subviews(), (std::vector<Ref<View>>{a, b, c}));
  parent->insertSubview(c, 0);  // moving within the same parent
  EXPECT_EQ(parent->subviews(), (std::vector<Ref<View>>{c, a, b}));
  parent->insertSubviewAbove(c, b);
  EXPECT_EQ(parent->subviews(), (std::vector<Ref<View>>{a, b, c}));
  other->addSubview(a);
  EXPECT_EQ(a->superview(), other);
  EXPECT_EQ(parent->subviews(), (std::vector<Ref<View>>{b, c}));
  b->removeFromSuperview();
  EXPECT_EQ(b->superview(), nullptr);
  EXPECT_EQ(parent->subviews(), (std::vector<Ref<View>>{c}));
}

TEST(ViewTest, RefusesCyclesAsAssertion) {
  auto root = std::make_shared<View>();
  auto child = std::make_shared<View>();
  root->addSubview(child);
  child->addSubview(root);
  root->addSubview(root);
  EXPECT_EQ(root->superview(), nullptr);
  EXPECT_EQ(failedAssertions().size(), 1u);
  clearFailedAssertions();
}

TEST(ViewTest, WindowFollowsTheSubtreeAndHooksRun) {
  auto window = std::make_shared<Window>();
  auto branch = std::make_shared<View>();
  auto leaf = std::make_shared<Probe>();
  branch->addSubview(leaf);
  EXPECT_EQ(leaf->window(), nullptr);
  window->addSubview(branch);
  EXPECT_EQ(leaf->window(), window);
  EXPECT_EQ(window->window(), window);
  EXPECT_EQ(leaf->windowMoves, 1);
  branch->removeFromSuperview();
  EXPECT_EQ(leaf->window(), nullptr);
  EXPECT_EQ(leaf->windowMoves, 2);
}

TEST(ViewTest, SearchByTagAndIdentifierIncludesSelfDepthFirst) {
  auto root = std::make_shared<View>();
  auto first = std::make_shared<View>();
  auto deep = std::make_shared<View>();
  auto second = std::make_shared<View>();
  root->addSubview(first);
  first->addSubview(deep);
  root->addSubview(second);
  deep->setTag(7);
  second->setTag(7);
  deep->setAccessibilityIdentifier("price");
  root->setTag(1);
  EXPECT_EQ(root->viewWithTag(7), deep);
  EXPECT_EQ(root->viewWithTag(1), root);
  EXPECT_EQ(root->viewWithTag(99), nullptr);
  EXPECT_EQ(root->findByAccessibilityIdentifier("price"), deep);
  EXPECT_EQ(root->findByAccessibilityIdentifier(""), nullptr);
}

TEST(ViewTest, VisibilityDependsOnAncestors) {
  auto root = std::make_shared<View>();
  auto child = std::make_shared<View>();
  root->addSubview(child);
  EXPECT_TRUE(child->isVisibleInHierarchy());
  root->setAlpha(0);
  EXPECT_FALSE(child->isVisibleInHierarchy());
  root->setAlpha(3);
  EXPECT_EQ(root->alpha(), 1);
  root->setUserInteractionEnabled(false);
  EXPECT_TRUE(child->isVisibleInHierarchy());
  EXPECT_FALSE(child->isInteractiveInHierarchy());
  root->setHidden(true);
  EXPECT_FALSE(child->isVisibleInHierarchy());
}

TEST(ViewTest, LayoutRunsOnceForMarkedViewsParentsFirst) {
  std::vector<std::string> order;
  auto parent = std::make_shared<Probe>();
  auto child = std::make_shared<Probe>();
  parent->name = "parent";
  child->name = "child";
  parent->order = child->order = &order;
  parent->addSubview(child);
  parent->layoutIfNeeded();
  parent->layoutIfNeeded();
  EXPECT_EQ(order, (std::vector<std::string>{"parent", "child"}));
  child->setFrame(Rect(0, 0, 10, 10));  // a size change marks the view
  child->setFrame(Rect(5, 5, 10, 10));  // a move alone does not add work
  parent->layoutIfNeeded();
  EXPECT_EQ(parent->layouts, 1);
  EXPECT_EQ(child->layouts, 2);
}

TEST(ViewTest, AutoresizingSharesTheChangeAmongFlexibleParts) {
  auto parent = std::make_shared<View>(Rect(0, 0, 100, 100));
  auto fill = std::make_shared<View>(Rect(10, 10, 80, 80));
  fill->setAutoresizingMask(Autoresizing::kFlexibleSize);
  auto pinnedRight = std::make_shared<View>(Rect(80, 0, 20, 20));
  pinnedRight->setAutoresizingMask(Autoresizing::kFlexibleLeftMargin);
  auto centered = std::make_shared<View>(Rect(40, 0, 20, 20));
  centered->setAutoresizingMask(Autoresizing::kFlexibleLeftMargin | Autoresizing::kFlexibleRightMargin);
  auto fixed = std::make_shared<View>(Rect(0, 0, 20, 20));
  for (auto& v : {fill, pinnedRight, centered, fixed}) parent->addSubview(v);
  parent->setFrame(Rect(0, 0, 200, 150));
  EXPECT_EQ(fill->frame(), Rect(10, 10, 180, 130));
  EXPECT_EQ(pinnedRight->frame(), Rect(180, 0, 20, 20));
  EXPECT_EQ(centered->frame(), Rect(90, 0, 20, 20));
  EXPECT_EQ(fixed->frame(), Rect(0, 0, 20, 20));
}

TEST(ViewTest, FixedSizeWinsAndSizeToFitKeepsOrigin) {
  auto v = std::make_shared<View>(Rect(5, 6, 30, 40));
  EXPECT_EQ(v->sizeThatFits(Size{100, 100}), (Size{30, 40}));
  v->setFixedSize(Size{12, 13});
  v->sizeToFit();
  EXPECT_EQ(v->frame(), Rect(5, 6, 12, 13));
}

TEST(LayoutConstraintTest, CollapsedConstraintTakesNoRoomButKeepsItsConstant) {
  auto view = std::make_shared<View>();
  auto other = std::make_shared<View>();
  auto height = LayoutConstraint::makeConstant(view, LayoutAttribute::Height, 48);
  height->setIdentifier("bannerHeight");
  auto spacing =
      LayoutConstraint::make(view, LayoutAttribute::Top, LayoutRelation::Equal, other, LayoutAttribute::Bottom, 1, 12);
  view->addConstraints({height, spacing, height});
  EXPECT_EQ(view->constraints().size(), 2u);
  EXPECT_EQ(view->constraintWithIdentifier("bannerHeight"), height);
  height->setCollapsed(true);
  EXPECT_EQ(height->effectiveConstant(), 0);
  EXPECT_EQ(height->constant(), 48);
  height->setCollapsed(false);
  EXPECT_EQ(height->effectiveConstant(), 48);
  EXPECT_EQ(spacing->secondItem(), other);
  other.reset();
  EXPECT_EQ(spacing->secondItem(), nullptr);  // constraints never keep views alive
  view->removeConstraint(height.get());
  EXPECT_EQ(view->constraints().size(), 1u);
}

class AnimationTest : public ::testing::Test {
 protected:
  Ref<View> view = std::make_shared<View>();
  std::vector<std::string> events;
  std::function<void(bool)> record(const std::string& name) {
    return [this, name](bool finished) { events.push_back(name + (finished ? ":finished" : ":cancelled")); };
  }
};

TEST_F(AnimationTest, AppliesAtOnceAndCompletesWhenTheClockPassesTheDuration) {
  view->animate(
      0.3, [&] { view->setAlpha(0.5); }, record("fade"));
  EXPECT_EQ(view->alpha(), 0.5);
  EXPECT_TRUE(view->hasPendingAnimation());
  MainLoop::main().runUntilIdle();
  MainLoop::main().advanceBy(0.2);
  EXPECT_TRUE(events.empty());
  MainLoop::main().advanceBy(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"fade:finished"}));
  EXPECT_FALSE(view->hasPendingAnimation());
}

TEST_F(AnimationTest, ReplacedOrCancelledAnimationsCompleteUnfinished) {
  view->animate(1, {}, record("first"));
  view->animate(1, {}, record("second"));
  EXPECT_TRUE(events.empty());  // never inside the call
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(events, (std::vector<std::string>{"first:cancelled"}));
  view->cancelAnimations();
  MainLoop::main().advanceBy(2);
  EXPECT_EQ(events, (std::vector<std::string>{"first:cancelled", "second:cancelled"}));
  view->cancelAnimations();  // nothing pending: nothing happens
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(AnimationTest, ZeroDurationCompletesOnTheMainLoopNotInline) {
  view->animate(
      0, [&] { view->setHidden(true); }, record("instant"));
  EXPECT_TRUE(view->isHidden());
  EXPECT_TRUE(events.empty());
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(events, (std::vector<std::string>{"instant:finished"}));
}

TEST_F(AnimationTest, CompletionRunsEvenWhenTheViewIsGone) {
  view->animate(0.5, {}, record("orphan"));
  view.reset();
  MainLoop::main().advanceBy(0.5);
  EXPECT_EQ(events, (std::vector<std::string>{"orphan:finished"}));
}

}  // namespace
}  // namespace platform

namespace {
// A composite view that builds its parts in its constructor, as most custom views do.
class BadgeView : public platform::View {
 public:
  BadgeView() {
    label = std::make_shared<platform::View>();
    addSubview(label);
  }
  platform::Ref<platform::View> label;
};
}  // namespace

TEST(ViewTest, PartsAddedInAConstructorKnowTheirSuperview) {
  auto badge = std::make_shared<BadgeView>();
  EXPECT_EQ(badge->label->superview(), badge);
  EXPECT_TRUE(badge->label->isDescendantOf(*badge));

  auto part = badge->label;
  badge.reset();  // the superview goes first: the part must not point at it any more
  EXPECT_EQ(part->superview(), nullptr);
}
