#include "Vendaro/Services/VDLocationPermissionViewController.h"

#include "Foundation/Bundles/Bundle.h"
#include "UI/Controls/StackView.h"

namespace {

constexpr int kAcceptButtonStyle = 0;
constexpr int kCancelButtonStyle = 3;
constexpr double kSpacing = 16;

std::string localized(const std::string& key) { return platform::Bundle::main()->localizedString(key); }

}  // namespace

VD_REGISTER_CLASS(VDLocationPermissionViewController, ViewController);

VDLocationPermissionViewController::VDLocationPermissionViewController(uint64_t context) : context_(context) {}

std::string VDLocationPermissionViewController::descriptionKeyForContext(uint64_t context) {
  return context == VDLocationPermissionContextShippingCalculator
             ? "LOCATION_PERMISSION_MODAL_DESCRIPTION_SHIPPING_CALCULATOR"
             : "LOCATION_PERMISSION_MODAL_DESCRIPTION_HOME";
}

void VDLocationPermissionViewController::loadView() {
  // The layout of the screen's interface file: title, description, then the two buttons, one under another.
  auto stack = std::make_shared<platform::StackView>(platform::LayoutAxis::Vertical);
  stack->setSpacing(kSpacing);
  auto title = std::make_shared<platform::Label>();
  title->setNumberOfLines(0);
  title->setAccessibilityIdentifier("location_permission_title");
  auto description = std::make_shared<platform::Label>();
  description->setNumberOfLines(0);
  description->setAccessibilityIdentifier("location_permission_description");
  auto accept = std::make_shared<VDButton>();
  accept->setAccessibilityIdentifier("location_permission_accept");
  auto cancel = std::make_shared<VDButton>();
  cancel->setAccessibilityIdentifier("location_permission_cancel");
  for (const platform::Ref<platform::View>& view :
       std::initializer_list<platform::Ref<platform::View>>{title, description, accept, cancel}) {
    stack->addArrangedSubview(view);
  }
  auto self = this->self<VDLocationPermissionViewController>();
  accept->addTarget(self, platform::ControlEvent::TouchUpInside,
                    &VDLocationPermissionViewController::didTapAcceptPermissionButton);
  cancel->addTarget(self, platform::ControlEvent::TouchUpInside,
                    &VDLocationPermissionViewController::didTapCancelPermissionButton);
  titleLabel_ = title;
  descriptionLabel_ = description;
  acceptButton_ = accept;
  cancelButton_ = cancel;
  setView(stack);
}

void VDLocationPermissionViewController::viewDidLoad() {
  platform::ViewController::viewDidLoad();
  if (auto accept = acceptButton()) {
    accept->setButtonTitle(localized("LOCATION_PERMISSION_ACCEPT_BUTTON_TEXT"));
    accept->setStyle(kAcceptButtonStyle);
  }
  if (auto cancel = cancelButton()) {
    cancel->setButtonTitle(localized("LOCATION_PERMISSION_CANCEL_BUTTON_TEXT"));
    cancel->setStyle(kCancelButtonStyle);
  }
  if (auto title = titleLabel()) title->setText(localized("LOCATION_PERMISSION_MODAL_TITLE"));
  if (auto description = descriptionLabel()) description->setText(localized(descriptionKeyForContext(context_)));
}

void VDLocationPermissionViewController::didTapAcceptPermissionButton(platform::Control&) {
  if (auto delegate = delegate_.lock()) delegate->didAcceptLocationPermission();
}

void VDLocationPermissionViewController::didTapCancelPermissionButton(platform::Control&) {
  if (auto delegate = delegate_.lock()) delegate->dismiss();
}
