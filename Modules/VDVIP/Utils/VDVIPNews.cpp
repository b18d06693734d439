#include "VDVIP/Utils/VDVIPNews.h"

#include "Foundation/Defaults/UserDefaults.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDVIP/Model/VDVIPJson.h"

VD_REGISTER_ABSTRACT_CLASS(VDVIPNews, Object);

VDVIPNews::VDVIPNews(platform::json::ObjectView record)
    : newsId(vdvip::idTextFor(record, "id")), message(vd_stringForKey(record, "message")) {}

bool VDVIPNewsUtils::shouldShowNewsWithId(const std::optional<std::string>& newsId) {
  if (!newsId || newsId->empty()) return false;
  return !platform::UserDefaults::standard()->boolForKey(kKeyPrefix + *newsId);
}

void VDVIPNewsUtils::markNewsIdAsShown(const std::optional<std::string>& newsId) {
  if (!newsId || newsId->empty()) return;
  platform::UserDefaults::standard()->set(kKeyPrefix + *newsId, true);
}
