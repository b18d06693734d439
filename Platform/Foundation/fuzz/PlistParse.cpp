// Stored property lists, string tables and archives may be damaged: reading them never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Foundation/Archives/KeyedUnarchiver.h"
#include "Foundation/Bundles/StringsFile.h"
#include "Foundation/Defaults/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  (void)platform::parsePlist(bytes);
  (void)platform::parseStringsFile(bytes);
  (void)platform::KeyedUnarchiver::unarchiveObject(bytes, {"Object"});
  return 0;
}
