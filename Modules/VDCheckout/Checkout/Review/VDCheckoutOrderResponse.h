#pragma once
// The order service's answer as the flow engine reads it: the placed order's id, its shipment and payments.
// Plain records; main loop.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"

struct VDCheckoutCommonOrderResponsePayment {
  std::optional<std::string> referenceId;
  std::optional<int64_t> paymentId;
  std::optional<std::string> status;
  std::optional<std::string> statusDetail;
};

struct VDCheckoutOrderShipment {
  std::optional<int64_t> shipmentId;
};

struct VDCheckoutOrderRead {
  std::optional<int64_t> orderId;
  std::optional<VDCheckoutOrderShipment> shipment;
  std::vector<VDCheckoutCommonOrderResponsePayment> payments;
};

class VDCheckoutOrderResponse : public platform::Object {
  VD_OBJECT(VDCheckoutOrderResponse)

 public:
  std::optional<VDCheckoutOrderRead> orderModel;
};
