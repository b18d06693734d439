#include "VDCheckout/Common/Utils/VDCheckoutCommonImages.h"

#include <algorithm>
#include <cmath>

using platform::Bitmap;

namespace {

uint8_t channel(double value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); }

// `top` (straight alpha, coverage `a`) over `bottom`, both RGBA.
void blend(uint8_t bottom[4], const uint8_t top[3], double a) {
  double below = bottom[3] / 255.0;
  double out = a + below * (1 - a);
  for (int i = 0; i < 3; ++i) {
    double c = out > 0 ? (top[i] / 255.0 * a + bottom[i] / 255.0 * below * (1 - a)) / out : 0;
    bottom[i] = channel(c);
  }
  bottom[3] = channel(out);
}

}  // namespace

Bitmap vd_imageWithOverlayColorAlphaMaskToImage(const Bitmap& image, const std::optional<platform::Color>& color,
                                                double alpha, bool maskToImage) {
  Bitmap result = Bitmap::make(image.width, image.height, 4, image.scale);
  const uint8_t fill[3] = {color ? channel(color->red) : uint8_t(0), color ? channel(color->green) : uint8_t(0),
                           color ? channel(color->blue) : uint8_t(0)};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint8_t pixel[4];
      image.pixelAt(x, y, pixel);
      if (color) {
        double coverage = std::clamp(alpha, 0.0, 1.0) * (maskToImage ? pixel[3] / 255.0 : 1.0);
        blend(pixel, fill, coverage);
      }
      result.setPixel(x, y, pixel);
    }
  }
  return result;
}

Bitmap vd_imageToGrayScale(const Bitmap& image) {
  auto points = image.size();
  Bitmap grey = Bitmap::make(static_cast<int>(points.width), static_cast<int>(points.height), 1, 1);
  for (int y = 0; y < grey.height; ++y) {
    for (int x = 0; x < grey.width; ++x) {
      uint8_t pixel[4];
      int sx = std::min(image.width - 1, static_cast<int>(x * image.scale));
      int sy = std::min(image.height - 1, static_cast<int>(y * image.scale));
      image.pixelAt(sx, sy, pixel);
      double a = pixel[3] / 255.0;  // drawn over the black the bitmap starts with
      double luminance = (0.299 * pixel[0] + 0.587 * pixel[1] + 0.114 * pixel[2]) / 255.0 * a;
      uint8_t value[4] = {channel(luminance), 0, 0, 255};
      grey.setPixel(x, y, value);
    }
  }
  return grey;
}

bool vd_isEqualToImage(const Bitmap& a, const Bitmap& b) {
  std::string left = a.pngData(), right = b.pngData();
  return !left.empty() && !right.empty() && left == right;
}
