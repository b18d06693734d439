#pragma once
// Tinted and grey copies of the checkout's icons and picture equality (UIImage(VDCheckoutCommonUtils)), on the
// platform's pixel bitmaps (UI/Images/Bitmap.h). Any thread (plain values).

#include <optional>

#include "UI/Images/Bitmap.h"

// The image drawn at its own size and scale, then, with a colour, the whole rectangle filled with that colour
// at `alpha` over it: clipped to the image's own shape (its alpha) with `maskToImage`, over transparent areas
// too without. Without a colour, a plain copy.
platform::Bitmap vd_imageWithOverlayColorAlphaMaskToImage(const platform::Bitmap& image,
                                                          const std::optional<platform::Color>& color, double alpha,
                                                          bool maskToImage);
// An 8-bit grey copy without alpha whose pixel size is the image's size in points, at scale 1 (a 2x image comes
// back at half its pixels); transparent areas become black.
platform::Bitmap vd_imageToGrayScale(const platform::Bitmap& image);
// True when the PNG encodings are byte for byte equal; false when either has none (an empty bitmap).
bool vd_isEqualToImage(const platform::Bitmap& a, const platform::Bitmap& b);
