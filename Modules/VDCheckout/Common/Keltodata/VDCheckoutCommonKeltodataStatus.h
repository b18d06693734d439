#pragma once
// A flow's first-party tracking status: the purchase described for every checkout page track (items,
// shipping, payments, totals). Each flow answers its own; the base describes nothing.

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDCheckoutCommonKeltodataStatus : public platform::Object {
  VD_OBJECT(VDCheckoutCommonKeltodataStatus)

 public:
  // Computed on each call from the flow's current choices.
  virtual platform::json::Object keltodataStatusDictionary() { return {}; }
};
