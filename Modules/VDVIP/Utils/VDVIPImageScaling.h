#pragma once
// Scaling of in-memory pictures for thumbnails: proportional factors, an upright copy of a picture scaled by a
// factor in pixels (applying the orientation its bitmap was stored with), fitting into a size and filling a
// size (centre crop). Results are RGBA bitmaps; nothing for a zero factor or size. Pixels are sampled from the
// nearest source pixel. Any thread (plain values).
//
//   float fit = vdvip_GetScaleForProportionalResize({200, 100}, {100, 100}, false, false);   // 0.5
//   auto thumb = vdvip_CreateCGImageFromUIImageScaled(photo, VDVIPImageOrientationRight, 0.1f);

#include <optional>

#include "UI/Images/Bitmap.h"
#include "UI/Views/Geometry.h"

// How a bitmap is stored relative to upright (the platform's image orientations, in their order).
enum VDVIPImageOrientation {
  VDVIPImageOrientationUp = 0,
  VDVIPImageOrientationDown,
  VDVIPImageOrientationLeft,
  VDVIPImageOrientationRight,
  VDVIPImageOrientationUpMirrored,
  VDVIPImageOrientationDownMirrored,
  VDVIPImageOrientationLeftMirrored,
  VDVIPImageOrientationRightMirrored,
};

// 0 for a picture without area; the smaller of the two ratios (fit), or the larger with `maximize` (cover);
// never above 1 with `onlyScaleDown`.
float vdvip_GetScaleForProportionalResize(const platform::Size& size, const platform::Size& target, bool onlyScaleDown,
                                          bool maximize);
// The upright picture scaled by `factor` in pixels (truncated); left and right orientations swap width and
// height. Nothing when a side comes to 0 pixels.
std::optional<platform::Bitmap> vdvip_CreateCGImageFromUIImageScaled(const platform::Bitmap& picture,
                                                                     VDVIPImageOrientation orientation, float factor);
// scaleToSize: the upright picture fitted inside `target` (points), enlarged or reduced.
std::optional<platform::Bitmap> vdvip_scaleToSize(const platform::Bitmap& picture, VDVIPImageOrientation orientation,
                                                  const platform::Size& target);
// Where aspectScaleToSize: draws a picture of `size` in `target`: covering it, centred on the overflowing axis.
platform::Rect vdvip_aspectFillRect(const platform::Size& size, const platform::Size& target);
// aspectScaleToSize: a transparent canvas of `target` points at the screen's scale with the picture drawn
// by vdvip_aspectFillRect; nothing (and the log line "could not scale image") for an empty picture or target.
std::optional<platform::Bitmap> vdvip_aspectScaleToSize(const platform::Bitmap& picture, const platform::Size& target);
