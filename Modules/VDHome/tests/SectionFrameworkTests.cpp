#include <gtest/gtest.h>

#include "Foundation/Threads/MainLoop.h"
#include "VDHome/Views/Sections/VDHomeBaseSectionManager.h"

namespace {

TEST(HomeSectionFramework, TheRegistryKnowsFourTypesExactly) {
  auto collection = std::make_shared<platform::CollectionView>(platform::Rect(0, 0, 375, 667),
                                                               std::make_shared<platform::FlowLayout>());
  const std::pair<const char*, const char*> known[] = {{"item_mosaic", "VDHomeItemMosaicSectionManager"},
                                                       {"card_carrousel", "VDHomeCardCarouselSectionManager"},
                                                       {"exhibitors_banner", "VDHomeExhibitorsBannerSectionManager"},
                                                       {"image_carrousel", "VDHomeImageCarouselSectionManager"}};
  for (const auto& [type, manager] : known) {
    auto made = VDHomeBaseSectionManager::factoryWithSectionTypeAndCollectionView(type, collection);
    ASSERT_TRUE(made) << type;
    EXPECT_EQ(made->className(), manager);
    EXPECT_EQ(made->sectionType(), type);
    EXPECT_TRUE(made->prototypeCell()) << type;
  }
  for (const char* type : {"card_carousel", "ITEM_MOSAIC", ""})
    EXPECT_FALSE(VDHomeBaseSectionManager::factoryWithSectionTypeAndCollectionView(type, collection)) << type;
}

TEST(HomeSectionFramework, TheFavouriteMarkerFadesAndTheStateChangesAtOnce) {
  auto marker = std::make_shared<VDHomeBookmarkButton>();
  int completions = 0;
  marker->setToggleWithAnimationWithCompletitionBlock(true, false, [&] { ++completions; });
  EXPECT_TRUE(marker->toggle());
  EXPECT_FALSE(marker->isHidden());
  EXPECT_EQ(marker->accessibilityIdentifier(), VDHomeBookmarkButton::kOnIdentifier);

  marker->setToggleWithAnimationWithCompletitionBlock(false, true, [&] { ++completions; });
  EXPECT_FALSE(marker->toggle());    // at once
  EXPECT_FALSE(marker->isHidden());  // still visible during the fade
  platform::MainLoop::main().advanceBy(VDHomeBookmarkButton::kFadeDuration);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_TRUE(marker->isHidden());
  EXPECT_EQ(completions, 1);  // only the animated change completes

  marker->setToggle(true);  // the plain setter changes neither look nor accessibility
  EXPECT_TRUE(marker->isHidden());
  EXPECT_EQ(marker->accessibilityIdentifier(), VDHomeBookmarkButton::kOffIdentifier);
}

}  // namespace
