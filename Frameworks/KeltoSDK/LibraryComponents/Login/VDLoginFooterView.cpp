#include "KeltoSDK/LibraryComponents/Login/VDLoginFooterView.h"

#include <algorithm>

#include "KeltoSDK/LibraryComponents/Login/VDLoginLocalizable.h"
#include "KeltoSDK/LibraryComponents/Testing/VDTestHelper.h"
#include "VDUI/Buttons/VDButtonStylesFactory.h"
#include "VDUI/Extensions/VDColorExtensions.h"

using platform::Rect;

VD_REGISTER_CLASS(VDLoginFooterView, TableViewCell);

namespace {
constexpr double kMargin = 16;
constexpr double kSpacing = 8;
constexpr double kButtonHeight = 48;
constexpr double kLabelHeight = 24;
}  // namespace

VDLoginFooterView::VDLoginFooterView()
    : forgotPasswordButton_(std::make_shared<VDButton>()),
      signInButton_(std::make_shared<VDButton>()),
      registerButton_(std::make_shared<VDButton>()),
      registerLabel_(std::make_shared<platform::Label>()),
      registerButtonsContainer_(std::make_shared<platform::View>()) {
  auto content = contentView();
  content->addSubview(forgotPasswordButton_);
  content->addSubview(signInButton_);
  content->addSubview(registerButtonsContainer_);
  registerButtonsContainer_->addSubview(registerLabel_);
  registerButtonsContainer_->addSubview(registerButton_);
  registerHeightConstraint_ = platform::LayoutConstraint::makeConstant(
      registerButtonsContainer_, platform::LayoutAttribute::Height, kVDLoginRegisterBoxHeight);
  registerButtonsContainer_->addConstraint(registerHeightConstraint_);
  awakeFromNib();
}

platform::Ref<VDLoginFooterView> VDLoginFooterView::viewWithRegisterButtons(bool registerButtons) {
  auto footer = std::make_shared<VDLoginFooterView>();
  if (!registerButtons) footer->hideRegisterButtons();
  return footer;
}

void VDLoginFooterView::awakeFromNib() {
  setBackgroundColor(vd_iOS7TableViewBackgroundColor());
  contentView()->setBackgroundColor(platform::Color::clear());
  struct Setup {
    const platform::Ref<VDButton>& button;
    int style;
    const char* titleKey;
    const char* automationId;
  };
  for (const Setup& setup :
       {Setup{forgotPasswordButton_, 2, "LOGIN_FORGOT_PASSWORD", nullptr},
        Setup{signInButton_, 0, "LOGIN_ENTER", kVDLoginSignInAccessibilityId.c_str()},
        Setup{registerButton_, 1, "LOGIN_REGISTER_BUTTON_TITLE", kVDLoginRegisterAccessibilityId.c_str()}}) {
    setup.button->setConfig(VDButtonStylesFactory::configForButtonType(setup.style));
    setup.button->setButtonTitle(VDLoginLocalizedString(setup.titleKey));
    setup.button->setUserInteractionEnabled(true);
    if (setup.automationId) VDTestHelper::setAccessibilityIdForView(setup.automationId, setup.button);
  }
  registerLabel_->setText(VDLoginLocalizedString("LOGIN_NO_ACCOUNT"));
}

void VDLoginFooterView::hideRegisterButtons() {
  registerButtonsContainer_->setHidden(true);
  registerHeightConstraint_->setConstant(0);
}

platform::Size VDLoginFooterView::sizeThatFits(const platform::Size& fitting) const {
  if (fixedSize()) return *fixedSize();
  double width = fitting.width < platform::kUnlimited ? fitting.width : frame().width();
  double height =
      kMargin + kButtonHeight + kSpacing + kButtonHeight + kMargin + registerHeightConstraint_->effectiveConstant();
  return platform::Size{width, height};
}

void VDLoginFooterView::layoutSubviews() {
  TableViewCell::layoutSubviews();
  double width = std::max(0.0, bounds().width() - 2 * kMargin);
  forgotPasswordButton_->setFrame(Rect(kMargin, kMargin, width, kButtonHeight));
  signInButton_->setFrame(Rect(kMargin, kMargin + kButtonHeight + kSpacing, width, kButtonHeight));
  double boxTop = kMargin + 2 * kButtonHeight + kSpacing + kMargin;
  double boxHeight = registerHeightConstraint_->effectiveConstant();
  registerButtonsContainer_->setFrame(Rect(kMargin, boxTop, width, boxHeight));
  registerLabel_->setFrame(Rect(0, 0, width, std::min(kLabelHeight, boxHeight)));
  registerButton_->setFrame(Rect(0, std::min(kLabelHeight + kSpacing, boxHeight), width,
                                 std::min(kButtonHeight, std::max(0.0, boxHeight - kLabelHeight - kSpacing))));
}
