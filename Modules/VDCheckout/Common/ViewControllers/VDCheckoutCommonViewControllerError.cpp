// The checkout screens' error presentation: a full-screen error view over the screen's own view, or a snackbar.
// Texts come from the server when the error carries a user title, else from the SDK's generic texts; a retry is
// offered only when the caller gave one and the error is not a client error (400 to 499).
#include "KeltoSDK/LibraryComponents/VDErrorHandling/VDErrorClassifier.h"
#include "KeltoSDK/LibraryComponents/VDErrorHandling/VDErrorHandler.h"
#include "KeltoSDK/LibraryComponents/VDErrorHandling/VDErrorStringProvider.h"
#include "VDCheckout/Common/Utils/VDCheckoutViewLayout.h"
#include "VDCheckout/Common/ViewControllers/VDCheckoutCommonViewController.h"

using platform::Ref;

namespace {

// The duration code of the server-text snackbar (the SDK's generic ones use 0).
constexpr int kCustomSnackbarDuration = 2;

}  // namespace

std::function<void()> VDCheckoutCommonViewController::actionError(std::function<void()> action,
                                                                  const VDCheckoutCommonError& error) {
  if (!action || !VDErrorClassifier::errorCanRetry(error.error)) return nullptr;
  auto weak = weakSelf<VDCheckoutCommonViewController>();
  return [weak, action] {
    if (auto screen = weak.lock()) {
      if (screen->errorView_) screen->errorView_->removeFromSuperview();
      if (screen->snackbar_) screen->snackbar_->dismissSnackbar();
    }
    action();
  };
}

Ref<VDGenericErrorView> VDCheckoutCommonViewController::errorViewAction(const VDCheckoutCommonError& error,
                                                                        std::function<void()> action) {
  return VDErrorHandler::showFullScreenMessageWithErrorActionBlock(error.error, std::move(action));
}

Ref<VDGenericErrorView> VDCheckoutCommonViewController::customErrorViewAction(const VDCheckoutCommonError& error,
                                                                              std::function<void()> action) {
  return VDErrorHandler::showFullScreenMessageWithTitleWithSubtitleActionBlock(
      error.userTitle.value_or(""), error.userDescription.value_or(""), std::move(action));
}

Ref<VDSnackbar> VDCheckoutCommonViewController::snackBarAction(const VDCheckoutCommonError& error,
                                                               std::function<void()> action) {
  return VDErrorHandler::showSnackbarMessageWithErrorActionBlock(error.error, std::move(action));
}

Ref<VDSnackbar> VDCheckoutCommonViewController::customSnackBarAction(const VDCheckoutCommonError& error,
                                                                     std::function<void()> action) {
  return VDSnackbar::showWithTitleActionTitleActionBlockTypeDuration(
      error.userTitle.value_or(""), VDErrorStringProvider::localizedString(kVDErrorRetryButtonTitleKey),
      std::move(action), VDSnackbarType::errorType(), kCustomSnackbarDuration);
}

void VDCheckoutCommonViewController::showErrorViewAction(const VDCheckoutCommonError& error,
                                                         std::function<void()> action) {
  if (errorView_) errorView_->removeFromSuperview();
  auto retry = actionError(std::move(action), error);
  errorView_ = error.userTitle ? customErrorViewAction(error, retry) : errorViewAction(error, retry);
  if (!errorView_) return;
  view()->addSubview(errorView_);
  constraintsSizeEqualsAsSuperView(errorView_);
}

void VDCheckoutCommonViewController::showSnackbarAction(const VDCheckoutCommonError& error,
                                                        std::function<void()> action) {
  auto retry = actionError(std::move(action), error);
  snackbar_ = error.userTitle ? customSnackBarAction(error, retry) : snackBarAction(error, retry);
}
