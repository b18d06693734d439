// Universal links are outside input: any text given as a web page (as given, and as a marketplace page) is
// translated into a section link, made into a router and navigated without a crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "Foundation/Files/Files.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Vendaro/Navigation/VDDeepLinkSectionNavigator.h"
#include "Vendaro/Placeholders/Navigation/VDNavigationPlaceholders.h"

namespace {

void setUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  // Campaigns are written, so they go to a scratch data directory of this target, emptied at each start.
  std::error_code ignored;
  const auto scratch = std::filesystem::temp_directory_path(ignored) / "vendaro-fuzz-UniversalLinks";
  std::filesystem::remove_all(scratch, ignored);
  platform::files::setDataDirectory(scratch);
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  VDLoyalSummaryUserInfo::setHasSavedData(true);
}

void translate(const std::string& text) {
  if (auto url = platform::Url::parse(text)) std::make_shared<VDDeepLinkSectionNavigator>()->makeSectionForURL(*url);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setUpOnce();
  std::string text(reinterpret_cast<const char*>(data), size);
  translate(text);
  translate("https://click.vendaro.com.ar/?" + text);
  translate("https://item.vendaro.com.ar/" + text);
  return 0;
}
