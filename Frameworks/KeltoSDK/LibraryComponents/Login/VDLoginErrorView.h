#pragma once
// A field error of the login form: a message on a stretchable red-edged background, laid under a form row by
// VDLoginErrorSetter. Made only by its factory.

#include <string>

#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Views/View.h"

inline const std::string kVDLoginErrorBackgroundImage = "vdsdk_error_background";
// Space around the message inside the error view.
inline constexpr double kVDLoginErrorViewPadding = 8;

class VDLoginErrorView : public platform::View {
  VD_OBJECT(VDLoginErrorView)

  struct Token {};

 public:
  explicit VDLoginErrorView(Token);
  static platform::Ref<VDLoginErrorView> errorViewWithErrorDescription(const std::string& message);

  std::string errorDescription() const { return errorMessageLabel_->text(); }
  void setErrorDescription(const std::string& message) { errorMessageLabel_->setText(message); }

  const platform::Ref<platform::Label>& errorMessageLabel() const { return errorMessageLabel_; }
  const platform::Ref<platform::ImageView>& errorImageView() const { return errorImageView_; }

  // The message wrapped in the width asked (else the view's own), plus the padding.
  platform::Size sizeThatFits(const platform::Size& fitting) const override;
  void layoutSubviews() override;

 private:
  void awakeFromNib();

  platform::Ref<platform::ImageView> errorImageView_;
  platform::Ref<platform::Label> errorMessageLabel_;
};
