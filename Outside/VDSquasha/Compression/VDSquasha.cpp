#include "VDSquasha/Compression/VDSquasha.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <exception>
#include <new>

using platform::Error;
using platform::Result;

namespace {

constexpr size_t kChunk = size_t{64} * 1024;
// zlib counts input in unsigned ints; larger buffers are fed in pieces of this size.
constexpr size_t kMaxFeed = UINT_MAX;

Error squashaError(int64_t code, const std::string& description) {
  return Error(VDSquashaErrorDomain, code, description);
}

int windowBits(VDSquashaFormat format) {
  switch (format) {
    case VDSquashaFormat::GZip:
      return MAX_WBITS + 16;
    case VDSquashaFormat::Zlib:
      return MAX_WBITS;
    case VDSquashaFormat::RawDeflate:
      return -MAX_WBITS;
  }
  return MAX_WBITS + 16;
}

// Hands zlib the next piece of `data` once it has used up the previous one.
void feed(z_stream& stream, std::string_view data, size_t& fed) {
  if (stream.avail_in != 0 || fed == data.size()) return;
  size_t piece = std::min(data.size() - fed, kMaxFeed);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + fed));
  stream.avail_in = static_cast<uInt>(piece);
  fed += piece;
}

struct DeflateStream {
  z_stream stream{};
  bool open = false;
  ~DeflateStream() {
    if (open) deflateEnd(&stream);
  }
};

struct InflateStream {
  z_stream stream{};
  bool open = false;
  ~InflateStream() {
    if (open) inflateEnd(&stream);
  }
};

Result<std::string> compress(std::string_view data, VDSquashaFormat format, int level) {
  DeflateStream d;
  if (deflateInit2(&d.stream, level, Z_DEFLATED, windowBits(format), 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    return squashaError(kVDSquashaErrorInternal, "The compressor could not start");
  }
  d.open = true;

  std::string out;
  out.reserve(deflateBound(&d.stream, static_cast<uLong>(data.size())));
  std::array<char, kChunk> buffer;
  size_t fed = 0;
  for (;;) {
    feed(d.stream, data, fed);
    int flush = (fed == data.size()) ? Z_FINISH : Z_NO_FLUSH;
    d.stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
    d.stream.avail_out = static_cast<uInt>(buffer.size());
    int rc = deflate(&d.stream, flush);
    out.append(buffer.data(), buffer.size() - d.stream.avail_out);
    if (rc == Z_STREAM_END) return out;
    if (rc != Z_OK && rc != Z_BUF_ERROR) {
      return squashaError(kVDSquashaErrorInternal, "Compression failed");
    }
  }
}

Result<std::string> decompress(std::string_view data, size_t maxSize, VDSquashaFormat format) {
  InflateStream i;
  if (inflateInit2(&i.stream, windowBits(format)) != Z_OK) {
    return squashaError(kVDSquashaErrorInternal, "The decompressor could not start");
  }
  i.open = true;
  z_stream& zs = i.stream;

  std::string out;
  std::array<char, kChunk> buffer;
  size_t fed = 0;
  for (;;) {
    feed(zs, data, fed);
    zs.next_out = reinterpret_cast<Bytef*>(buffer.data());
    zs.avail_out = static_cast<uInt>(buffer.size());
    uLong consumedBefore = zs.total_in;
    int rc = inflate(&zs, Z_NO_FLUSH);
    size_t produced = buffer.size() - zs.avail_out;
    if (produced > maxSize - out.size()) {
      return squashaError(kVDSquashaErrorSizeLimitExceeded,
                          "The data inflates to more than " + std::to_string(maxSize) + " bytes");
    }
    out.append(buffer.data(), produced);

    bool inputLeft = zs.avail_in != 0 || fed < data.size();
    switch (rc) {
      case Z_STREAM_END:
        if (!inputLeft) return out;
        // Only gzip may go on, with another member; anything else after the end is refused.
        if (format != VDSquashaFormat::GZip) return squashaError(kVDSquashaErrorCorruptData, "Bytes follow the end");
        if (inflateReset(&zs) != Z_OK) return squashaError(kVDSquashaErrorInternal, "Decompression failed");
        break;
      case Z_OK:
      case Z_BUF_ERROR:
        // Without input left and with room to spare, zlib is waiting for bytes that will never come.
        if (!inputLeft && zs.avail_out != 0) {
          return squashaError(kVDSquashaErrorTruncatedData, "The compressed data ends too early");
        }
        // zlib stalls only on input it cannot use; never spin on it.
        if (produced == 0 && zs.total_in == consumedBefore) {
          return squashaError(kVDSquashaErrorCorruptData, "The compressed data is damaged");
        }
        break;
      case Z_MEM_ERROR:
        return squashaError(kVDSquashaErrorInternal, "Out of memory while decompressing");
      default:  // Z_DATA_ERROR, Z_NEED_DICT, Z_STREAM_ERROR
        return squashaError(kVDSquashaErrorCorruptData,
                            std::string("The compressed data is damaged") + (zs.msg ? std::string(": ") + zs.msg : ""));
    }
  }
}

}  // namespace

Result<std::string> VDSquasha::compressData(std::string_view data, VDSquashaFormat format, int level) {
  if (level < -1 || level > 9) {
    return squashaError(kVDSquashaErrorInvalidArgument,
                        "Compression level " + std::to_string(level) + " is not -1...9");
  }
  try {
    return compress(data, format, level);
  } catch (const std::exception&) {
    return squashaError(kVDSquashaErrorInternal, "Out of memory while compressing");
  }
}

Result<std::string> VDSquasha::decompressData(std::string_view data, size_t maxSize, VDSquashaFormat format) {
  try {
    return decompress(data, maxSize, format);
  } catch (const std::exception&) {
    return squashaError(kVDSquashaErrorInternal, "Out of memory while decompressing");
  }
}

Result<std::string> dataByGZipCompressingWithError(std::string_view data) {
  return VDSquasha::compressData(data, VDSquashaFormat::GZip);
}

Result<std::string> dataByGZipDecompressingDataWithError(std::string_view data, size_t maxSize) {
  return VDSquasha::decompressData(data, maxSize, VDSquashaFormat::GZip);
}
