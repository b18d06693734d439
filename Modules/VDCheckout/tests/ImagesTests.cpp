#include <gtest/gtest.h>

#include "VDCheckout/Common/Utils/VDCheckoutBundle.h"
#include "VDCheckout/Common/Utils/VDCheckoutCommonImages.h"

using platform::Bitmap;
using platform::Color;

namespace {

// A 4 × 4 point image at scale 2: opaque red on the left half, transparent on the right.
Bitmap halfRed() {
  Bitmap image = Bitmap::make(8, 8, 4, 2);
  const uint8_t red[4] = {255, 0, 0, 255};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 4; ++x) image.setPixel(x, y, red);
  return image;
}

TEST(CheckoutImages, TintFillsEverythingOrOnlyTheImagesShape) {
  Bitmap image = halfRed();
  Bitmap covered = vd_imageWithOverlayColorAlphaMaskToImage(image, Color::rgba(0, 0, 1), 1, false);
  uint8_t pixel[4];
  covered.pixelAt(6, 1, pixel);  // a transparent area is filled too
  EXPECT_EQ(std::vector<int>(pixel, pixel + 4), (std::vector<int>{0, 0, 255, 255}));
  EXPECT_EQ(covered.width, 8);
  EXPECT_EQ(covered.scale, 2);

  Bitmap masked = vd_imageWithOverlayColorAlphaMaskToImage(image, Color::rgba(0, 0, 1), 0.5, true);
  masked.pixelAt(6, 1, pixel);
  EXPECT_EQ(pixel[3], 0);  // outside the shape: untouched
  masked.pixelAt(1, 1, pixel);
  EXPECT_EQ(std::vector<int>(pixel, pixel + 4), (std::vector<int>{128, 0, 128, 255}));

  EXPECT_TRUE(vd_isEqualToImage(vd_imageWithOverlayColorAlphaMaskToImage(image, std::nullopt, 1, true), image));
}

TEST(CheckoutImages, GreyCopiesAreInPointsAtScaleOneWithBlackForTransparency) {
  Bitmap grey = vd_imageToGrayScale(halfRed());
  EXPECT_EQ(grey.width, 4);
  EXPECT_EQ(grey.height, 4);
  EXPECT_EQ(grey.scale, 1);
  EXPECT_EQ(grey.channels, 1);
  uint8_t pixel[4];
  grey.pixelAt(0, 0, pixel);
  EXPECT_EQ(pixel[0], 76);  // red's luminance
  grey.pixelAt(3, 0, pixel);
  EXPECT_EQ(pixel[0], 0);
}

TEST(CheckoutImages, EqualityIsThePngEncoding) {
  auto path = VDCheckoutBundle::bundle()->imageNamed("congrat_icon_ok");
  ASSERT_TRUE(path);
  auto icon = Bitmap::fromPngFile(path->path);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->scale, 2);
  EXPECT_EQ(icon->size(), (platform::Size{48, 48}));
  auto decoded = Bitmap::decodePng(icon->pngData());
  ASSERT_TRUE(decoded);
  EXPECT_TRUE(vd_isEqualToImage(*icon, *decoded));
  auto other = Bitmap::fromPngFile(VDCheckoutBundle::bundle()->imageNamed("congrat_icon_error")->path);
  EXPECT_FALSE(vd_isEqualToImage(*icon, *other));
  EXPECT_FALSE(vd_isEqualToImage(Bitmap{}, Bitmap{}));
  EXPECT_FALSE(Bitmap::decodePng("not a picture"));
}

}  // namespace
