#include "VDVIP/Utils/VDVIPImageScaling.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Errors/Log.h"
#include "UI/Application/DeviceSettings.h"

namespace {

struct Point2 {
  int x;
  int y;
};

bool swapsSides(VDVIPImageOrientation orientation) {
  return orientation == VDVIPImageOrientationLeft || orientation == VDVIPImageOrientationRight ||
         orientation == VDVIPImageOrientationLeftMirrored || orientation == VDVIPImageOrientationRightMirrored;
}

// The pixel of the scaled (w × h) stored picture that lands on the upright output pixel (x, y).
Point2 storedPixelFor(VDVIPImageOrientation orientation, int x, int y, int w, int h) {
  switch (orientation) {
    case VDVIPImageOrientationUp:
      return {x, y};
    case VDVIPImageOrientationDown:
      return {w - 1 - x, h - 1 - y};
    case VDVIPImageOrientationLeft:
      return {w - 1 - y, x};
    case VDVIPImageOrientationRight:
      return {y, h - 1 - x};
    case VDVIPImageOrientationUpMirrored:
      return {w - 1 - x, y};
    case VDVIPImageOrientationDownMirrored:
      return {x, h - 1 - y};
    case VDVIPImageOrientationLeftMirrored:
      return {y, x};
    case VDVIPImageOrientationRightMirrored:
      return {w - 1 - y, h - 1 - x};
  }
  return {x, y};
}

// The source pixel nearest to position `at` of `scaled` pixels over `source` pixels.
int nearest(int at, int scaled, int source) {
  return std::clamp(static_cast<int>((at + 0.5) * source / scaled), 0, source - 1);
}

}  // namespace

float vdvip_GetScaleForProportionalResize(const platform::Size& size, const platform::Size& target, bool onlyScaleDown,
                                          bool maximize) {
  if (size.width == 0 || size.height == 0) return 0;
  const float rx = static_cast<float>(target.width) / static_cast<float>(size.width);
  const float ry = static_cast<float>(target.height) / static_cast<float>(size.height);
  float factor = maximize ? std::max(rx, ry) : std::min(rx, ry);
  if (onlyScaleDown && factor > 1) factor = 1;
  return factor;
}

std::optional<platform::Bitmap> vdvip_CreateCGImageFromUIImageScaled(const platform::Bitmap& picture,
                                                                     VDVIPImageOrientation orientation, float factor) {
  const int w = static_cast<int>(picture.width * factor);
  const int h = static_cast<int>(picture.height * factor);
  if (w <= 0 || h <= 0 || picture.isEmpty()) return std::nullopt;
  const bool swapped = swapsSides(orientation);
  auto out = platform::Bitmap::make(swapped ? h : w, swapped ? w : h, 4);
  uint8_t rgba[4];
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      auto stored = storedPixelFor(orientation, x, y, w, h);
      picture.pixelAt(nearest(stored.x, w, picture.width), nearest(stored.y, h, picture.height), rgba);
      out.setPixel(x, y, rgba);
    }
  }
  return out;
}

std::optional<platform::Bitmap> vdvip_scaleToSize(const platform::Bitmap& picture, VDVIPImageOrientation orientation,
                                                  const platform::Size& target) {
  auto factor = vdvip_GetScaleForProportionalResize(picture.size(), target, false, false);
  auto out = vdvip_CreateCGImageFromUIImageScaled(picture, orientation, factor);
  if (out) out->scale = 1;
  return out;
}

platform::Rect vdvip_aspectFillRect(const platform::Size& size, const platform::Size& target) {
  if (size.width == target.width && size.height == target.height) return {0, 0, target.width, target.height};
  if (size.width == 0 || size.height == 0) return {0, 0, 0, 0};
  const double fw = target.width / size.width;
  const double fh = target.height / size.height;
  const double factor = std::max(fw, fh);
  const double drawnWidth = size.width * factor;
  const double drawnHeight = size.height * factor;
  double x = 0;
  double y = 0;
  if (fw > fh) y = (target.height - drawnHeight) / 2;
  if (fw < fh) x = (target.width - drawnWidth) / 2;
  return {x, y, drawnWidth, drawnHeight};
}

std::optional<platform::Bitmap> vdvip_aspectScaleToSize(const platform::Bitmap& picture, const platform::Size& target) {
  const double scale = platform::DeviceSettings::shared()->screenScale;
  const int width = static_cast<int>(target.width * scale);
  const int height = static_cast<int>(target.height * scale);
  if (picture.isEmpty() || width <= 0 || height <= 0) {
    platform::log::info("VIP", "could not scale image");
    return std::nullopt;
  }
  auto rect = vdvip_aspectFillRect(picture.size(), target);
  auto out = platform::Bitmap::make(width, height, 4, scale);  // transparent
  uint8_t rgba[4];
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The point of the drawn rectangle under this canvas pixel, as a fraction of the picture.
      const double px = ((x + 0.5) / scale - rect.x()) / rect.width();
      const double py = ((y + 0.5) / scale - rect.y()) / rect.height();
      if (px < 0 || px >= 1 || py < 0 || py >= 1) continue;
      picture.pixelAt(static_cast<int>(px * picture.width), static_cast<int>(py * picture.height), rgba);
      out.setPixel(x, y, rgba);
    }
  }
  return out;
}
