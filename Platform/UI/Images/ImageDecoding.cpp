#include "UI/Images/ImageDecoding.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

#include "UI/Views/Color.h"

namespace platform {
namespace {

Error decodingError(const std::string& what) { return Error(kUIErrorDomain, UIError::kNotPossible, what); }

bool isPng(std::string_view bytes) { return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0; }

bool isJpeg(std::string_view bytes) {
  return bytes.size() >= 3 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xD8 && uint8_t(bytes[2]) == 0xFF;
}

Result<Bitmap> decodePng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    return decodingError(std::string("PNG: ") + image.message);
  }
  std::unique_ptr<png_image, decltype(&png_image_free)> guard(&image, &png_image_free);
  if (int64_t(image.width) * image.height > kMaxImagePixels) return decodingError("PNG: the picture is too large");
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap = Bitmap::make(int(image.width), int(image.height), 4);
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
    return decodingError(std::string("PNG: ") + image.message);
  }
  return bitmap;
}

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to the decoder.
// Warnings (a file that ends early, corrupt data) count as failures too: a partial picture is not shown.
struct JpegErrors {
  jpeg_error_mgr manager{};
  std::jmp_buf jump{};
  char message[JMSG_LENGTH_MAX] = {};
};

void onJpegError(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  info->err->format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}

void onJpegMessage(j_common_ptr info, int level) {
  if (level >= 0) return;  // trace messages
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  info->err->format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Decodes into `bitmap`; false with `errors.message` on failure. No object with a destructor lives in this
// frame across the jumps.
bool decodeJpegInto(std::string_view bytes, Bitmap& bitmap, JpegErrors& errors) {
  jpeg_decompress_struct info{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = onJpegError;
  errors.manager.emit_message = onJpegMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (int64_t(info.image_width) * info.image_height > kMaxImagePixels) {
    std::snprintf(errors.message, sizeof errors.message, "the picture is too large");
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  bitmap.width = int(info.output_width);
  bitmap.height = int(info.output_height);
  bitmap.channels = 4;
  bitmap.pixels.resize(size_t(bitmap.width) * bitmap.height * 4);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = bitmap.pixels.data() + size_t(info.output_scanline) * bitmap.width * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

Result<Bitmap> decodeJpeg(std::string_view bytes) {
  Bitmap bitmap;
  JpegErrors errors;
  if (!decodeJpegInto(bytes, bitmap, errors)) return decodingError(std::string("JPEG: ") + errors.message);
  return bitmap;
}

}  // namespace

Result<Bitmap> decodeImageData(std::string_view bytes) {
  if (isPng(bytes)) return decodePng(bytes);
  if (isJpeg(bytes)) return decodeJpeg(bytes);
  return decodingError("not a PNG or JPEG picture");
}

Result<Image> imageWithData(std::string_view bytes, const std::string& url) {
  auto bitmap = decodeImageData(bytes);
  if (!bitmap) return bitmap.error();
  Image image;
  image.width = bitmap->width;
  image.height = bitmap->height;
  image.url = url;
  return image;
}

}  // namespace platform
