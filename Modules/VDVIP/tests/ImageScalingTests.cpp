#include <gtest/gtest.h>

#include "VDVIP/Utils/VDVIPImageScaling.h"

namespace {

TEST(VIPImageScalingTest, ProportionalFactors) {
  EXPECT_EQ(vdvip_GetScaleForProportionalResize({0, 100}, {100, 100}, false, false), 0);
  EXPECT_EQ(vdvip_GetScaleForProportionalResize({200, 100}, {100, 100}, false, false), 0.5f);
  EXPECT_EQ(vdvip_GetScaleForProportionalResize({200, 100}, {100, 100}, false, true), 1.0f);
  EXPECT_EQ(vdvip_GetScaleForProportionalResize({50, 50}, {100, 100}, true, false), 1.0f);
  EXPECT_EQ(vdvip_GetScaleForProportionalResize({50, 50}, {100, 100}, false, false), 2.0f);
}

// A 4 × 2 picture whose pixel (x, y) has red x × 10 and green y × 10.
platform::Bitmap gradient(int width = 4, int height = 2) {
  auto bitmap = platform::Bitmap::make(width, height, 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t rgba[4] = {uint8_t(x * 10), uint8_t(y * 10), 0, 255};
      bitmap.setPixel(x, y, rgba);
    }
  }
  return bitmap;
}

std::pair<int, int> sourceOf(const platform::Bitmap& bitmap, int x, int y) {
  uint8_t rgba[4];
  bitmap.pixelAt(x, y, rgba);
  return {rgba[0] / 10, rgba[1] / 10};
}

TEST(VIPImageScalingTest, EachOrientationComesOutUpright) {
  struct Case {
    VDVIPImageOrientation orientation;
    int width;
    int height;
    std::pair<int, int> topLeft;   // the stored pixel shown at the upright top left
    std::pair<int, int> topRight;  // and at the upright top right
  };
  const Case cases[] = {
      {VDVIPImageOrientationUp, 4, 2, {0, 0}, {3, 0}},
      {VDVIPImageOrientationDown, 4, 2, {3, 1}, {0, 1}},
      {VDVIPImageOrientationLeft, 2, 4, {3, 0}, {3, 1}},
      {VDVIPImageOrientationRight, 2, 4, {0, 1}, {0, 0}},
      {VDVIPImageOrientationUpMirrored, 4, 2, {3, 0}, {0, 0}},
      {VDVIPImageOrientationDownMirrored, 4, 2, {0, 1}, {3, 1}},
      {VDVIPImageOrientationLeftMirrored, 2, 4, {0, 0}, {0, 1}},
      {VDVIPImageOrientationRightMirrored, 2, 4, {3, 1}, {3, 0}},
  };
  for (const auto& c : cases) {
    auto out = vdvip_CreateCGImageFromUIImageScaled(gradient(), c.orientation, 1);
    ASSERT_TRUE(out) << c.orientation;
    EXPECT_EQ(out->width, c.width) << c.orientation;
    EXPECT_EQ(out->height, c.height) << c.orientation;
    EXPECT_EQ(sourceOf(*out, 0, 0), c.topLeft) << c.orientation;
    EXPECT_EQ(sourceOf(*out, out->width - 1, 0), c.topRight) << c.orientation;
  }
}

TEST(VIPImageScalingTest, SizesAfterScalingAndFilling) {
  auto photo = platform::Bitmap::make(4000, 3000, 1);
  auto upright = vdvip_CreateCGImageFromUIImageScaled(photo, VDVIPImageOrientationRight, 0.1f);
  ASSERT_TRUE(upright);
  EXPECT_EQ(upright->width, 300);
  EXPECT_EQ(upright->height, 400);
  EXPECT_FALSE(vdvip_CreateCGImageFromUIImageScaled(photo, VDVIPImageOrientationUp, 0));
  EXPECT_FALSE(vdvip_scaleToSize(photo, VDVIPImageOrientationUp, {0, 0}));
  auto fitted = vdvip_scaleToSize(gradient(200, 100), VDVIPImageOrientationUp, {100, 100});
  ASSERT_TRUE(fitted);
  EXPECT_EQ(fitted->width, 100);
  EXPECT_EQ(fitted->height, 50);

  EXPECT_EQ(vdvip_aspectFillRect({300, 100}, {100, 100}), platform::Rect(-100, 0, 300, 100));
  EXPECT_EQ(vdvip_aspectFillRect({100, 300}, {100, 100}), platform::Rect(0, -100, 100, 300));
  EXPECT_EQ(vdvip_aspectFillRect({100, 100}, {100, 100}), platform::Rect(0, 0, 100, 100));
  auto filled = vdvip_aspectScaleToSize(gradient(30, 10), {10, 10});
  ASSERT_TRUE(filled);
  EXPECT_EQ(filled->width, 20);                  // at the screen's scale
  EXPECT_EQ(sourceOf(*filled, 0, 0).first, 10);  // the centre third of the picture
  EXPECT_FALSE(vdvip_aspectScaleToSize(platform::Bitmap(), {10, 10}));
}

}  // namespace
