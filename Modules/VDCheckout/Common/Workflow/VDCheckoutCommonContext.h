#pragma once
// The base of the flows' context records (the direct purchase's, the cart's), and the protocol through which
// a step reads and writes what the checkout remembers across steps. Main loop only.

#include "Foundation/Objects/Object.h"

class VDCheckoutCommonContext : public platform::Object {
  VD_OBJECT(VDCheckoutCommonContext)
};

class VDCheckoutCommonContextCacheDelegate {
 public:
  virtual ~VDCheckoutCommonContextCacheDelegate() = default;
  // Yes while the buyer has left review to change a choice; finishing the step returns to review.
  virtual bool isInEditMode() = 0;
  virtual void setIsInEditMode(bool isInEditMode) = 0;
};
