#pragma once
// Compression of byte buffers over zlib: gzip (RFC 1952), zlib (RFC 1950) and raw deflate (RFC 1951).
//
//   auto body = dataByGZipCompressingWithError(json);      // Result<std::string>
//   auto text = VDSquasha::decompressData(bytes, 1 << 20);  // at most 1 MiB comes out
//
// Decompression never trusts its input: output stops at `maxSize` bytes and the call fails (so a small
// "bomb" that would inflate to gigabytes costs at most `maxSize` of memory), and input that is cut short,
// damaged (a wrong checksum or length included) or followed by anything but another gzip member fails
// too. A gzip buffer may hold several members one after another (as `cat a.gz b.gz` makes); their
// contents are joined and the limit applies to the total. Every failure is an Error of VDSquashaErrorDomain;
// nothing throws.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Foundation/Errors/Result.h"

inline const std::string VDSquashaErrorDomain = "VDSquashaErrorDomain";
// Error codes of VDSquashaErrorDomain.
inline constexpr int64_t kVDSquashaErrorInvalidArgument = 1;    // a compression level outside -1...9
inline constexpr int64_t kVDSquashaErrorInternal = 2;           // zlib could not start, or memory ran out
inline constexpr int64_t kVDSquashaErrorCorruptData = 3;        // not the format, bad checksum, trailing bytes
inline constexpr int64_t kVDSquashaErrorTruncatedData = 4;      // the input ends inside the stream (or is empty)
inline constexpr int64_t kVDSquashaErrorSizeLimitExceeded = 5;  // the output would pass the caller's limit

// The limit that decompression applies when the caller names none.
inline constexpr size_t kVDSquashaDefaultMaxDecompressedSize = size_t{64} << 20;

enum class VDSquashaFormat {
  GZip,        // header, deflate data, CRC-32 and length (what "Content-Encoding: gzip" means)
  Zlib,        // two-byte header, deflate data, Adler-32
  RawDeflate,  // deflate data alone
};

class VDSquasha {
 public:
  // Zlib's default level (6).
  static constexpr int kDefaultLevel = -1;

  // `data` compressed in `format` at `level` (0 stores, 1 is fastest, 9 is smallest, -1 the default).
  // The gzip header carries no name and no time, so the same input always gives the same bytes.
  static platform::Result<std::string> compressData(std::string_view data,
                                                    VDSquashaFormat format = VDSquashaFormat::GZip,
                                                    int level = kDefaultLevel);
  // The bytes that `data` (in `format`) holds, when there are at most `maxSize` of them.
  static platform::Result<std::string> decompressData(std::string_view data,
                                                      size_t maxSize = kVDSquashaDefaultMaxDecompressedSize,
                                                      VDSquashaFormat format = VDSquashaFormat::GZip);
};

// The data extension the system calls: the receiver's bytes gzip-compressed, or the error.
platform::Result<std::string> dataByGZipCompressingWithError(std::string_view data);
// Its counterpart: the bytes of a gzip buffer, at most `maxSize` of them.
platform::Result<std::string> dataByGZipDecompressingDataWithError(
    std::string_view data, size_t maxSize = kVDSquashaDefaultMaxDecompressedSize);
