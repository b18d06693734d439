#pragma once
// Pictures from bytes: a downloaded PNG or JPEG file decoded to pixels (libpng, libjpeg), and the picture
// record (Image) that an image view shows for it.
//
//   auto bitmap = platform::decodeImageData(bytes);        // RGBA pixels, or an error
//   auto image = platform::imageWithData(bytes, url);       // the record: pixel size at scale 1, the URL
//
// Anything else (another format, a truncated or damaged file, a picture of more than kMaxImagePixels) is an
// error in kUIErrorDomain with UIError::kNotPossible, never a partial picture. Any thread (plain values).

#include <string>
#include <string_view>

#include "Foundation/Errors/Result.h"
#include "UI/Controls/ImageView.h"
#include "UI/Images/Bitmap.h"

namespace platform {

// Larger pictures are refused before their pixels are allocated.
inline constexpr int64_t kMaxImagePixels = int64_t{64} << 20;

// The file's pixels as RGBA at scale 1.
[[nodiscard]] Result<Bitmap> decodeImageData(std::string_view bytes);
// The record of the decoded picture: its size in points (pixels at scale 1) and the URL it came from.
[[nodiscard]] Result<Image> imageWithData(std::string_view bytes, const std::string& url = {});

}  // namespace platform
