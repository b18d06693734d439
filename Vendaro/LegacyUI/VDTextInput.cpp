#include "Vendaro/LegacyUI/VDTextInput.h"

#include "Vendaro/LegacyUI/VDViewCategories.h"

VD_REGISTER_CLASS(VDTextInput, View);

platform::Ref<VDTextInput> VDTextInput::create(const platform::Rect& frame) {
  using platform::Autoresizing::kFlexibleSize;
  auto input = std::make_shared<VDTextInput>();
  input->setFrame(frame);

  // The content of the input's layout: the container, and the field filling it.
  auto container = std::make_shared<platform::View>(input->bounds());
  auto field = std::make_shared<VDCHOTextField>();
  field->setFrame(container->bounds());
  field->setAutoresizingMask(kFlexibleSize);
  container->addSubview(field);
  container->addConstraints(vd_constraintsPinningToEdges(container, field, 0, platform::kLayoutPriorityRequired));

  // The content's top-level view fills the input, all four edges required.
  input->addSubview(container);
  container->setAutoresizingMask(kFlexibleSize);
  auto pins = vd_constraintsPinningToEdges(input, container, 0, platform::kLayoutPriorityRequired);
  input->addConstraints(pins);

  input->containerView_ = container;
  for (auto& pin : pins) {
    if (pin->firstAttribute() == platform::LayoutAttribute::Bottom) input->bottomConstraint_ = pin;
  }
  input->textField_ = field;
  field->setShowHideButtonWithSecureInput(false);
  return input;
}
