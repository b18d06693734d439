#pragma once
// Pictures as records: what the headless UI keeps of a downloaded picture is its URL and its pixel size,
// read from the header of the file (PNG, GIF and JPEG); the bytes themselves stay in the disk cache.

#include <optional>
#include <string>
#include <string_view>

#include "UI/Controls/ImageView.h"

enum class VDImageFormat { Unknown, PNG, GIF, JPEG };

struct VDImageHeader {
  VDImageFormat format = VDImageFormat::Unknown;
  double width = 0;
  double height = 0;
};

// The format and pixel size of `bytes`; nothing when they are not a PNG, GIF or JPEG file with a readable
// header (truncated or damaged headers included).
std::optional<VDImageHeader> vdReadImageHeader(std::string_view bytes);

// The picture of `bytes` downloaded from `url`: its size from the header, or 0 x 0 for another format when
// `acceptUnknownFormat` (the server said it is an image). Nothing when it is not a picture.
std::optional<platform::Image> vdImageFromData(std::string_view bytes, const std::string& url,
                                               bool acceptUnknownFormat);
