// Server answers are outside input: parsing and typed reads never crash, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Foundation/Json/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto parsed = platform::json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (parsed) {
    (void)platform::json::stringify(*parsed);
    (void)platform::json::stringFor(*parsed, "id");
    (void)platform::json::int64Like(*parsed, "id");
  }
  return 0;
}
