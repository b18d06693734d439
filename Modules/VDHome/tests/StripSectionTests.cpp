#include <algorithm>

#include "HomeTestSupport.h"
#include "UI/Layers/Layer.h"
#include "VDHome/Utils/VDHomeUtils.h"
#include "VDHome/Views/Sections/VDHomeStripCells.h"
#include "VDHome/Views/Sections/VDHomeStripSections.h"
#include "VDUI/Extensions/VDFontExtensions.h"

namespace hometest {
namespace {

Json officialStore(const std::string& id, Json extra = platform::json::Object{}) {
  Json card{{"id", id}, {"type", "official_store"}, {"action", "kelto://item?id=VDA8"}, {"title", "Store " + id}};
  for (const auto& [key, value] : extra.as_object()) card.as_object()[key] = value;
  return card;
}

Json push(const std::string& id, Json extra = platform::json::Object{}) {
  Json card{{"id", id}, {"type", "push"}, {"action", "kelto://item?id=VDA7"}, {"title", "Push " + id}};
  for (const auto& [key, value] : extra.as_object()) card.as_object()[key] = value;
  return card;
}

class StripTest : public HomeTest {
 protected:
  void show(std::vector<Json> sections) {
    server.route("GET", kHomes, Answer::json(feed(std::move(sections))));
    showHome();
    ASSERT_TRUE(settle());
  }
  template <class Strip>
  platform::Ref<Strip> strip(int section) {
    return std::dynamic_pointer_cast<Strip>(home->collectionView()->cellForItemAt({section, 0}));
  }
  template <class Cell>
  static platform::Ref<Cell> element(const platform::Ref<VDHomeStripSectionView>& strip, int row) {
    strip->stripCollectionView()->layoutIfNeeded();
    return std::dynamic_pointer_cast<Cell>(strip->stripCollectionView()->cellForItemAt({0, row}));
  }
};

TEST(HomeHexColour, ReadsTheFourLengthsWithAlphaFirst) {
  struct Case {
    std::optional<std::string> text;
    std::optional<platform::Color> colour;
  } cases[] = {
      {"#F00", platform::Color::rgb255(255, 0, 0)},
      {"8F00", platform::Color::rgb255(255, 0, 0, 0x88 / 255.0)},
      {"#2681FF", platform::Color::rgb255(38, 129, 255)},
      {"80323E8F", platform::Color::rgb255(50, 62, 143, 0x80 / 255.0)},
      {"#12345", std::nullopt},
      {"red", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(vd_colorWithHexString(c.text), c.colour) << c.text.value_or("(none)");
}

TEST_F(StripTest, CardsShowTheirOwnLooksAndReusedCellsFallBackToTheDefaults) {
  show({section(
      "cards", "card_carrousel",
      {{"cards",
        {officialStore("s1", {{"sub_title", "Official"}, {"layer_color", "#FF0000"}, {"layer_opacity", "0.2"}}),
         {{"id", "x"}, {"type", "video"}},
         push("p1", {{"subtitle", ""},
                     {"background_color", "#000000"},
                     {"button", {{"text", "Go"}, {"text_color", "#FFFFFF"}}},
                     {"button_text", "Ignored"}}),
         officialStore("s2")}}})});
  auto cards = strip<VDHomeCardCarouselView>(0);
  ASSERT_TRUE(cards);
  ASSERT_EQ(cards->elements().size(), 3u);  // the "video" card is dropped

  auto store = element<VDHomeOfficialStoreCollectionViewCell>(cards, 0);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->titleLabel()->text(), "Store s1");
  EXPECT_FALSE(store->subtitleCollapsed());
  EXPECT_EQ(store->overlayView()->layer()->backgroundColor(), platform::Color::rgb255(255, 0, 0));
  EXPECT_DOUBLE_EQ(store->overlayView()->layer()->opacity(), 0.2);
  EXPECT_EQ(store->titleLabel()->font(), vd_lightSystemFontOfSize(16));

  auto pushCell = element<VDHomePushCollectionViewCell>(cards, 1);
  ASSERT_TRUE(pushCell);
  EXPECT_TRUE(pushCell->subtitleLabel()->isHidden());
  EXPECT_EQ(pushCell->backgroundColor(), platform::Color::black());
  EXPECT_EQ(pushCell->actionButton()->title(), "Go");  // the "button" object wins over the flat keys
  EXPECT_EQ(pushCell->actionButton()->titleColor(), platform::Color::white());
  EXPECT_FALSE(pushCell->actionButton()->isUserInteractionEnabled());

  // The same cells showing cards without colours: black at 0.5, white with a blue button title.
  store->prepareForReuse();
  store->updateWithModel(VDHomeOfficialStoreCardModel(officialStore("s3").as_object()));
  EXPECT_TRUE(store->subtitleCollapsed());
  EXPECT_EQ(store->overlayView()->layer()->backgroundColor(), platform::Color::black());
  EXPECT_DOUBLE_EQ(store->overlayView()->layer()->opacity(), 0.5);
  pushCell->prepareForReuse();
  pushCell->updateWithModel(
      VDHomePushCardModel(push("p2", {{"subtitle", "Now"}, {"button_text", "Flat"}}).as_object()));
  EXPECT_FALSE(pushCell->subtitleLabel()->isHidden());
  EXPECT_EQ(pushCell->backgroundColor(), platform::Color::white());
  EXPECT_EQ(pushCell->actionButton()->title(), "Flat");
  EXPECT_EQ(pushCell->actionButton()->titleColor(), VDHomePushCollectionViewCell::defaultButtonTitleColor());

  // The last card is an official store: scrolling it into view tracks "/home/carousel/lastcard".
  auto strip = cards->stripCollectionView();
  ASSERT_TRUE(strip->simulateScroll({strip->contentSize().width, 0}));
  strip->layoutIfNeeded();
  auto paths = eventPaths();
  EXPECT_NE(std::find(paths.begin(), paths.end(), "/home/carousel/lastcard"), paths.end());
}

TEST_F(StripTest, APushCardThatPresentsOpensModallyAndAPushCardLastTracksNothing) {
  show({section("cards", "card_carrousel",
                {{"cards", {officialStore("s1"), push("p1", {{"routing_method", "present"}})}}})});
  auto cards = strip<VDHomeCardCarouselView>(0);
  ASSERT_TRUE(cards);
  ASSERT_TRUE(element<VDHomePushCollectionViewCell>(cards, 1));
  auto paths = eventPaths();
  EXPECT_EQ(std::find(paths.begin(), paths.end(), "/home/carousel/lastcard"), paths.end());
  ASSERT_TRUE(cards->stripCollectionView()->simulateSelectItem({0, 1}));
  driver->settle();
  EXPECT_TRUE(home->presentedViewController());
}

TEST_F(StripTest, BannerPagesPickTheirCellAndThePageFollowsTheSettledOffset) {
  Json exhibitors{{{"id", "e1"},
                   {"type", "category"},
                   {"url", "kelto://item?id=VDA9"},
                   {"title", "Tech"},
                   {"sub_title", "All"},
                   {"layer_color", "#00FF00"},
                   {"layer_opacity", 0.3}},
                  {{"id", "e2"}, {"url", "kelto://item?id=VDA9"}, {"image", {{"portrait", "http://127.0.0.1:1/p"}}}},
                  {{"id", "e3"}, {"type", "category"}}};
  show({section("banner", "exhibitors_banner", {{"exhibitors", exhibitors}})});
  auto banner = strip<VDHomeExhibitorsBannerView>(0);
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->pageControl()->numberOfPages(), 3);
  EXPECT_EQ(banner->pageControl()->currentPageImageName(), "vdhome_gallery_on");

  auto category = element<VDHomeExhibitorCategoryCollectionViewCell>(banner, 0);
  ASSERT_TRUE(category);
  EXPECT_EQ(category->titleLabel()->text(), "Tech");
  EXPECT_EQ(category->titleLabel()->font(), vd_lightSystemFontOfSize(33));
  EXPECT_EQ(category->overlayView()->layer()->backgroundColor(), platform::Color::rgb255(0, 255, 0));
  auto plain = element<VDHomeExhibitorCollectionViewCell>(banner, 1);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(std::dynamic_pointer_cast<VDHomeExhibitorCategoryCollectionViewCell>(plain));
  EXPECT_EQ(plain->exhibitorImageView()->imageURL(), "http://127.0.0.1:1/p");
  // A category page without colours in a reused cell shows the default overlay.
  category->prepareForReuse();
  category->updateWithExhibitor(
      *VDHomeExhibitorsBannerModel(platform::json::Object{{"exhibitors", exhibitors}}).exhibitors.at(2));
  EXPECT_EQ(category->overlayView()->layer()->backgroundColor(),
            VDHomeExhibitorCategoryCollectionViewCell::defaultOverlayColor());
  EXPECT_DOUBLE_EQ(category->overlayView()->layer()->opacity(), 0.7);

  // Settling 1.6 pages along shows page 1 (the whole part), not page 2.
  auto collection = banner->stripCollectionView();
  ASSERT_TRUE(collection->simulateScroll({collection->frame().width() * 1.6, 0}));
  EXPECT_EQ(banner->pageControl()->currentPage(), 1);
}

TEST_F(StripTest, PicturesShowTheirCaptionAndAReusedCellDropsThePreviousPicture) {
  show({section(
      "images", "image_carrousel",
      {{"images",
        {{{"id", "i1"}, {"url", "kelto://item?id=VDA5"}, {"title", "Shoes"}, {"thumbnail", "http://127.0.0.1:1/a"}},
         {{"id", "i2"}, {"url", "kelto://item?id=VDA6"}, {"title", "Hats"}}}}})});
  auto images = strip<VDHomeImageCarouselView>(0);
  ASSERT_TRUE(images);
  auto first = element<VDHomeImageCollectionViewCell>(images, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->titleLabel()->text(), "Shoes");
  EXPECT_EQ(first->titleLabel()->font(), vd_regularSystemFontOfSize(12));
  EXPECT_EQ(first->imageView()->imageURL(), "http://127.0.0.1:1/a");
  EXPECT_EQ(first->frame().size, (platform::Size{84, 120}));
  first->updateWithModel(VDHomeImageModel(platform::json::Object{{"id", "i3"}, {"title", "Bags"}}));
  EXPECT_EQ(first->imageView()->imageURL(), "");
  EXPECT_FALSE(first->imageView()->image());
}

}  // namespace
}  // namespace hometest
