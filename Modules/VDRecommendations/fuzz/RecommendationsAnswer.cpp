// A recommendations answer comes from the server: reading it never crashes, whatever the body, and the strict
// read and the lenient one agree on well-shaped answers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Foundation/Json/Json.h"
#include "VDRecommendations/Models/VDRecommendationsModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = platform::json::parse(text);
  if (!parsed || !parsed->is_object()) return 0;
  const auto& object = parsed->as_object();
  VDRecommendationsModel lenient(object);
  auto strict = VDRecommendationsModel::modelWithDictionary(object);
  if (strict && (*strict)->items().size() != lenient.items().size()) std::abort();
  for (const auto& item : lenient.items()) {
    (void)item->thumbnail();
    (void)item->secondaryAction();
  }
  return 0;
}
