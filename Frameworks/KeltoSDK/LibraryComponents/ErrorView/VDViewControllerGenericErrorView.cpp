// The base screen's generic-error operations: pass-throughs to the UI kit's snack-bar presentation.
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "VDUI/Snackbar/VDSnackBarPresentation.h"

void VDViewController::vd_presentGenericErrorAnimated(const platform::Ref<platform::View>& errorView, bool animated) {
  if (errorView) vd_presentSnackBarAnimated(self<platform::ViewController>(), errorView, animated);
}

void VDViewController::vd_dismissGenericErrorAnimated(const platform::Ref<platform::View>& errorView, bool animated) {
  if (errorView) vd_dismissSnackBarAnimated(self<platform::ViewController>(), errorView, animated);
}

void VDViewController::vd_dismissAllGenericErrors() { vd_dismissAllSnackBars(self<platform::ViewController>()); }
