#pragma once
// The last row of the login form: forgot password, sign in, and the sign-up box (a label and the register
// button) that a login opened without sign-up hides.

#include "UI/Controls/Label.h"
#include "UI/Lists/TableViewCell.h"
#include "UI/Views/LayoutConstraint.h"
#include "VDUI/Buttons/VDButton.h"

inline const std::string kVDLoginSignInAccessibilityId = "Ingresar";
inline const std::string kVDLoginRegisterAccessibilityId = "register_button";
inline constexpr double kVDLoginRegisterBoxHeight = 96;

class VDLoginFooterView : public platform::TableViewCell {
  VD_OBJECT(VDLoginFooterView)

 public:
  VDLoginFooterView();
  // A footer; with `registerButtons` false, hideRegisterButtons has been applied.
  static platform::Ref<VDLoginFooterView> viewWithRegisterButtons(bool registerButtons);

  const platform::Ref<VDButton>& forgotPasswordButton() const { return forgotPasswordButton_; }
  const platform::Ref<VDButton>& signInButton() const { return signInButton_; }
  const platform::Ref<VDButton>& registerButton() const { return registerButton_; }
  const platform::Ref<platform::Label>& registerLabel() const { return registerLabel_; }
  const platform::Ref<platform::LayoutConstraint>& registerHeightConstraint() const {
    return registerHeightConstraint_;
  }
  const platform::Ref<platform::View>& registerButtonsContainer() const { return registerButtonsContainer_; }

  // The sign-up box is hidden and its height becomes 0.
  void hideRegisterButtons();

  platform::Size sizeThatFits(const platform::Size& fitting) const override;
  void layoutSubviews() override;

 private:
  void awakeFromNib();

  platform::Ref<VDButton> forgotPasswordButton_;
  platform::Ref<VDButton> signInButton_;
  platform::Ref<VDButton> registerButton_;
  platform::Ref<platform::Label> registerLabel_;
  platform::Ref<platform::LayoutConstraint> registerHeightConstraint_;
  platform::Ref<platform::View> registerButtonsContainer_;
};
