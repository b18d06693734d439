// An item page answer comes from the server: turning it into the page model, completing its deferred cards and
// reading what the cards and the buy box read never crashes, whatever the body.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Foundation/Json/Json.h"
#include "VDVIP/Model/VDVIP.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = platform::json::parse(text);
  if (!parsed) return 0;
  VDVIP page(*parsed);
  if (!page.mainInfo) std::abort();
  const auto& info = *page.mainInfo;
  (void)info.picturesToShow();
  (void)info.paymentInfoURL();
  (void)info.hasDiscount();
  (void)info.shouldShowCartButton();
  (void)page.hasQuestionSection();
  size_t before = page.sections ? page.sections->size() : 0;
  auto added = page.completeVIPWithSections(platform::json::arrayFor(*parsed, "sections"));
  if (page.sections && page.sections->size() > before + added.size()) std::abort();
  if (const auto* query = parsed->if_object()) (void)VDVIP::vipWithQueryDictionary(*query);
  return 0;
}
