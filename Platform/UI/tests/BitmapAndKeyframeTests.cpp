#include <gtest/gtest.h>

#include "UI/Images/Bitmap.h"
#include "UI/Layers/Animation.h"
#include "UI/Layers/Layer.h"

namespace platform {
namespace {

TEST(Bitmap, PngRoundTripIsExactAndDeterministic) {
  Bitmap rgba = Bitmap::make(3, 2, 4, 2);
  const uint8_t colours[6][4] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0},
                                 {10, 20, 30, 40}, {1, 2, 3, 4},     {200, 100, 50, 255}};
  for (int i = 0; i < 6; ++i) rgba.setPixel(i % 3, i / 3, colours[i]);
  std::string png = rgba.pngData();
  EXPECT_EQ(png, rgba.pngData());
  auto decoded = Bitmap::decodePng(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels, rgba.pixels);
  EXPECT_EQ(decoded->width, 3);

  Bitmap grey = Bitmap::make(2, 2, 1);
  grey.pixels = {0, 64, 128, 255};
  auto back = Bitmap::decodePng(grey.pngData());
  ASSERT_TRUE(back);
  uint8_t pixel[4];
  back->pixelAt(1, 1, pixel);
  EXPECT_EQ(std::vector<int>(pixel, pixel + 4), (std::vector<int>{255, 255, 255, 255}));

  for (const std::string& bad : {std::string(), std::string("\x89PNG\r\n\x1a\n", 8), png.substr(0, png.size() / 2)}) {
    EXPECT_FALSE(Bitmap::decodePng(bad));
  }
  EXPECT_TRUE(Bitmap{}.pngData().empty());
}

TEST(KeyframeAnimation, DiscreteValuesHoldForTheirWholeSlot) {
  auto colours = KeyframeAnimation::withKeyPath("strokeColor");
  colours->setValues({Color::black(), Color::white(), Color::gray()});
  colours->setKeyTimes({0, 0.25, 0.5, 1});
  colours->setCalculationMode(CalculationMode::Discrete);
  EXPECT_EQ(colours->valueAt(0.2, {}), AnimationValue(Color::black()));
  EXPECT_EQ(colours->valueAt(0.25, {}), AnimationValue(Color::white()));
  EXPECT_EQ(colours->valueAt(0.9, {}), AnimationValue(Color::gray()));
  colours->setKeyTimes({});  // even slots
  EXPECT_EQ(colours->valueAt(0.5, {}), AnimationValue(Color::white()));
}

TEST(Layer, ScaleAlongEachAxisAndShadow) {
  Layer layer;
  layer.setScaleFactors(2, 3);
  EXPECT_EQ(layer.valueForKeyPath("transform.scale.y"), AnimationValue(3.0));
  EXPECT_EQ(layer.scale(), 2);
  layer.setScale(1);
  EXPECT_EQ(layer.scaleFactors(), (Point{1, 1}));
  EXPECT_EQ(layer.shadowOpacity(), 0);
  layer.setShadowOpacity(0.15);
  EXPECT_EQ(layer.shadowOpacity(), 0.15);
}

}  // namespace
}  // namespace platform
