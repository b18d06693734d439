#pragma once
// The marketplace site that searches run on, one for all results screens.
//
//   VDSearchSiteManager::sharedSiteManagerInstance()->currentSiteId();   // "VDA"
//
// With no site stored, the first read takes the core site id of that moment and keeps it, even when the core
// site changes afterwards, until resetCurrentSearchSiteId(). Main loop only.

#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"

class VDSearchSiteManager : public platform::Object {
  VD_OBJECT(VDSearchSiteManager)

 public:
  VDSearchSiteManager() = default;
  static platform::Ref<VDSearchSiteManager> sharedSiteManagerInstance();

  std::optional<std::string> currentSiteId();
  void setCurrentSiteId(std::optional<std::string> siteId) { currentSiteId_ = std::move(siteId); }
  void resetCurrentSearchSiteId() { currentSiteId_.reset(); }

 private:
  std::optional<std::string> currentSiteId_;
};
