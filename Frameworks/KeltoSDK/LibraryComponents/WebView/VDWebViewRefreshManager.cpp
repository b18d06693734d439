#include "KeltoSDK/LibraryComponents/WebView/VDWebViewRefreshManager.h"

#include "Foundation/Testing/Reset.h"

VD_REGISTER_CLASS(VDWebViewRefreshManager, Object);

platform::Ref<VDWebViewRefreshManager> VDWebViewRefreshManager::refreshManager() {
  static platform::SharedInstance<VDWebViewRefreshManager> shared("VDWebViewRefreshManager");
  return shared.get();
}

void VDWebViewRefreshManager::loadTagForView(const std::string& tag, const std::string& view) {
  refreshMap_[view] = tag;
}

void VDWebViewRefreshManager::loadCurrentView(const std::string& view) { views_.insert(view); }

bool VDWebViewRefreshManager::shouldReloadView(const std::string& view) {
  auto it = refreshMap_.find(view);
  if (it == refreshMap_.end()) return false;
  auto loaded = views_.find(it->second);
  if (loaded == views_.end()) return false;
  views_.erase(loaded);
  return true;
}
