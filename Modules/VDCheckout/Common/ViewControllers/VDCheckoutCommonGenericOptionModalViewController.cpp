#include "VDCheckout/Common/ViewControllers/VDCheckoutCommonGenericOptionModalViewController.h"

#include "VDCheckout/Common/Utils/VDCheckoutFoundationHelpers.h"
#include "VDCheckout/Common/Utils/VDCheckoutLayouts.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"

using platform::AttributedText;
using platform::TextRun;

VD_REGISTER_CLASS(VDCheckoutCommonGenericOptionModalViewController, VDCheckoutCommonViewController);
VD_REGISTER_CLASS(VDCheckoutCommonGenericOptionModalView, View);

namespace {

constexpr double kTitleLineSpacing = 4;
constexpr double kDescriptionLineSpacing = 2;
constexpr int kFirstButtonStyle = 0;
constexpr int kSecondButtonStyle = 2;

AttributedText centred(const std::string& text, double lineSpacing, const platform::Color& color,
                       const platform::Font& font) {
  TextRun run(text, font, color);
  run.lineSpacing = lineSpacing;
  run.alignment = platform::TextAlignment::Center;
  return {run};
}

void setGap(const platform::Weak<platform::LayoutConstraint>& constraint, double gap) {
  if (auto c = constraint.lock()) c->setConstant(gap);
}

}  // namespace

void VDCheckoutCommonGenericOptionModalViewController::loadView() {
  auto root = VDCheckoutLayouts::firstTopLevelView<VDCheckoutCommonGenericOptionModalView>(
      VDCheckoutCommonGenericOptionModalViewController::staticClassName());
  if (!root) return setView(std::make_shared<platform::View>());
  titleLabel = root->titleLabel;
  descriptionLabel = root->descriptionLabel;
  firstOptionButton = root->firstOptionButton;
  secondOptionButton = root->secondOptionButton;
  descriptionTop = root->descriptionTop;
  setView(root);
}

void VDCheckoutCommonGenericOptionModalViewController::viewDidLoad() {
  VDCheckoutCommonViewController::viewDidLoad();
  auto weak = weakSelf<VDCheckoutCommonGenericOptionModalViewController>();
  if (auto first = firstOptionButton.lock()) {
    first->setStyle(kFirstButtonStyle);
    first->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
      if (auto screen = weak.lock()) screen->fisrtOptionActionSelected();
    });
  }
  if (auto second = secondOptionButton.lock()) {
    second->setStyle(kSecondButtonStyle);
    second->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
      if (auto screen = weak.lock()) screen->secondOptionActionSelected();
    });
  }
}

void VDCheckoutCommonGenericOptionModalViewController::fisrtOptionActionSelected() {
  if (auto delegate = delegate_.lock()) delegate->firstOptionSelected();
}

void VDCheckoutCommonGenericOptionModalViewController::secondOptionActionSelected() {
  if (auto delegate = delegate_.lock()) delegate->secondOptionSelected();
}

void VDCheckoutCommonGenericOptionModalViewController::configureWithTitleDescriptionFirstButtonTextSecondButtonText(
    const std::string& title, const std::optional<std::string>& description, const std::string& firstButtonText,
    const std::string& secondButtonText) {
  setTitle(title);
  setDescription(description);
  setFirstButtonText(firstButtonText);
  setSecondButtonText(secondButtonText);
}

void VDCheckoutCommonGenericOptionModalViewController::
    configureWithAttributedTitleDescriptionFirstButtonTextSecondButtonText(
        const AttributedText& title, const std::optional<AttributedText>& description,
        const std::string& firstButtonText, const std::string& secondButtonText) {
  if (auto label = titleLabel.lock()) label->setAttributedText(title);
  bool hasDescription = description && !platform::plainText(*description).empty();
  if (auto label = descriptionLabel.lock()) {
    if (description) {
      label->setAttributedText(*description);
    } else {
      label->setText("");
    }
  }
  setGap(descriptionTop, hasDescription ? kDescriptionGap : 0);
  setFirstButtonText(firstButtonText);
  setSecondButtonText(secondButtonText);
}

void VDCheckoutCommonGenericOptionModalViewController::setTitle(const std::string& title) {
  if (auto label = titleLabel.lock()) {
    label->setAttributedText(
        centred(title, kTitleLineSpacing, vd_kelto_black(), vd_lightSystemFontOfSize(kVDFontsSizeLarge)));
  }
}

void VDCheckoutCommonGenericOptionModalViewController::setDescription(const std::optional<std::string>& description) {
  auto label = descriptionLabel.lock();
  if (isNotEmpty(description)) {
    if (label) {
      label->setAttributedText(centred(*description, kDescriptionLineSpacing, vd_kelto_dark_grey(),
                                       vd_lightSystemFontOfSize(kVDFontsSizeXSmall)));
    }
    setGap(descriptionTop, kDescriptionGap);
  } else {
    if (label) label->setText("");
    setGap(descriptionTop, 0);
  }
}

void VDCheckoutCommonGenericOptionModalViewController::setFirstButtonText(const std::string& text) {
  if (auto button = firstOptionButton.lock()) button->setButtonTitle(text);
}

void VDCheckoutCommonGenericOptionModalViewController::setSecondButtonText(const std::string& text) {
  if (auto button = secondOptionButton.lock()) button->setButtonTitle(text);
}
