#include "KeltoSDK/LibraryComponents/VDErrorView/VDErrorViewController.h"

#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"
#include "KeltoSDK/LibraryComponents/Testing/VDTestHelper.h"
#include "KeltoSDK/LibraryComponents/VDErrorView/VDSDKImages.h"
#include "VDCommons/Extensions/VDJSONExtensions.h"

VD_REGISTER_CLASS(VDErrorViewController, ViewController);
VD_REGISTER_CLASS(VDBigGenericErrorViewController, VDErrorViewController);
VD_REGISTER_CLASS(VDSmallGenericErrorViewController, VDErrorViewController);

const platform::Ref<VDFullScreenErrorView>& VDErrorViewController::errorView() {
  if (!errorView_) {
    errorView_ = std::make_shared<VDFullScreenErrorView>();
    errorView_->setErrorViewType(type());
  }
  return errorView_;
}

std::string VDErrorViewController::localizedMessage(const std::string& key) const {
  return VDSDKBundle::bundle()->localizedString(key, "", kVDErrorViewControllerLocalizableTable);
}

void VDErrorViewController::viewDidLoad() {
  auto root = view();
  root->setBackgroundColor(platform::Color::clear());
  root->setUserInteractionEnabled(true);
  auto& container = errorView();
  container->setFrame(root->bounds());
  container->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  container->setErrorViewDelegate(platform::Weak<VDErrorViewDelegate>(self<VDErrorViewController>()));
  container->setTargetSelector(vd_targetAction(self<VDErrorViewController>(), &VDErrorViewController::tryAgainPressed));
  if (canHideWithTap()) {
    container->setInvisibleButtonTargetSelector(
        vd_targetAction(self<VDErrorViewController>(), &VDErrorViewController::mustHide));
  }
  root->addSubview(container);
}

void VDBigGenericErrorViewController::viewDidLoad() {
  VDErrorViewController::viewDidLoad();
  VDTestHelper::setAccessibilityIdForView("Big Error View Controller", view());
  setErrorImage(vd_sdkImageNamed("VDSDKErrorPageLogo"));
  setTryAgainImage(vd_sdkImageNamed("VDSDKReload"));
}

void VDSmallGenericErrorViewController::viewDidLoad() {
  VDErrorViewController::viewDidLoad();
  setErrorImage(vd_sdkImageNamed("VDSDKIndicator_input_error"));
  setTryAgainImage(vd_sdkImageNamed("VDSDKReload"));
}

void VDErrorViewController::setError(const platform::Error& error) {
  anError_ = error;
  errorCode_ = error.code;
  switch (VDErrorUtils::errorTypeFromCode(error.code)) {
    case VDErrorTypeService:
      errorMessage_ = localizedMessage("ERROR_SERVICE_KELTO");
      break;
    case VDErrorTypeTimeout:
      errorMessage_ = localizedMessage("ERROR_TIMEOUT");
      break;
    case VDErrorTypeOther:
      errorMessage_ = localizedMessage("ERROR_SERVICE_UNKNOWN");
      break;
  }
}

void VDErrorViewController::setServerError(const platform::Error& error) {
  // The body is outside input: anything but an object with a text "message" gets the generic text.
  std::optional<std::string> message;
  if (auto it = error.userInfo.find("response"); it != error.userInfo.end() && it->value().is_string()) {
    auto parsed = vd_JSONValue(std::string_view(it->value().get_string()));
    if (parsed && parsed->is_object()) {
      if (auto* m = parsed->as_object().if_contains("message"); m && m->is_string()) {
        message = std::string(m->get_string());
      }
    }
  }
  errorMessage_ = message ? *message : localizedMessage("ERROR_SERVICE_KELTO");
}

void VDErrorViewController::setServiceError(const platform::Error& error) {
  errorMessage_ = error.userInfo.empty() && error.code == 500 ? localizedMessage("ERROR_CONNECTION")
                                                              : localizedMessage("ERROR_DEFAULT");
}

void VDErrorViewController::tryAgainPressed() {
  if (callback_) callback_(*this);
}

std::vector<platform::Ref<VDErrorViewControllerDelegate>> VDErrorViewController::liveDelegates() const {
  std::vector<platform::Ref<VDErrorViewControllerDelegate>> live;
  for (const auto& weak : delegates_) {
    if (auto d = weak.lock()) live.push_back(std::move(d));
  }
  return live;
}

void VDErrorViewController::mustHide() {
  for (const auto& d : liveDelegates()) d->vdErrorViewControllerHideWithInvisibleButton(*this);
  dismissAnimated(true);
}

void VDErrorViewController::presentInViewAnimated(const platform::Ref<platform::View>& container, bool animated) {
  if (!container) return;
  auto root = view();
  container->addSubview(root);
  if (errorView()->canInteract()) {
    root->setFrame(platform::Rect(0, container->frame().height() - kVDErrorViewControllerBannerHeight,
                                  root->frame().width(), kVDErrorViewControllerBannerHeight));
  } else {
    root->setFrame(container->bounds());
  }
  errorView()->setFrame(root->bounds());
  errorView()->showWithMessage(errorMessage_, animated);
}

void VDErrorViewController::dismissAnimated(bool animated) { errorView()->hideAnimated(animated); }

void VDErrorViewController::errorViewWillHide() {
  if (errorView()->canInteract()) errorView()->hideGradient();
}

void VDErrorViewController::errorViewDidHide() {
  auto keepAlive = self<VDErrorViewController>();
  if (auto root = viewIfLoaded()) root->removeFromSuperview();
  errorView()->setBackgroundColor(platform::Color::clear());
  for (const auto& d : liveDelegates()) d->vdErrorViewControllerDidHide(*this);
}
