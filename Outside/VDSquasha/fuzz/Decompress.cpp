// Compressed answers are outside input: decompression of any bytes, in every format, ends in a value or an
// error within its limit, and never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "VDSquasha/Compression/VDSquasha.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (auto format : {VDSquashaFormat::GZip, VDSquashaFormat::Zlib, VDSquashaFormat::RawDeflate}) {
    auto result = VDSquasha::decompressData(bytes, 1 << 20, format);
    if (result && result->size() > (1 << 20)) __builtin_trap();
  }
  return 0;
}
