#include "VDSearch/Commons/VDSearchUtils.h"

#include <array>
#include <future>
#include <utility>

#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDSearch/Commons/VDSearchSiteManager.h"

VD_REGISTER_CLASS(VDSearchSiteManager, platform::Object);

namespace {

// Tested in this order: the first suffix the text contains wins.
const std::array<std::pair<const char*, const char*>, 13> kDomainSites = {{
    {".com.ar", "VDA"},
    {".com.br", "VDB"},
    {".cl", "VDC"},
    {".com.co", "VCO"},
    {".com.mx", "VDM"},
    {".co.cr", "VCR"},
    {".com.pe", "VPE"},
    {".com.ec", "VEC"},
    {".com.pa", "VPA"},
    {".pt", "VPT"},
    {".com.do", "VRD"},
    {".com.uy", "VDU"},
    {".com.ve", "VDV"},
}};

}  // namespace

bool VDSearchUtils::isNullOrEmpty(const platform::json::Value* value) {
  if (!value || value->is_null()) return true;
  const auto* text = value->if_string();
  return text && text->empty();
}

std::optional<std::string> VDSearchUtils::siteIdFromDomainURL(const std::string& domain) {
  for (const auto& [suffix, siteId] : kDomainSites) {
    if (domain.find(suffix) != std::string::npos) return siteId;
  }
  return std::nullopt;
}

platform::Ref<VDSearchSiteManager> VDSearchSiteManager::sharedSiteManagerInstance() {
  static platform::SharedInstance<VDSearchSiteManager> shared("VDSearchSiteManager");
  return shared.get();
}

std::optional<std::string> VDSearchSiteManager::currentSiteId() {
  if (!currentSiteId_) currentSiteId_ = VDCoreUserDefaults::coreUserDefaults()->siteId();
  return currentSiteId_;
}

void VDSearchUtils::runAsyncOnUIThread(std::function<void()> block) {
  if (!block) return;
  if (platform::MainLoop::isMainThread()) {
    block();
    return;
  }
  platform::dispatchAsyncMain(std::move(block));
}

void VDSearchUtils::runSyncOnUIThread(const std::function<void()>& block) {
  if (!block) return;
  if (platform::MainLoop::isMainThread()) {
    block();
    return;
  }
  std::promise<void> done;
  platform::dispatchAsyncMain([&] {
    block();
    done.set_value();
  });
  done.get_future().wait();
}
