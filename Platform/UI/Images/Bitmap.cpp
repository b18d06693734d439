#include "UI/Images/Bitmap.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>

#include "Foundation/Files/Files.h"

namespace platform {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";

Error pngError(const std::string& what) { return Error(kUIErrorDomain, UIError::kNotPossible, "PNG: " + what); }

uint32_t readU32(const std::string& bytes, size_t at) {
  return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
         (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
}

void writeU32(std::string& out, uint32_t value) {
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void writeChunk(std::string& out, const char* type, const std::string& data) {
  writeU32(out, static_cast<uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  writeU32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

int channelsOf(int colorType) {
  switch (colorType) {
    case 0:
      return 1;
    case 2:
      return 3;
    case 4:
      return 2;
    case 6:
      return 4;
    default:
      return 0;
  }
}

uint8_t paeth(int a, int b, int c) {
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : (pb <= pc ? b : c));
}

// Undoes the per-row filters in place; false for an unknown filter.
bool unfilter(std::vector<uint8_t>& data, int width, int height, int bpp, std::vector<uint8_t>& out) {
  size_t stride = static_cast<size_t>(width) * bpp;
  out.assign(stride * height, 0);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = &data[y * (stride + 1)];
    uint8_t* dst = &out[y * stride];
    const uint8_t* up = y ? &out[(y - 1) * stride] : nullptr;
    for (size_t i = 0; i < stride; ++i) {
      int a = i >= static_cast<size_t>(bpp) ? dst[i - bpp] : 0;
      int b = up ? up[i] : 0;
      int c = up && i >= static_cast<size_t>(bpp) ? up[i - bpp] : 0;
      uint8_t x = row[1 + i];
      switch (row[0]) {
        case 0:
          dst[i] = x;
          break;
        case 1:
          dst[i] = static_cast<uint8_t>(x + a);
          break;
        case 2:
          dst[i] = static_cast<uint8_t>(x + b);
          break;
        case 3:
          dst[i] = static_cast<uint8_t>(x + (a + b) / 2);
          break;
        case 4:
          dst[i] = static_cast<uint8_t>(x + paeth(a, b, c));
          break;
        default:
          return false;
      }
    }
  }
  return true;
}

}  // namespace

Bitmap Bitmap::make(int width, int height, int channels, double scale) {
  Bitmap bitmap{width, height, channels, scale, {}};
  bitmap.pixels.assign(static_cast<size_t>(std::max(0, width)) * std::max(0, height) * channels, 0);
  return bitmap;
}

void Bitmap::pixelAt(int x, int y, uint8_t rgba[4]) const {
  const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * channels];
  if (channels == 1) {
    rgba[0] = rgba[1] = rgba[2] = p[0];
    rgba[3] = 255;
  } else {
    std::copy(p, p + 4, rgba);
  }
}

void Bitmap::setPixel(int x, int y, const uint8_t rgba[4]) {
  uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * channels];
  if (channels == 1) {
    p[0] = rgba[0];
  } else {
    std::copy(rgba, rgba + 4, p);
  }
}

Result<Bitmap> Bitmap::decodePng(const std::string& bytes) {
  if (bytes.size() < 8 || bytes.compare(0, 8, std::string(kSignature, 8)) != 0) return pngError("not a PNG");
  int width = 0, height = 0, colorType = -1;
  std::string compressed;
  for (size_t at = 8; at + 8 <= bytes.size();) {
    uint32_t length = readU32(bytes, at);
    std::string type = bytes.substr(at + 4, 4);
    if (at + 12 + length > bytes.size()) return pngError("truncated chunk " + type);
    std::string data = bytes.substr(at + 8, length);
    if (type == "IHDR") {
      if (length < 13) return pngError("short header");
      width = static_cast<int>(readU32(data, 0));
      height = static_cast<int>(readU32(data, 4));
      colorType = uint8_t(data[9]);
      if (uint8_t(data[8]) != 8 || uint8_t(data[12]) != 0) return pngError("only 8-bit, non-interlaced pictures");
    } else if (type == "IDAT") {
      compressed += data;
    } else if (type == "IEND") {
      break;
    }
    at += 12 + length;
  }
  int source = channelsOf(colorType);
  if (source == 0 || width <= 0 || height <= 0 || width > 16384 || height > 16384)
    return pngError("unsupported picture");
  std::vector<uint8_t> raw(static_cast<size_t>(height) * (static_cast<size_t>(width) * source + 1));
  uLongf rawSize = raw.size();
  if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(compressed.data()), compressed.size()) != Z_OK ||
      rawSize != raw.size()) {
    return pngError("damaged image data");
  }
  std::vector<uint8_t> plain;
  if (!unfilter(raw, width, height, source, plain)) return pngError("unknown row filter");
  Bitmap bitmap = make(width, height, 4);
  for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) {
    const uint8_t* s = &plain[i * source];
    uint8_t* d = &bitmap.pixels[i * 4];
    bool grey = source <= 2;
    d[0] = s[0];
    d[1] = grey ? s[0] : s[1];
    d[2] = grey ? s[0] : s[2];
    d[3] = source == 2 ? s[1] : (source == 4 ? s[3] : 255);
  }
  return bitmap;
}

Result<Bitmap> Bitmap::fromPngFile(const std::filesystem::path& path) {
  auto bytes = files::readFile(path);
  if (!bytes) return bytes.error();
  auto bitmap = decodePng(*bytes);
  if (!bitmap) return bitmap.error();
  std::string name = path.stem().string();
  if (name.ends_with("@2x")) bitmap->scale = 2;
  if (name.ends_with("@3x")) bitmap->scale = 3;
  return bitmap;
}

std::string Bitmap::pngData() const {
  if (isEmpty() || (channels != 1 && channels != 4)) return {};
  std::string header;
  writeU32(header, static_cast<uint32_t>(width));
  writeU32(header, static_cast<uint32_t>(height));
  header += std::string{8, static_cast<char>(channels == 1 ? 0 : 6), 0, 0, 0};
  std::string raw;
  size_t stride = static_cast<size_t>(width) * channels;
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    raw.append(reinterpret_cast<const char*>(&pixels[y * stride]), stride);
  }
  std::string compressed(compressBound(raw.size()), '\0');
  uLongf size = compressed.size();
  compress2(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), raw.size(),
            6);
  compressed.resize(size);
  std::string out(kSignature, 8);
  writeChunk(out, "IHDR", header);
  writeChunk(out, "IDAT", compressed);
  writeChunk(out, "IEND", {});
  return out;
}

}  // namespace platform
