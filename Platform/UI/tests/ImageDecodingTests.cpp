#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "UI/Images/ImageDecoding.h"

namespace platform {
namespace {

// A plain blue JPEG file of that size.
std::string jpegBytes(int width, int height) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(size_t(width) * 3);
  for (int x = 0; x < width; ++x) row[x * 3 + 2] = 200;
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(out), size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

std::string pngBytes(int width, int height) {
  Bitmap bitmap = Bitmap::make(width, height, 4);
  const uint8_t red[4] = {255, 0, 0, 255};
  bitmap.setPixel(1, 1, red);
  return bitmap.pngData();
}

TEST(ImageDecodingTest, PngAndJpegDecodeToTheirPixels) {
  auto png = decodeImageData(pngBytes(5, 2));
  ASSERT_TRUE(png.ok()) << png.error().debugDescription();
  EXPECT_EQ(png->width, 5);
  EXPECT_EQ(png->height, 2);
  uint8_t pixel[4];
  png->pixelAt(1, 1, pixel);
  EXPECT_EQ(pixel[0], 255);
  EXPECT_EQ(pixel[3], 255);

  auto jpeg = imageWithData(jpegBytes(4, 3), "https://img.vendaro.com/p.jpg");
  ASSERT_TRUE(jpeg.ok()) << jpeg.error().debugDescription();
  EXPECT_EQ(jpeg->size(), (Size{4, 3}));
  EXPECT_EQ(jpeg->url, "https://img.vendaro.com/p.jpg");
}

TEST(ImageDecodingTest, AnythingButAWholePictureIsAnError) {
  const std::string png = pngBytes(8, 8);
  const std::string jpeg = jpegBytes(4, 3);
  ASSERT_GT(jpeg.size(), 100u);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"html", "<html><body>no</body></html>"},
      {"png signature only", png.substr(0, 8)},
      {"truncated png", png.substr(0, png.size() / 2)},
      {"truncated jpeg", jpeg.substr(0, jpeg.size() / 2)},
      {"jpeg marker only", jpeg.substr(0, 3)},
  };
  for (const auto& c : cases) {
    auto decoded = decodeImageData(c.bytes);
    EXPECT_FALSE(decoded.ok()) << c.what;
    if (!decoded.ok()) {
      EXPECT_EQ(decoded.error().domain, kUIErrorDomain) << c.what;
    }
  }
}

}  // namespace
}  // namespace platform
