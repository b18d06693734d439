#include <gtest/gtest.h>

#include "Foundation/Threads/MainLoop.h"
#include "UI/Application/Application.h"
#include "Vendaro/LegacyUI/VDRemoteImageViews.h"
#include "testserver/TestServer.h"

namespace {

using platform::Rect;
using testserver::Answer;

std::string png(uint32_t width, uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
  }
  return bytes + std::string(16, '\0');
}

bool runUntil(const std::function<bool()>& done) { return platform::MainLoop::main().runUntil(done); }

class LegacyImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto [path, w, h] : std::vector<std::tuple<std::string, uint32_t, uint32_t>>{
             {"/wide.png", 321, 100}, {"/tall.png", 100, 461}, {"/exact.png", 320, 460}}) {
      server_.route("GET", path, Answer(200, png(w, h)).withHeader("Content-Type", "image/png"));
    }
    server_.route("GET", "/missing.png", Answer::empty(404));
  }
  testserver::TestServer server_;
};

TEST_F(LegacyImageTest, AsyncViewWithoutUrlShowsOnlyTheNoPictureImage) {
  auto view = std::make_shared<AsyncImageView>(Rect(0, 0, 80, 80));
  view->loadImageFromURL(std::nullopt);
  ASSERT_EQ(view->subviews().size(), 1u);
  EXPECT_EQ(view->image()->name, kAsyncImageViewNoPictureImageName);
  EXPECT_FALSE(platform::Application::shared()->isNetworkActivityIndicatorVisible());
}

TEST_F(LegacyImageTest, AsyncViewFitsLargePicturesAndCentresSmallOnes) {
  struct Case {
    std::string path;
    platform::ContentMode mode;
    unsigned mask;
  };
  const std::vector<Case> cases = {
      {"/wide.png", platform::ContentMode::ScaleAspectFit, platform::Autoresizing::kFlexibleSize},
      {"/tall.png", platform::ContentMode::ScaleAspectFit, platform::Autoresizing::kFlexibleSize},
      {"/exact.png", platform::ContentMode::Center, platform::Autoresizing::kNone},
  };
  for (const auto& c : cases) {
    auto view = std::make_shared<AsyncImageView>(Rect(0, 0, 200, 200));
    view->setImageAdjustingMode(1);
    view->loadImageFromURL(server_.url(c.path));
    EXPECT_FALSE(view->image()) << c.path;  // only the spinner so far
    EXPECT_TRUE(platform::Application::shared()->isNetworkActivityIndicatorVisible());
    ASSERT_TRUE(runUntil([&] { return !view->isLoading(); })) << c.path;
    ASSERT_EQ(view->subviews().size(), 1u) << c.path;
    auto shown = std::dynamic_pointer_cast<platform::ImageView>(view->subviews()[0]);
    ASSERT_TRUE(shown && shown->image()) << c.path;
    EXPECT_EQ(shown->contentMode(), c.mode) << c.path;
    EXPECT_EQ(shown->autoresizingMask(), c.mask) << c.path;
    EXPECT_EQ(shown->frame(), Rect(0, 0, 200, 200)) << c.path;
    EXPECT_FALSE(platform::Application::shared()->isNetworkActivityIndicatorVisible());
  }
}

TEST_F(LegacyImageTest, AsyncViewShowsTheNoPictureImageWhenTheDownloadFails) {
  auto view = std::make_shared<AsyncImageView>(Rect(0, 0, 80, 80));
  view->loadImageFromURL(server_.url("/missing.png"));
  ASSERT_TRUE(runUntil([&] { return !view->isLoading(); }));
  ASSERT_EQ(view->subviews().size(), 1u);
  EXPECT_EQ(view->image()->name, kAsyncImageViewNoPictureImageName);
}

class Outcomes : public VDImageViewDelegate {
 public:
  void spinnerImageViewDidFinishLoading(VDImageView&) override { ++loaded; }
  void spinnerImageViewDidFinishWithError(VDImageView&) override { ++failed; }
  int loaded = 0;
  int failed = 0;
};

TEST_F(LegacyImageTest, ImageViewKeepsItsPictureWhenADownloadFails) {
  auto view = std::make_shared<VDImageView>();
  auto outcomes = std::make_shared<Outcomes>();
  view->setDelegate(outcomes);
  view->setURL(server_.url("/wide.png"));
  ASSERT_TRUE(runUntil([&] { return view->image().has_value(); }));
  EXPECT_EQ(view->image()->width, 321);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(outcomes->loaded, 0);  // success is not reported by the plain view

  view->setURL(server_.url("/missing.png"));
  EXPECT_EQ(view->imageURLValue(), server_.url("/missing.png"));
  ASSERT_TRUE(runUntil([&] { return outcomes->failed == 1; }));
  EXPECT_EQ(view->image()->width, 321);
  EXPECT_EQ(outcomes->loaded, 0);
}

TEST_F(LegacyImageTest, SpinnerViewShowsOneSpinnerAndReportsEveryOutcome) {
  auto view = std::make_shared<VDSpinnerImageView>();
  view->setFrame(Rect(0, 0, 100, 60));
  auto outcomes = std::make_shared<Outcomes>();
  view->setDelegate(outcomes);
  view->setURL(server_.url("/tall.png"));
  view->setURL(server_.url("/exact.png"));  // supersedes the first request
  EXPECT_EQ(view->descendantsOfType<platform::ActivityIndicator>().size(), 1u);
  EXPECT_TRUE(view->isDownloading());
  EXPECT_EQ(view->activityIndicatorView()->center(), (platform::Point{50, 30}));
  ASSERT_TRUE(runUntil([&] { return outcomes->loaded == 1; }));
  EXPECT_EQ(outcomes->failed, 1);  // the superseded request
  EXPECT_FALSE(view->isDownloading());
  EXPECT_TRUE(view->descendantsOfType<platform::ActivityIndicator>().empty());
  EXPECT_EQ(view->image()->width, 320);

  view->setURL(std::nullopt);  // stopping: the completion still comes and the spinner goes
  ASSERT_TRUE(runUntil([&] { return outcomes->failed == 2; }));
  EXPECT_FALSE(view->isDownloading());
  EXPECT_EQ(view->image()->width, 320);
}

}  // namespace

#include "Vendaro/LegacyUI/DoubleTapZoomingHandler.h"

namespace {

TEST(LegacyZooming, DoubleTapZoomsInAtOneAndBackOutOtherwise) {
  auto scroll = std::make_shared<VDZoomingScrollView>(Rect(0, 0, 300, 200));
  scroll->setMaximumZoomScale(2);
  auto handler = std::make_shared<DoubleTapZoomingHandler>();
  EXPECT_EQ(handler->maxZoom(), 2u);
  handler->setScrollView(scroll);
  handler->addGestureInView(scroll);
  EXPECT_EQ(handler->zoomRectForScaleWithCenter(4, {150, 100}), Rect(112.5, 75, 75, 50));

  auto tap = std::dynamic_pointer_cast<platform::TapGestureRecognizer>(scroll->gestureRecognizers().at(0));
  ASSERT_TRUE(tap);
  EXPECT_FALSE(tap->simulateTap(platform::Point{150, 100}, 1));  // one tap is not enough
  EXPECT_TRUE(tap->simulateTap(platform::Point{150, 100}));
  EXPECT_EQ(scroll->zoomScale(), 2);  // 4 asked, limited by the maximum
  EXPECT_TRUE(tap->simulateTap(platform::Point{150, 100}));
  EXPECT_EQ(scroll->zoomScale(), 1);

  scroll->setZoomScale(1.5);
  handler->handleDoubleTap(*tap);
  EXPECT_EQ(scroll->zoomScale(), 1);
}

}  // namespace
