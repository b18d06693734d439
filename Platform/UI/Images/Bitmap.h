#pragma once
// Pixels for the few places that draw into images (tinting, grey copies, comparing pictures): a bitmap of
// 8-bit channels, grey (1 channel) or RGBA (4, straight alpha), at a screen scale, read from and written to
// PNG. Image (ImageView.h) stays a record of name and size; code that needs pixels reads the file.
//
//   auto icon = platform::Bitmap::fromPngFile(path);   // RGBA, scale from "@2x" in the name
//   auto png = icon->pngData();                         // deterministic encoding: same pixels, same bytes
//
// Decoding takes 8-bit PNGs (grey, grey + alpha, RGB, RGBA; not interlaced) and refuses anything else with an
// error. Any thread (plain values).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Foundation/Errors/Result.h"
#include "UI/Views/Color.h"
#include "UI/Views/Geometry.h"

namespace platform {

struct Bitmap {
  int width = 0;   // pixels
  int height = 0;  // pixels
  int channels = 4;
  double scale = 1;
  std::vector<uint8_t> pixels;  // rows top to bottom, `channels` bytes per pixel

  static Bitmap make(int width, int height, int channels, double scale = 1);
  // Size in points.
  Size size() const { return {width / scale, height / scale}; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  // The pixel as RGBA (a grey pixel has equal channels and alpha 255).
  void pixelAt(int x, int y, uint8_t rgba[4]) const;
  void setPixel(int x, int y, const uint8_t rgba[4]);

  [[nodiscard]] static Result<Bitmap> decodePng(const std::string& bytes);
  // The file's bitmap at the scale its name says ("@2x", "@3x"; else 1).
  [[nodiscard]] static Result<Bitmap> fromPngFile(const std::filesystem::path& path);
  // The PNG encoding (no filtering, fixed compression level, no metadata); empty for an empty bitmap.
  std::string pngData() const;
};

}  // namespace platform
