#pragma once
// What a host of the legacy buying flow's inline error answers: the view below which the error is shown
// and, optionally, its bottom constraint, which the error setter takes out while the error shows and puts
// back when it hides it.

#include "UI/Views/LayoutConstraint.h"
#include "UI/Views/View.h"

class VDCheckoutErrorSetterProtocol {
 public:
  virtual ~VDCheckoutErrorSetterProtocol() = default;
  virtual platform::Ref<platform::View> containerViewForErrorSetter() = 0;
  // Optional: nothing when the host has no such constraint.
  virtual platform::Ref<platform::LayoutConstraint> bottomConstraintForErrorSetter() { return nullptr; }
};
