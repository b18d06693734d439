#pragma once
// The item page's two requests, on the front-end API (VDVIPUtils::vipApiURL), authentication mode 3 (the
// token when someone is signed in):
//   GET /vips/<itemId>                   the page; the success result is a platform::Ref<VDVIP>. An answer
//                                        that is not an object with a "main_info" record is a failure
//                                        (kURLErrorDomain, kCannotParseResponse), never an empty page.
//   GET /vips/<itemId>/sections?ids=a,b  the deferred cards; the page object swaps them in and the success
//                                        result is the VDVIPSections added.
// The item id is one path segment, encoded; a caller checks it first (VDVIPUtils::isValidItemId).
// The factories return a configured service; the caller sets the callbacks and dispatch()es it.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "VDVIP/Model/VDVIP.h"
#include "VDVIP/Services/VDVIPBaseService.h"

using VDVIPStringMap = std::map<std::string, std::string>;

class VDVIPService : public VDVIPBaseService {
  VD_OBJECT(VDVIPService)

 public:
  VDVIPService() = default;

  static platform::Ref<VDVIPService> vipServiceWithItemIdHeader(const std::string& itemId,
                                                                const VDVIPStringMap& header);
  static platform::Ref<VDVIPService> vipServiceWithItemIdQueryParamsHeader(
      const std::string& itemId, const std::optional<VDVIPStringMap>& queryParams,
      const std::optional<VDVIPStringMap>& header);
  // The parameters with "subscription_enabled" added when the subscriptions experiment's variant has an
  // "enabled" value (text as is; a boolean as "true"/"false").
  static std::optional<VDVIPStringMap> queryParamsWithSubscriptionVariant(const std::optional<VDVIPStringMap>& params);
  static platform::Ref<VDVIPService> vipServiceForSectionsIdsVipObject(const std::vector<std::string>& sectionIds,
                                                                       const platform::Ref<VDVIP>& page);
};
