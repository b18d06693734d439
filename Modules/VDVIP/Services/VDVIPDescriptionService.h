#pragma once
// The full description of one item: GET /vips/<itemId>/description on the front-end API, with the query
// parameter "source" when the source is not empty. The item id is one encoded path segment. The success
// result is a platform::Ref<VDVIPDescriptionInformation>; an answer that is not a JSON object is a failure
// (kURLErrorDomain, kCannotParseResponse). The caller sets the callbacks and dispatch()es (VDVIPBaseService).

#include <string>

#include "VDVIP/Model/Description/VDVIPDescriptionModels.h"
#include "VDVIP/Services/VDVIPBaseService.h"

class VDVIPDescriptionService : public VDVIPBaseService {
  VD_OBJECT(VDVIPDescriptionService)

 public:
  VDVIPDescriptionService() = default;
  // initWithItemId:source:
  static platform::Ref<VDVIPDescriptionService> make(const std::string& itemId, const std::string& source);
};
