#include <gtest/gtest.h>

#include "ItemsViewTestSupport.h"
#include "RecommendationsTestSupport.h"
#include "VDRecommendations/Frame/VDRecommendationsCarrouselView.h"

using testserver::Answer;
using vdrecotest::makeItems;

namespace {

// Line heights of the frame's fonts (ceil(size × 1.2)) and of the carousel's cards.
constexpr double kTitleLine = 24;  // 20 points
// The fixture's subtitle has a bold run, which HTML text gives the platform's default font (17 points bold).
constexpr double kSubtitleLine = 21;
constexpr double kFooterLine = 15;   // 12 points
constexpr double kCardHeight = 328;  // the fixture's first item has instalments

struct Constants {
  double topTitle, bottonTitle, bottonSubtitle, topFooter, bottonFooter;
  bool operator==(const Constants&) const = default;
};

Constants constantsOf(const VDRecommendationsCarrouselView& view) {
  return Constants{view.topTitleConstraint()->constant(), view.bottonTitleConstraint()->constant(),
                   view.bottonSubtitleConstraint()->constant(), view.topFooterConstraint()->constant(),
                   view.bottonFooterConstraint()->constant()};
}

class RecommendationsCarrouselViewTest : public vdrecotest::RecommendationsServerTest {};

// The embedder's road: request, then hand the answer to the frame in the success callback.
TEST_F(RecommendationsCarrouselViewTest, ShowsAnAnswerWithItsMarginsAndHeight) {
  server.route("GET", "/recommendations/users/55", Answer::json(vdrecotest::fixtureText("recommendations.json")));
  auto frame = std::make_shared<VDRecommendationsCarrouselView>();
  frame->setTopTitleMargin(32);
  frame->setBottonTitleMargin(24);
  frame->setBottonFooterMargin(37);
  frame->titleLabel()->setTextAlignment(platform::TextAlignment::Center);
  EXPECT_EQ(constantsOf(*frame), (Constants{32, 0, 0, 0, 37})) << "empty labels take no room";

  platform::Weak<VDRecommendationsCarrouselView> weakFrame = frame;
  auto client = std::make_shared<VDRecommendationsRestClient>(
      [weakFrame](const auto&, const platform::Ref<VDRecommendationsModel>& model) {
        auto view = weakFrame.lock();
        if (!view) return;
        view->setItems(vdCarrouselItems(model->items()));
        view->titleLabel()->setAttributedText(model->title().value_or(platform::AttributedText{}));
        view->subtitleLabel()->setAttributedText(model->subtitle().value_or(platform::AttributedText{}));
        view->footerLabel()->setAttributedText(model->footer().value_or(platform::AttributedText{}));
      },
      nullptr, nullptr, requestData("55", "feedback_congrats"));
  client->dispatch();
  ASSERT_TRUE(platform::MainLoop::main().runUntil([&] { return !frame->items().empty(); }, 5));

  ASSERT_EQ(frame->items().size(), 3u);
  EXPECT_EQ(frame->carrouselView()->items().size(), 3u);
  EXPECT_EQ(constantsOf(*frame), (Constants{32, 24, 16, 16, 37}));
  frame->setFrame(platform::Rect(0, 0, 375, 0));
  EXPECT_EQ(frame->intrinsicContentSize().height,
            32 + kTitleLine + 24 + kSubtitleLine + 16 + kCardHeight + 16 + kFooterLine + 37);
  frame->setFrame(platform::Rect(0, 0, 375, frame->intrinsicContentSize().height));
  frame->layoutIfNeeded();
  EXPECT_EQ(frame->carrouselView()->frame(),
            platform::Rect(0, 32 + kTitleLine + 24 + kSubtitleLine + 16, 375, kCardHeight));
  EXPECT_EQ(frame->footerLabel()->frame().maxY() + 37, frame->bounds().height());
}

TEST(RecommendationsCarrouselView, TitleWithoutSubtitleOrFooter) {
  auto frame = std::make_shared<VDRecommendationsCarrouselView>();
  frame->setItems(makeItems({{"A", "VERTICAL"}}));
  frame->titleLabel()->setText("For you");
  EXPECT_EQ(constantsOf(*frame), (Constants{0, 16, 0, 0, 0}));
  frame->setFrame(platform::Rect(0, 0, 375, 0));
  EXPECT_EQ(frame->intrinsicContentSize().height, kTitleLine + 16 + 308);
}

TEST(RecommendationsCarrouselView, MarginsFollowTheirLabels) {
  auto frame = std::make_shared<VDRecommendationsCarrouselView>();
  frame->subtitleLabel()->setText("Because you searched");
  EXPECT_EQ(frame->bottonSubtitleConstraint()->constant(), 16);
  frame->subtitleLabel()->setAttributedText({platform::TextRun("")});
  EXPECT_EQ(frame->bottonSubtitleConstraint()->constant(), 0) << "empty styled text collapses";
  frame->subtitleLabel()->setText("Again");
  EXPECT_EQ(frame->bottonSubtitleConstraint()->constant(), 16);

  frame->setTopFooterMargin(40);
  EXPECT_EQ(frame->topFooterMargin(), 40);
  EXPECT_EQ(frame->topFooterConstraint()->constant(), 0) << "the footer is still empty";
  frame->footerLabel()->setAttributedText({platform::TextRun("Prices include taxes")});
  EXPECT_EQ(frame->topFooterConstraint()->constant(), 40);
}

TEST(RecommendationsCarrouselView, ForwardsToItsCarousel) {
  auto frame = std::make_shared<VDRecommendationsCarrouselView>();
  int more = 0;
  frame->setDidTouchMoreItem([&] { ++more; });
  frame->setItems(makeItems({{"A", "VERTICAL"}}));
  EXPECT_EQ(frame->carrouselView()->collectionView()->numberOfItemsInSection(0), 2);
  frame->carrouselView()->collectionView()->simulateSelectItem({0, 1});
  EXPECT_EQ(more, 1);
  EXPECT_EQ(frame->carrouselView()->backgroundColor(), platform::Color::clear());
  frame->setBackgroundColor(platform::Color::white());
  EXPECT_EQ(frame->backgroundColor(), platform::Color::white());
  EXPECT_EQ(frame->carrouselView()->backgroundColor(), platform::Color::white());
}

TEST(RecommendationsCarrouselView, LabelOutlivingItsViewCallsNothing) {
  platform::Ref<VDObservedLabel> title;
  {
    auto frame = std::make_shared<VDRecommendationsCarrouselView>();
    title = frame->titleLabel();
  }
  title->setText("after the view is gone");
  EXPECT_EQ(title->text(), "after the view is gone");
}

}  // namespace
