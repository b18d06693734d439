#include "KeltoSDK/LibraryComponents/VDErrorHandling/VDErrorHandler.h"

#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"
#include "KeltoSDK/LibraryComponents/VDErrorHandling/VDErrorClassifier.h"
#include "KeltoSDK/LibraryComponents/VDErrorHandling/VDErrorStringProvider.h"
#include "VDUI/Snackbar/VDSnackbarType.h"

namespace {

constexpr int kSnackbarDurationCode = 0;

// A picture of the SDK's bundle by name; the name alone (size unknown) when the bundle has no such file.
platform::Image sdkImage(const std::string& name) {
  if (auto found = VDSDKBundle::bundle()->imageNamed(name)) {
    return platform::Image{name, found->width, found->height, {}};
  }
  return platform::Image::named(name);
}

bool isNetwork(const std::optional<platform::Error>& error) {
  return VDErrorClassifier::errorType(error) == VDErrorClassifierErrorTypeNetwork;
}

std::string titleFor(const std::optional<platform::Error>& error) {
  return VDErrorStringProvider::localizedString(isNetwork(error) ? kVDErrorNetworkTitleKey : kVDErrorServerTitleKey);
}

}  // namespace

platform::Ref<VDGenericErrorView> VDErrorHandler::showFullScreenMessageWithErrorActionBlock(
    const std::optional<platform::Error>& error, std::function<void()> actionBlock) {
  const bool network = isNetwork(error);
  auto view = VDGenericErrorView::genericErrorViewWithImageTitleSubtitleButtonTitleActionBlock(
      sdkImage(network ? kVDErrorNetworkImageName : kVDErrorServerImageName),
      VDErrorStringProvider::localizedString(network ? kVDErrorNetworkTitleKey : kVDErrorServerTitleKey),
      VDErrorStringProvider::localizedString(network ? kVDErrorNetworkSubtitleKey : kVDErrorServerSubtitleKey),
      VDErrorStringProvider::localizedString(kVDErrorRetryButtonTitleKey), std::move(actionBlock));
  if (view && !network) view->setRetryButtonVisible(VDErrorClassifier::errorCanRetry(error));
  return view;
}

platform::Ref<VDGenericErrorView> VDErrorHandler::showFullScreenMessageWithTitleWithSubtitleActionBlock(
    const std::string& title, const std::string& subtitle, std::function<void()> actionBlock) {
  return VDGenericErrorView::genericErrorViewWithImageTitleSubtitleButtonTitleActionBlock(
      sdkImage(kVDErrorServerImageName), title, subtitle,
      VDErrorStringProvider::localizedString(kVDErrorRetryButtonTitleKey), std::move(actionBlock));
}

platform::Ref<VDSnackbar> VDErrorHandler::showSnackbarMessageWithError(const std::optional<platform::Error>& error) {
  return VDSnackbar::showWithTitleTypeDuration(titleFor(error), VDSnackbarType::defaultType(), kSnackbarDurationCode);
}

platform::Ref<VDSnackbar> VDErrorHandler::showSnackbarMessageWithErrorActionBlock(
    const std::optional<platform::Error>& error, std::function<void()> actionBlock) {
  return VDSnackbar::showWithTitleActionTitleActionBlockTypeDuration(
      titleFor(error), VDErrorStringProvider::localizedString(kVDErrorRetryButtonTitleKey), std::move(actionBlock),
      VDSnackbarType::defaultType(), kSnackbarDurationCode);
}
