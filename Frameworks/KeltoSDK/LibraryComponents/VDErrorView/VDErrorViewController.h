#pragma once
// A light controller that shows one error over a container view: its view is added to the container the
// caller gives (not pushed or presented) and leaves it when the error has hidden. It hosts a
// VDFullScreenErrorView of the controller's type(), turns an error into a message of the string table
// "ErrorViewControllerLocalizable", sends try-again taps to its callback and tells its delegates (held
// weakly, duplicates allowed) when the error hid or the user tapped a banner away.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Errors/Error.h"
#include "KeltoSDK/LibraryComponents/VDErrorView/VDErrorUtils.h"
#include "KeltoSDK/LibraryComponents/VDErrorView/VDFullScreenErrorView.h"
#include "UI/Screens/ViewController.h"

inline const std::string kVDErrorViewControllerLocalizableTable = "ErrorViewControllerLocalizable";
// A banner presented over a container lies in a strip of this height on its bottom edge.
inline constexpr double kVDErrorViewControllerBannerHeight = 40;

class VDErrorViewController;

// What the error category of screens (and other callers) present and dismiss.
class VDErrorViewProtocol {
 public:
  virtual ~VDErrorViewProtocol() = default;
  virtual void presentInViewAnimated(const platform::Ref<platform::View>& container, bool animated) = 0;
  virtual void dismissAnimated(bool animated) = 0;
  // The root view, once loaded.
  virtual platform::Ref<platform::View> presentedView() const = 0;
};

class VDErrorViewControllerDelegate {
 public:
  virtual ~VDErrorViewControllerDelegate() = default;
  // The user tapped the banner to dismiss it.
  virtual void vdErrorViewControllerHideWithInvisibleButton(VDErrorViewController& controller) = 0;
  // The error has hidden and its view has left the container (a delegate that does not care keeps the default).
  virtual void vdErrorViewControllerDidHide(VDErrorViewController& controller) {}
};

class VDErrorViewController : public platform::ViewController, public VDErrorViewProtocol, public VDErrorViewDelegate {
  VD_OBJECT(VDErrorViewController)

 public:
  using Callback = std::function<void(VDErrorViewController&)>;

  VDErrorViewController() = default;

  // The error view kind this controller hosts: a small banner for the base.
  virtual VDErrorViewType type() const { return VDErrorViewTypeSmall; }
  virtual bool canHideWithTap() const { return true; }

  const std::string& errorMessage() const { return errorMessage_; }
  void setErrorMessage(std::string message) { errorMessage_ = std::move(message); }
  int64_t errorCode() const { return errorCode_; }
  const std::optional<platform::Error>& anError() const { return anError_; }
  // Made on first use with the view of type().
  const platform::Ref<VDFullScreenErrorView>& errorView();

  // The message for the error's kind ("ERROR_SERVICE_KELTO", "ERROR_TIMEOUT" or "ERROR_SERVICE_UNKNOWN").
  void setError(const platform::Error& error);
  // The "message" of the JSON body under the user-info key "response", else "ERROR_SERVICE_KELTO".
  void setServerError(const platform::Error& error);
  // "ERROR_CONNECTION" for a 500 without user info, else "ERROR_DEFAULT".
  void setServiceError(const platform::Error& error);
  void setErrorImage(const std::optional<platform::Image>& image) { errorView()->setErrorImage(image); }
  void setTryAgainImage(const std::optional<platform::Image>& image) { errorView()->setTryAgainImage(image); }
  void setTryAgainButtonHidden(bool hidden) { errorView()->setTryAgainButtonHidden(hidden); }

  // setCallbackTarget:action: the target is held weakly; a tap on try-again calls the action with this
  // controller while the target lives.
  template <class T>
  void setCallbackTargetAction(const platform::Ref<T>& target, void (T::*action)(VDErrorViewController&)) {
    platform::Weak<T> weak = target;
    callback_ = [weak, action](VDErrorViewController& controller) {
      if (auto t = weak.lock()) ((*t).*action)(controller);
    };
  }
  // The same with a callback that holds what it needs weakly itself.
  void setCallback(Callback callback) { callback_ = std::move(callback); }
  void tryAgainPressed();
  // Appends a delegate (held weakly); the same object twice is told twice.
  void setDelegate(const platform::Ref<VDErrorViewControllerDelegate>& delegate) { delegates_.push_back(delegate); }
  // The tap on a banner: tells every delegate, then dismisses with animation.
  void mustHide();

  void presentInViewAnimated(const platform::Ref<platform::View>& container, bool animated) override;
  void dismissAnimated(bool animated) override;
  platform::Ref<platform::View> presentedView() const override { return viewIfLoaded(); }

  void errorViewWillHide() override;
  void errorViewDidHide() override;

 protected:
  void viewDidLoad() override;
  std::string localizedMessage(const std::string& key) const;

 private:
  std::vector<platform::Ref<VDErrorViewControllerDelegate>> liveDelegates() const;

  std::string errorMessage_;
  std::vector<platform::Weak<VDErrorViewControllerDelegate>> delegates_;
  platform::Ref<VDFullScreenErrorView> errorView_;
  int64_t errorCode_ = 0;
  Callback callback_;
  std::optional<platform::Error> anError_;
};

// A big error view with the error-page logo.
class VDBigGenericErrorViewController : public VDErrorViewController {
  VD_OBJECT(VDBigGenericErrorViewController)
 public:
  VDErrorViewType type() const override { return VDErrorViewTypeBig; }

 protected:
  void viewDidLoad() override;
};

// A small banner with the input-error indicator.
class VDSmallGenericErrorViewController : public VDErrorViewController {
  VD_OBJECT(VDSmallGenericErrorViewController)
 public:
  VDErrorViewType type() const override { return VDErrorViewTypeSmall; }

 protected:
  void viewDidLoad() override;
};
