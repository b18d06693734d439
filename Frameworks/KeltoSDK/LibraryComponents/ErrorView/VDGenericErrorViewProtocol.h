#pragma once
// What both generic error views offer the screen that shows them and the UI kit's snack-bar presenter:
// their placement and time (VDUISnackBarPresentable), texts chosen from an error, and the action button.

#include <functional>

#include "Foundation/Errors/Error.h"
#include "VDUI/Snackbar/VDSnackBarPresentation.h"

class VDGenericErrorViewProtocol : virtual public VDUISnackBarPresentable {
 public:
  // Service texts for an HTTP 4xx code, connection texts for any other.
  virtual void setError(const platform::Error& error) = 0;
  virtual void setActionButtonHidden(bool hidden) = 0;
  virtual std::function<void()> actionButtonBlock() const = 0;
  virtual void setActionButtonBlock(std::function<void()> block) = 0;
};
