// Server answers of the legacy client are outside input: any text read as a user record, an error body, a
// profile setup query or an item title ends in a value, never in a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "VDCommons/Extensions/VDJSONExtensions.h"
#include "Vendaro/Networking/VDRequest.h"
#include "Vendaro/User/VDUser.h"
#include "Vendaro/Utilities/VDJSONAndURL.h"
#include "Vendaro/Utilities/VDStringUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  if (auto json = vd_JSONValue(text); json && json->is_object()) {
    VDUser user(json->get_object());
    user.mustShowFirstPageSellerRegister();
    user.getCard(1);
  }
  platform::Error error("HTTPPropertyStatusCode", 400);
  error.userInfo[kVDErrorResponseKey] = text;
  VDError parsed(error);
  (void)parsed.canRetry();
  vd_decodeHTML(text);
  if (auto url = platform::Url::parse("https://x.com/?" + text)) queryDictionary(*url);
  return 0;
}
