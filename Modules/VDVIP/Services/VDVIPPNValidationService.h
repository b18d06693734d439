#pragma once
// Whether a new quantity still ships with the item's current shipping method (Portano items): GET
// /vips/<item id>/quantity?quantity=...&destination_key_type=zip_code&destination_key=...&shipping_method_id=...
// on the front-end API, authentication mode 3 as the page request. The success result is a
// platform::Ref<VDVIPPNValidation>; a body that is not JSON gives an answer with every member empty.
//
//   auto service = VDVIPPNValidationService::serviceWithItemIdQueryParams("VDA123", query);
//   service->setSuccessBlock([](auto&, const std::any& result) { ... });
//   service->dispatch();

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "VDVIP/Model/VDVIPShippingModels.h"
#include "VDVIP/Services/VDVIPService.h"

// The answer: "ok" (with the shipping option and calculator data that now apply) or "error" (a title and
// the buttons {"type": "change_shipping_method" | "change_quantity", "label"} to offer).
class VDVIPPNValidation : public platform::Object {
  VD_OBJECT(VDVIPPNValidation)
 public:
  explicit VDVIPPNValidation(platform::json::ObjectView record);
  std::optional<std::string> status;
  std::optional<std::string> title;
  platform::json::Array buttons;
  bool titleCompleted = false;
  platform::Ref<VDVIPShipping> shipping;
  platform::Ref<VDVIPShippingCalculatorData> shippingCalculatorData;
};

class VDVIPPNValidationService : public VDVIPBaseService {
  VD_OBJECT(VDVIPPNValidationService)
 public:
  VDVIPPNValidationService() = default;
  // initWithItemId:queryParams: — the item id is one encoded path segment; the parameters go in their order,
  // each value encoded; no query string for no parameters.
  static platform::Ref<VDVIPPNValidationService> serviceWithItemIdQueryParams(
      const std::string& itemId, const platform::json::Object& queryParams);
};
