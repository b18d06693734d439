#include <gtest/gtest.h>

#include "Foundation/Threads/MainLoop.h"
#include "ItemsViewTestSupport.h"
#include "Testing/Fixture.h"
#include "VDRecommendations/Carousel/VDComponentsATFItemCell.h"
#include "VDRecommendations/Carousel/VDComponentsCarrouselItemCell.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "testserver/TestServer.h"

using platform::ContentMode;
using testserver::Answer;
using vdrecotest::ItemSpec;
using vdrecotest::makeItem;

namespace {

std::string png(uint32_t width, uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
  }
  return bytes + std::string(16, '\0');
}

class ItemCellsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.route("GET", "/pics/ok.png", Answer(200, png(320, 240)).withHeader("Content-Type", "image/png"));
    server.route("GET", "/pics/slow.png",
                 Answer(200, png(10, 10)).withHeader("Content-Type", "image/png").withDelay(150));
    server.route("GET", "/pics/missing.png", Answer::json(R"({"error": "not_found"})", 404));
  }
  // Waits (real time, bounded) until the view shows a picture or a placeholder, then drains the loop.
  static void waitForPicture(const platform::Ref<platform::ImageView>& view) {
    EXPECT_TRUE(platform::MainLoop::main().runUntil([&] { return view->image().has_value(); }, 5));
    platform::MainLoop::main().runUntilIdle();
  }

  testserver::TestServer server;
};

TEST_F(ItemCellsTest, CardShowsTheItem) {
  auto cell = std::make_shared<VDComponentsCarrouselItemCell>();
  platform::json::Object dictionary{{"id", "A"},        {"description", "Kettle"}, {"price", "$ 25"},
                                    {"discount", "5%"}, {"installment", "3x $ 9"}, {"free_shipping", true}};
  cell->updateWithItem(std::make_shared<VDRecommendationsItem>(dictionary), false);
  EXPECT_EQ(cell->itemTitleLabel()->text(), "Kettle");
  EXPECT_EQ(cell->priceLabel()->text(), "$ 25");
  EXPECT_EQ(cell->discountLabel()->text(), "5%");
  EXPECT_EQ(cell->payConditionsLabel()->text(), "3x $ 9");
  EXPECT_FALSE(cell->freeShippingContainer()->isHidden());
  cell->updateWithItem(makeItem({"B", "VERTICAL"}), false);
  EXPECT_TRUE(cell->freeShippingContainer()->isHidden());
  EXPECT_EQ(cell->discountLabel()->text(), "");

  // The card's own set-up: its fonts, live shadow, round badge and picture rounded at the top.
  EXPECT_EQ(cell->priceLabel()->font().size, 20);
  EXPECT_EQ(cell->payConditionsLabel()->font().weight, platform::FontWeight::Light);
  EXPECT_EQ(cell->cornerRadius(), 5);
  EXPECT_FALSE(cell->clipsToBounds());
  EXPECT_EQ(cell->shadow().color, platform::Color::black().withAlpha(0.1));
  EXPECT_FALSE(cell->shadow().rasterizes);
  EXPECT_EQ(cell->freeShippingContainer()->cornerRadius(), VDComponentsCarrouselItemCell::kFreeShippingHeight / 2);
  cell->setFrame(platform::Rect(0, 0, 212, 308));
  cell->layoutIfNeeded();
  EXPECT_EQ(cell->imageMask().frame, cell->imageView()->bounds());
  EXPECT_TRUE(cell->imageMask().topLeft && cell->imageMask().topRight && !cell->imageMask().bottomLeft);
  EXPECT_TRUE(cell->favoriteContainer()->isHidden());
  cell->setFavorite(true);
  EXPECT_FALSE(cell->favoriteContainer()->isHidden());
}

TEST_F(ItemCellsTest, PicturesAndPlaceholders) {
  struct Case {
    const char* name;
    bool card;
    std::optional<std::string> path;
    std::string image;
    ContentMode mode;
  };
  for (const auto& c :
       {Case{"card picture", true, "/pics/ok.png", "", ContentMode::ScaleAspectFill},
        Case{"card failure", true, "/pics/missing.png", "VDRecommendationsnoPicP", ContentMode::Center},
        Case{"card without URL", true, std::nullopt, "VDRecommendationsnoPicP", ContentMode::Center},
        Case{"row picture", false, "/pics/ok.png", "", ContentMode::ScaleAspectFill},
        Case{"row failure", false, "/pics/missing.png", "VDRecommendationsATFnoPicP", ContentMode::ScaleAspectFit},
        Case{"row without URL", false, std::nullopt, "VDRecommendationsATFnoPicP", ContentMode::ScaleAspectFit}}) {
    server.clearRequests();
    std::optional<std::string> url;
    if (c.path) url = server.url(*c.path);
    auto item = makeItem(ItemSpec("A", c.card ? "VERTICAL" : "HORIZONTAL", "", url));
    platform::Ref<platform::ImageView> view;
    platform::Ref<platform::CollectionViewCell> keep;
    if (c.card) {
      auto cell = std::make_shared<VDComponentsCarrouselItemCell>();
      cell->updateWithItem(item, false);
      view = cell->imageView();
      keep = cell;
    } else {
      auto cell = std::make_shared<VDComponentsATFItemCell>();
      cell->updateWithItem(item);
      view = cell->thumbnailView();
      keep = cell;
      EXPECT_EQ(view->borderWidth(), 1) << c.name;
      EXPECT_EQ(view->cornerRadius(), 4.2) << c.name;
      EXPECT_TRUE(cell->UICardButton()->isHidden()) << c.name;
    }
    if (!url) {
      EXPECT_TRUE(view->image()) << c.name << ": the placeholder shows at once";
    }
    waitForPicture(view);
    ASSERT_TRUE(view->image()) << c.name;
    if (c.image.empty()) {
      EXPECT_EQ(view->image()->url, *url) << c.name;
      EXPECT_EQ(view->image()->width, 320) << c.name;
    } else {
      EXPECT_EQ(view->image()->name, c.image) << c.name;
      EXPECT_GT(view->image()->width, 0) << c.name << ": the placeholder comes from the module's bundle";
    }
    EXPECT_EQ(view->contentMode(), c.mode) << c.name;
    if (!url) {
      EXPECT_EQ(server.requestCount(), 0u) << c.name;
    }
  }
}

TEST_F(ItemCellsTest, ReusedCardNeverShowsItsFormerItemsPicture) {
  auto cell = std::make_shared<VDComponentsCarrouselItemCell>();
  const auto ok = server.url("/pics/ok.png");
  for (const auto& second : {std::optional<std::string>(), std::optional<std::string>(ok)}) {
    cell->updateWithItem(makeItem(ItemSpec("A", "VERTICAL", "", server.url("/pics/slow.png"))), false);
    cell->updateWithItem(makeItem(ItemSpec("B", "VERTICAL", "", second)), false);
    // The first load is cancelled; its late completion must not change what the card shows.
    EXPECT_TRUE(platform::MainLoop::main().runUntil(
        [&] { return cell->imageView()->image() && cell->imageView()->image()->url == second.value_or(""); }, 5));
    platform::MainLoop::main().runUntilIdle();
    ASSERT_TRUE(cell->imageView()->image());
    EXPECT_EQ(cell->imageView()->image()->name, second ? "" : "VDRecommendationsnoPicP");
    EXPECT_EQ(cell->imageView()->image()->url, second.value_or(""));
  }
}

}  // namespace
