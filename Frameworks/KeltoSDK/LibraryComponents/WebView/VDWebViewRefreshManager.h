#pragma once
// Which in-app web pages reload when they are shown again. A page names itself with the meta tag
// "x-webview-name" and may ask, with "x-webview-refresh-with", to reload once another named page has loaded:
// after page b loads, the next showing of a page that waits for b reloads it, and consumes b for every page
// that waits for it. One shared instance for the whole run; main thread only.

#include <map>
#include <set>
#include <string>

#include "Foundation/Objects/Object.h"

class VDWebViewRefreshManager : public platform::Object {
  VD_OBJECT(VDWebViewRefreshManager)

 public:
  static platform::Ref<VDWebViewRefreshManager> refreshManager();

  // Page `view` reloads after page `tag` has loaded (a later tag replaces the earlier one).
  void loadTagForView(const std::string& tag, const std::string& view);
  // Page `view` has finished loading.
  void loadCurrentView(const std::string& view);
  // YES once when the page that `view` waits for has loaded since (and consumes that load).
  bool shouldReloadView(const std::string& view);

  const std::map<std::string, std::string>& refreshMap() const { return refreshMap_; }
  const std::set<std::string>& views() const { return views_; }

 private:
  std::map<std::string, std::string> refreshMap_;
  std::set<std::string> views_;
};
