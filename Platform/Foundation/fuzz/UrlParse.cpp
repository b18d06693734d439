// Deep links and links in pages are outside input: parsing and reading a URL never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Foundation/Url/Url.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto url = platform::Url::parse(text)) {
    (void)url->pathComponents();
    (void)url->queryItems();
    (void)url->host();
  }
  (void)platform::percentDecode(text);
  return 0;
}
