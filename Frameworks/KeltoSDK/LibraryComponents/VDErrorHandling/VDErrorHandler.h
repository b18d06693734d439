#pragma once
// Turns a failed request into something to show: the UI kit's full-screen error view (returned for the caller
// to place, pin and remove on retry) or a snackbar (shown at once). Texts and picture follow the error's kind
// (VDErrorClassifier):
//
//   kind      picture            title key              subtitle key              button / action key
//   network   "VDErrorNetwork"   "ERROR_NETWORK_TITLE"  "ERROR_NETWORK_SUBTITLE"  "RETRY_BUTTON_TITLE"
//   server    "VDErrorServer"    "ERROR_SERVER_TITLE"   "ERROR_SERVER_SUBTITLE"   "RETRY_BUTTON_TITLE"

#include <functional>
#include <optional>
#include <string>

#include "Foundation/Errors/Error.h"
#include "Foundation/Objects/Object.h"
#include "VDUI/ErrorView/VDGenericErrorView.h"
#include "VDUI/Snackbar/VDSnackbar.h"

inline const std::string kVDErrorNetworkImageName = "VDErrorNetwork";
inline const std::string kVDErrorServerImageName = "VDErrorServer";
inline const std::string kVDErrorNetworkTitleKey = "ERROR_NETWORK_TITLE";
inline const std::string kVDErrorNetworkSubtitleKey = "ERROR_NETWORK_SUBTITLE";
inline const std::string kVDErrorServerTitleKey = "ERROR_SERVER_TITLE";
inline const std::string kVDErrorServerSubtitleKey = "ERROR_SERVER_SUBTITLE";
inline const std::string kVDErrorRetryButtonTitleKey = "RETRY_BUTTON_TITLE";

class VDErrorHandler {
 public:
  // showFullScreenMessageWithError:actionBlock: a new view with the kind's picture and texts. For a server
  // failure the retry button shows only when the error may be retried; for a network failure the view keeps
  // its default.
  static platform::Ref<VDGenericErrorView> showFullScreenMessageWithErrorActionBlock(
      const std::optional<platform::Error>& error, std::function<void()> actionBlock);
  // showFullScreenMessageWithTitle:withSubtitle:actionBlock: the server picture with the given texts.
  static platform::Ref<VDGenericErrorView> showFullScreenMessageWithTitleWithSubtitleActionBlock(
      const std::string& title, const std::string& subtitle, std::function<void()> actionBlock);
  // showSnackbarMessageWithError: the kind's title, default type, duration code 0.
  static platform::Ref<VDSnackbar> showSnackbarMessageWithError(const std::optional<platform::Error>& error);
  // showSnackbarMessageWithError:actionBlock: the same with a retry action, offered for every kind.
  static platform::Ref<VDSnackbar> showSnackbarMessageWithErrorActionBlock(const std::optional<platform::Error>& error,
                                                                           std::function<void()> actionBlock);
};
