#pragma once
// A stored billing info of the options answer: its data as received. Plain record; main loop.

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDCheckoutCommonStoredBillingInfo : public platform::Object {
  VD_OBJECT(VDCheckoutCommonStoredBillingInfo)

 public:
  platform::json::Object data;
};
