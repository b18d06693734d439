#include "Vendaro/Neighbours/VDCHOTextField.h"

#include "Foundation/Bundles/Bundle.h"
#include "UI/Views/Retained.h"

VD_REGISTER_CLASS(VDCHOTextField, TextField);

namespace {
constexpr double kShowHideButtonWidth = 62;
}  // namespace

void VDCHOTextField::setShowHideButtonWithSecureInput(bool show) {
  showHideButtonWithSecureInput_ = show;
  if (show) {
    auto button =
        std::make_shared<platform::Button>(platform::Bundle::main()->localizedString("TextfieldHideButton", ""));
    button->setTitleFont(platform::Font::system(12));
    button->setTitleColor(platform::Color::gray());
    button->setTitleColor(platform::Color::black(), platform::ControlState::Highlighted);
    button->setFrame(platform::Rect(0, 0, kShowHideButtonWidth, bounds().height()));
    platform::Weak<VDCHOTextField> weak = platform::retainedWeak<VDCHOTextField>(this);
    button->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
      if (auto self = weak.lock()) self->setSecureTextEntry(!self->isSecureTextEntry());
    });
    showHideButton_ = button;
    setRightView(button);
    rightViewMode_ = platform::TextFieldViewMode::Always;
  } else if (showHideButton_ && rightView() == showHideButton_) {
    setRightView(nullptr);
    rightViewMode_ = platform::TextFieldViewMode::Never;
    showHideButton_.reset();
  }
}
