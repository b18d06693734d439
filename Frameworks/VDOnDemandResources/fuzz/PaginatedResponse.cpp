// A refresh page comes from the server: reading it never crashes, whatever the body.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "VDOnDemandResources/Models/VDODPaginatedResponse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto page = VDODPaginatedResponse::fromData(text);
  if (page && page->data) {
    for (const auto& resource : *page->data) (void)resource.name;
  }
  return 0;
}
