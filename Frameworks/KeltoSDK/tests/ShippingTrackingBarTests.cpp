#include <gtest/gtest.h>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "KeltoSDK/LibraryComponents/ShippingTrackingBar/VDShippingTrackingBarColorPalette.h"
#include "KeltoSDK/LibraryComponents/ShippingTrackingBar/VDShippingTrackingBarSegmentViewFactory.h"
#include "KeltoSDK/LibraryComponents/ShippingTrackingBar/VDShippingTrackingBarView.h"
#include "Testing/Fixture.h"

using platform::Color;
using platform::Rect;
using platform::Ref;
namespace json = platform::json;

namespace {

Ref<VDShippingTrackingBarSegment> segment(const json::Value& record) {
  return VDShippingTrackingBarSegment::createSegmentWithDictionary(&record);
}

bool logHasAssertion(const std::string& text) {
  for (const auto& failed : platform::failedAssertions()) {
    if (failed.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

TEST(ShippingTrackingBarPalette, ReadsEveryHexForm) {
  struct Case {
    const char* text;
    Color expected;
  } cases[] = {
      {"0F0", Color::rgba(0, 1, 0, 1)},
      {"8F00", Color::rgba(1, 0, 0, 0x88 / 255.0)},
      {"#00FF00", Color::rgba(0, 1, 0, 1)},
      {"8000FF00", Color::rgba(0, 1, 0, 0x80 / 255.0)},
      {"#00ff00", Color::rgba(0, 1, 0, 1)},
      {"##0G0", Color::rgba(0, 0, 0, 1)},  // a digit that is not hex reads as nothing
  };
  for (const auto& c : cases) {
    auto color = VDShippingTrackingBarColorPalette::colorWithHexString(c.text);
    ASSERT_TRUE(color) << c.text;
    EXPECT_EQ(*color, c.expected) << c.text;
  }
  for (const char* bad : {"12345", "", "#", "1234567"}) {
    auto color = VDShippingTrackingBarColorPalette::colorWithHexString(bad);
    ASSERT_FALSE(color) << bad;
    EXPECT_EQ(color.error().domain, "Invalid color value");
    EXPECT_NE(color.error().localizedDescription().find(std::string("Color value ") + bad + " is invalid."),
              std::string::npos);
  }
}

TEST(ShippingTrackingBarSegment, PicksTheClassByTypeAndReadsItsKeys) {
  auto bar =
      segment({{"type", "bar"}, {"position", 10}, {"length", 40.5}, {"color", "#F00"}, {"label", "<b>Sent</b>"}});
  auto barSegment = std::dynamic_pointer_cast<VDShippingTrackingBarSegmentBar>(bar);
  ASSERT_TRUE(barSegment);
  EXPECT_EQ(barSegment->position(), 10);
  EXPECT_EQ(barSegment->length(), 40.5);
  EXPECT_EQ(barSegment->color(), Color::rgba(1, 0, 0, 1));
  ASSERT_TRUE(barSegment->attributedLabel());
  EXPECT_EQ(platform::plainText(*barSegment->attributedLabel()), "Sent");
  EXPECT_EQ(barSegment->attributedLabel()->front().font->size, 12);

  auto circle = std::dynamic_pointer_cast<VDShippingTrackingBarSegmentCircle>(
      segment({{"type", "node_circle"}, {"icon", "truck"}, {"color", "12345"}}));
  ASSERT_TRUE(circle);
  EXPECT_EQ(circle->icon(), "truck");
  EXPECT_FALSE(circle->color());  // malformed colour: no colour, no failure
  EXPECT_TRUE(std::dynamic_pointer_cast<VDShippingTrackingBarSegmentDot>(segment({{"type", "node_dot"}})));
  EXPECT_TRUE(platform::failedAssertions().empty());
}

TEST(ShippingTrackingBarSegment, RefusesRecordsItCannotShowWithoutStopping) {
  EXPECT_FALSE(segment({{"type", "triangle"}}));
  EXPECT_TRUE(logHasAssertion("Segment not supported"));
  EXPECT_FALSE(segment({{"position", 3}}));
  EXPECT_FALSE(segment(json::Value("bar")));
  EXPECT_FALSE(VDShippingTrackingBarSegment::createSegmentWithDictionary(nullptr));
  EXPECT_TRUE(logHasAssertion("Invalid parameter not satisfying: dictionary"));
  // Values of the wrong kind are left out, not guessed.
  auto wrong = segment({{"type", "bar"}, {"position", "50"}, {"length", true}, {"color", 255}});
  ASSERT_TRUE(wrong);
  EXPECT_FALSE(wrong->position());
  EXPECT_FALSE(wrong->color());
}

TEST(ShippingTrackingBarView, DrawsBarsThenCirclesThenDotsInReverseInputOrder) {
  auto a = segment({{"type", "bar"}, {"position", 0}});
  auto b = segment({{"type", "node_dot"}});
  auto c = segment({{"type", "node_circle"}});
  auto d = segment({{"type", "bar"}, {"position", 50}});
  auto sorted = VDShippingTrackingBarView::sortSegments({a, b, c, d});
  EXPECT_EQ(sorted, (VDShippingTrackingBarView::Segments{d, a, c, b}));

  auto view = std::make_shared<VDShippingTrackingBarView>(Rect(0, 0, 210, 30));
  view->setupWithSegments({a, b, c, d});
  ASSERT_EQ(view->subviews().size(), 4u);
  EXPECT_EQ(view->subviews()[0], view->sortedSegmentHolders()[0]->segmentView);
  EXPECT_TRUE(std::dynamic_pointer_cast<VDShippingTrackingBarCircleView>(view->subviews()[2]));
}

TEST(ShippingTrackingBarView, PlacesMarksAndCaptionsByPercent) {
  auto node = segment({{"type", "node_dot"}, {"position", 50}, {"color", "0F0"}});
  auto bar = segment({{"type", "bar"}, {"position", 0}, {"length", 50}, {"color", "00F"}});
  auto view = std::make_shared<VDShippingTrackingBarView>(Rect(0, 0, 210, 30));
  view->setupWithSegments({node, bar});
  view->layoutIfNeeded();
  const auto& holders = view->sortedSegmentHolders();
  EXPECT_EQ(holders[0]->segmentView->frame(), Rect(5, 22, 100, 6));
  EXPECT_EQ(holders[0]->segmentView->backgroundColor(), Color::rgba(0, 0, 1, 1));
  EXPECT_EQ(holders[1]->segmentView->center(), (platform::Point{105, 25}));
  auto dot = std::dynamic_pointer_cast<VDShippingTrackingBarShapeView>(holders[1]->segmentView);
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->frame().size, (platform::Size{6, 6}));
  EXPECT_EQ(dot->shapeLayer().fillColor, Color::rgba(0, 1, 0, 1));

  // Captions stay inside the bar: a 60-point caption centres at 30 at 0 %, at 150 at 100 % (W = 180), and
  // 49.9 % reads as 49 %.
  auto captioned = [](double position) {
    auto s = segment({{"type", "node_dot"}, {"position", position}, {"label", "x"}});
    auto v = std::make_shared<VDShippingTrackingBarView>(Rect(0, 0, 180, 30));
    v->setupWithSegments({s});
    auto label = v->sortedSegmentHolders()[0]->label;
    label->setFrame(Rect(0, 0, 60, 14));
    v->setNeedsLayout();
    v->layoutIfNeeded();
    return label->center();
  };
  EXPECT_EQ(captioned(0), (platform::Point{30, 7}));
  EXPECT_EQ(captioned(100), (platform::Point{150, 7}));
  EXPECT_DOUBLE_EQ(captioned(49.9).x, 180 * 0.49);
}

TEST(ShippingTrackingBarView, CollapsesWhenEmptyAndKeepsViewsForTheSameSegments) {
  EXPECT_EQ(VDShippingTrackingBarView::measureHeightWithSegments({}), 0);
  auto dot = segment({{"type", "node_dot"}});
  EXPECT_EQ(VDShippingTrackingBarView::measureHeightWithSegments({dot}), 30);

  auto view = std::make_shared<VDShippingTrackingBarView>(Rect(0, 0, 200, 30));
  view->setupWithSegments({});
  EXPECT_TRUE(view->collapsed());
  EXPECT_TRUE(view->isHidden());
  EXPECT_EQ(view->sizeThatFits({200, platform::kUnlimited}).height, 0);

  view->setupWithSegments({dot});
  EXPECT_FALSE(view->isHidden());
  EXPECT_EQ(view->heightConstraint()->effectiveConstant(), 30);
  auto first = view->subviews().at(0);
  view->setupWithSegments({dot});
  EXPECT_EQ(view->subviews().at(0), first);  // not rebuilt
  view->setupWithSegments({segment({{"type", "node_dot"}})});
  EXPECT_NE(view->subviews().at(0), first);
}

TEST(ShippingTrackingBarView, CircleIconIsAPlainResourceNameFromTheAppBundle) {
  // A main bundle with one picture, "truck.png" (a PNG header is all the bundle reads).
  auto dir = platform::testing::testDataDirectory() / "App";
  // The signature and the IHDR chunk up to its checksum: 29 bytes, taken from the literal's own length.
  constexpr char kHeader[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0";
  std::string png(kHeader, sizeof kHeader - 1);
  png.resize(64, '\0');
  ASSERT_TRUE(platform::files::writeAtomically(dir / "truck.png", png));
  ASSERT_TRUE(platform::files::writeAtomically(dir / "secret" / "key.png", png));
  platform::Bundle::setMainBundlePath(dir);

  auto circleFor = [](const char* icon) {
    auto s = std::dynamic_pointer_cast<VDShippingTrackingBarSegmentCircle>(
        segment({{"type", "node_circle"}, {"icon", icon}, {"color", "F00"}}));
    return VDShippingTrackingBarSegmentViewFactory::buildCircle(*s);
  };
  auto circle = circleFor("truck");
  EXPECT_FALSE(circle->imageView()->isHidden());
  EXPECT_EQ(circle->imageView()->imageName(), "truck");
  EXPECT_EQ(circle->imageView()->tintColor(), Color::white());
  EXPECT_EQ(circle->shapeLayer().strokeColor, Color::clear());
  EXPECT_EQ(circle->shapeLayer().fillColor, Color::rgba(1, 0, 0, 1));
  EXPECT_EQ(circle->frame(), Rect(0, 0, 10, 10));
  EXPECT_EQ(circle->imageView()->frame(), Rect(1, 1, 8, 8));

  for (const char* unsafe : {"secret/key", "../App/truck", "missing"}) {
    auto refused = circleFor(unsafe);
    EXPECT_TRUE(refused->imageView()->isHidden()) << unsafe;
    EXPECT_FALSE(refused->imageView()->image()) << unsafe;
  }
}
