#include "VDNetworking/Images/VDImageDecoding.h"

#include <cstdint>

namespace {

uint32_t bigEndian(std::string_view b, size_t at, size_t count) {
  uint32_t value = 0;
  for (size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(b[at + i]);
  return value;
}

uint32_t littleEndian16(std::string_view b, size_t at) {
  return static_cast<unsigned char>(b[at]) | (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8);
}

std::optional<VDImageHeader> readPng(std::string_view b) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (b.size() < 24 || b.substr(0, 8) != kSignature || b.substr(12, 4) != "IHDR") return std::nullopt;
  uint32_t width = bigEndian(b, 16, 4), height = bigEndian(b, 20, 4);
  if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return std::nullopt;
  return VDImageHeader{VDImageFormat::PNG, double(width), double(height)};
}

std::optional<VDImageHeader> readGif(std::string_view b) {
  if (b.size() < 10 || (b.substr(0, 6) != "GIF87a" && b.substr(0, 6) != "GIF89a")) return std::nullopt;
  uint32_t width = littleEndian16(b, 6), height = littleEndian16(b, 8);
  if (width == 0 || height == 0) return std::nullopt;
  return VDImageHeader{VDImageFormat::GIF, double(width), double(height)};
}

bool isStartOfFrame(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<VDImageHeader> readJpeg(std::string_view b) {
  if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8) {
    return std::nullopt;
  }
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
    unsigned char marker = static_cast<unsigned char>(b[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame header
    uint32_t length = bigEndian(b, at + 2, 2);
    if (length < 2) return std::nullopt;
    if (isStartOfFrame(marker)) {
      if (at + 9 > b.size() || length < 7) return std::nullopt;
      uint32_t height = bigEndian(b, at + 5, 2), width = bigEndian(b, at + 7, 2);
      if (width == 0 || height == 0) return std::nullopt;
      return VDImageHeader{VDImageFormat::JPEG, double(width), double(height)};
    }
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<VDImageHeader> vdReadImageHeader(std::string_view bytes) {
  if (auto png = readPng(bytes)) return png;
  if (auto gif = readGif(bytes)) return gif;
  return readJpeg(bytes);
}

std::optional<platform::Image> vdImageFromData(std::string_view bytes, const std::string& url,
                                               bool acceptUnknownFormat) {
  if (auto header = vdReadImageHeader(bytes)) return platform::Image{{}, header->width, header->height, url};
  if (acceptUnknownFormat && !bytes.empty()) return platform::Image{{}, 0, 0, url};
  return std::nullopt;
}
