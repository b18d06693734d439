#pragma once
// A generic error as a small banner: the UI kit's snack-bar view with a message and an action button
// whose tap runs actionButtonBlock(). A new banner shows the connection texts.

#include "KeltoSDK/LibraryComponents/ErrorView/VDGenericErrorViewProtocol.h"
#include "VDUI/Snackbar/VDUISnackBarView.h"

class VDGenericBannerErrorView : public VDUISnackBarView, public VDGenericErrorViewProtocol {
  VD_OBJECT(VDGenericBannerErrorView)

 public:
  VDGenericBannerErrorView() = default;
  static platform::Ref<VDGenericBannerErrorView> smallGenericErrorView();

  void setErrorMessage(const std::string& message) { setMessage(message); }
  void setError(const platform::Error& error) override;
  void setServiceError();
  void setConnectionError();

  void setActionButtonHidden(bool hidden) override { VDUISnackBarView::setActionButtonHidden(hidden); }
  std::function<void()> actionButtonBlock() const override { return VDUISnackBarView::actionButtonBlock(); }
  void setActionButtonBlock(std::function<void()> block) override {
    VDUISnackBarView::setActionButtonBlock(std::move(block));
  }
  std::vector<platform::Ref<platform::LayoutConstraint>> getConstraintsToSuperView() override {
    return VDUISnackBarView::getConstraintsToSuperView();
  }
  int64_t durationInMilliseconds() override { return VDUISnackBarView::durationInMilliseconds(); }
};
