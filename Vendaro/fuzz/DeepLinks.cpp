// Deep links are outside input: any text opened as a link (as given, and as a "kelto" link) goes through the
// router factory, the route registry, the order link rewriting and the link builders without a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Foundation/Files/Files.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "Vendaro/Routing/VDCheckoutDeepLinkBuilder.h"
#include "Vendaro/Routing/VDDeeplinkProcessor.h"
#include "Vendaro/Routing/VDMyOrdersDeeplinkHelper.h"
#include "Vendaro/Routing/VDRouterFactory.h"
#include "Vendaro/Routing/VIPDeepLinkBuilder.h"
#include "Vendaro/Utilities/VDJSONAndURL.h"

namespace {

void setUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  // Campaigns and settings are written, so they go to a scratch data directory of this target, never the
  // user's; it is emptied at the start of each run (late background writes make removing it at exit racy).
  std::error_code ignored;
  const auto scratch = std::filesystem::temp_directory_path(ignored) / "vendaro-fuzz-DeepLinks";
  std::filesystem::remove_all(scratch, ignored);
  platform::files::setDataDirectory(scratch);
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
}

void openLink(const std::string& text, const platform::Ref<platform::ViewController>& pusher) {
  auto url = platform::Url::parse(text);
  VDDeeplinkProcessor::openURLPushViewControllerAnimated(url, pusher, true);
  VDMyPurchasesDeeplinkHelper::helper().tranformDeeplinkURL(text);
  VDMySalesDeeplinkHelper::helper().tranformDeeplinkURL(text);
  if (!url) return;
  auto query = queryDictionary(*url);
  VDCheckoutDeepLinkBuilder().buildURLbyDictionaryAndHostType(
      platform::json::Object{{"params", platform::json::Object{{"itemId", url->lastPathComponent()}}},
                             {"query", query}},
      VDCheckoutDeeplinkHostTypeNew);
  VIPDeepLinkBuilder::buildURLSource(url->lastPathComponent(), url->queryValue("source"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setUpOnce();
  std::string text(reinterpret_cast<const char*>(data), size);
  auto pusher = std::make_shared<VDViewController>();
  openLink(text, pusher);
  openLink("kelto://" + text, nullptr);
  return 0;
}
