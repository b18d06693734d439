#pragma once
// The app's own explanation shown before it asks the system for the device's location: a title, a
// description that depends on where it was opened (the home at start, or the shipping calculator) and two
// buttons, shown inside the UI kit's modal by its opener. What the buttons do is the delegate's: accept
// reaches didAcceptLocationPermission, cancel reaches dismiss. The screen never closes itself.

#include <cstdint>
#include <memory>
#include <string>

#include "UI/Controls/Label.h"
#include "UI/Screens/ViewController.h"
#include "VDUI/Buttons/VDButton.h"

enum VDLocationPermissionContext : uint64_t {
  VDLocationPermissionContextShippingCalculator = 0,
  VDLocationPermissionContextHome = 1,
};

class VDLocationPermissionDelegate {
 public:
  virtual ~VDLocationPermissionDelegate() = default;
  virtual void dismiss() = 0;
  virtual void didAcceptLocationPermission() = 0;
  virtual void didDenyLocationPermission() {}
};

class VDLocationPermissionViewController : public platform::ViewController {
  VD_OBJECT(VDLocationPermissionViewController)

 public:
  explicit VDLocationPermissionViewController(uint64_t context = VDLocationPermissionContextHome);
  static platform::Ref<VDLocationPermissionViewController> initWithContext(uint64_t context) {
    return std::make_shared<VDLocationPermissionViewController>(context);
  }

  uint64_t context() const { return context_; }
  std::shared_ptr<VDLocationPermissionDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::weak_ptr<VDLocationPermissionDelegate>& delegate) { delegate_ = delegate; }

  // The description's text key for a context: any value other than 0 is the home text.
  static std::string descriptionKeyForContext(uint64_t context);

  void didTapAcceptPermissionButton(platform::Control& sender);
  void didTapCancelPermissionButton(platform::Control& sender);

  platform::Ref<platform::Label> titleLabel() const { return titleLabel_.lock(); }
  platform::Ref<platform::Label> descriptionLabel() const { return descriptionLabel_.lock(); }
  platform::Ref<VDButton> acceptButton() const { return acceptButton_.lock(); }
  platform::Ref<VDButton> cancelButton() const { return cancelButton_.lock(); }

 protected:
  void loadView() override;
  void viewDidLoad() override;

 private:
  std::weak_ptr<VDLocationPermissionDelegate> delegate_;
  platform::Weak<platform::Label> titleLabel_;
  platform::Weak<platform::Label> descriptionLabel_;
  platform::Weak<VDButton> acceptButton_;
  platform::Weak<VDButton> cancelButton_;
  uint64_t context_;
};
