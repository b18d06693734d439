#include "VDVIP/Utils/VDVIPShare.h"

#include "KeltoSDK/LibraryComponents/Share/VDURLShareWrapper.h"
#include "VDVIP/Model/VDVIPJson.h"

platform::Ref<platform::ActivityViewController> vdvip_shareSheetForItem(const VDVIPMainInfo& info) {
  if (!vdvip::hasText(info.itemTitle) || !vdvip::hasText(info.itemUrl)) return nullptr;
  auto source = VDURLShareWrapper::activityItemSourceUrlWithItemUrlMainPictureAndItemTitle(*info.itemUrl, std::nullopt,
                                                                                           *info.itemTitle);
  auto sheet = std::make_shared<platform::ActivityViewController>(source->shareSheetItems());
  sheet->setExcludedActivityTypes({"ActivityTypePostToWeibo", platform::kActivityTypePrint,
                                   "ActivityTypeAssignToContact", platform::kActivityTypeSaveToCameraRoll,
                                   "ActivityTypeAddToReadingList", "ActivityTypePostToFlickr",
                                   "ActivityTypePostToVimeo", "ActivityTypePostToTencentWeibo"});
  return sheet;
}
