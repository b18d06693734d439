#pragma once
// A row of the login form: a box (myContentView) holding one VDLoginTextField, pinned to the bottom of the
// cell's content view by bottomConstraint. A field error goes under the box (VDLoginErrorSetter) and the row
// grows by its height.

#include "KeltoSDK/LibraryComponents/Login/VDLoginErrorSetter.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginTextField.h"
#include "UI/Lists/TableViewCell.h"

inline constexpr double kVDLoginFieldBoxHeight = 48;
inline constexpr double kVDLoginFieldSideMargin = 15;

class VDLoginTextFieldTableViewCell : public platform::TableViewCell, public VDLoginErrorSetterProtocol {
  VD_OBJECT(VDLoginTextFieldTableViewCell)

 public:
  VDLoginTextFieldTableViewCell();
  static platform::Ref<VDLoginTextFieldTableViewCell> cell();

  const platform::Ref<VDLoginTextField>& textfield() const { return textfield_; }
  const platform::Ref<platform::View>& myContentView() const { return myContentView_; }
  const platform::Ref<platform::LayoutConstraint>& bottomConstraint() const { return bottomConstraint_; }

  // VDLoginErrorSetterProtocol
  platform::Ref<platform::View> containerViewForErrorSetter() override { return myContentView_; }
  bool respondsToBottomConstraintForErrorSetter() const override { return true; }
  platform::Ref<platform::LayoutConstraint> bottomConstraintForErrorSetter() override { return bottomConstraint_; }

  // The box, the error under it (when one shows) and the bottom constraint's room.
  platform::Size sizeThatFits(const platform::Size& fitting) const override;
  void layoutSubviews() override;

 private:
  platform::Ref<VDLoginErrorView> shownErrorView() const;
  bool bottomConstraintInstalled() const;

  platform::Ref<VDLoginTextField> textfield_;
  platform::Ref<platform::View> myContentView_;
  platform::Ref<platform::LayoutConstraint> bottomConstraint_;
};
