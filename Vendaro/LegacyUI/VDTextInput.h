#pragma once
// A text input that can host the legacy inline error: a container view holding a VDCHOTextField, filling
// the input, whose bottom constraint the error setter takes out while an error shows below the container.

#include "UI/Views/LayoutConstraint.h"
#include "UI/Views/View.h"
#include "Vendaro/Neighbours/VDCHOTextField.h"
#include "Vendaro/Neighbours/VDCheckoutErrorSetterProtocol.h"

class VDTextInput : public platform::View, public VDCheckoutErrorSetterProtocol {
  VD_OBJECT(VDTextInput)

 public:
  // initWithCoder: builds the input's content in code, then switches off the show/hide button.
  static platform::Ref<VDTextInput> create(const platform::Rect& frame = {});
  VDTextInput() = default;

  platform::Ref<platform::View> containerViewForErrorSetter() override { return containerView(); }
  platform::Ref<platform::LayoutConstraint> bottomConstraintForErrorSetter() override { return bottomConstraint(); }

  platform::Ref<platform::View> containerView() const { return containerView_.lock(); }
  void setContainerView(const platform::Ref<platform::View>& view) { containerView_ = view; }
  platform::Ref<platform::LayoutConstraint> bottomConstraint() const { return bottomConstraint_.lock(); }
  void setBottomConstraint(const platform::Ref<platform::LayoutConstraint>& constraint) {
    bottomConstraint_ = constraint;
  }
  platform::Ref<VDCHOTextField> textField() const { return textField_.lock(); }
  void setTextField(const platform::Ref<VDCHOTextField>& field) { textField_ = field; }

 private:
  platform::Weak<platform::View> containerView_;
  platform::Weak<platform::LayoutConstraint> bottomConstraint_;
  platform::Weak<VDCHOTextField> textField_;
};
