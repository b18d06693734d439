#pragma once
// The framework's own rating prompt, for phones without the store's review request: a message and two
// buttons (accept, later) in a VDModal.
//
//   auto prompt = VDAppRatingAlertView::alertViewForAppRatingWithCompletionBlock([](bool, long index) { ... });
//   prompt->show();
//
// It reports exactly once per showing: (false, 0) when the user accepts, (true, 1) for "later" or any other
// way the modal closes. Nothing is reported when no completion is set or the screen is gone.
// Accessibility identifiers: "app_rating_message", "app_rating_accept", "app_rating_later". Main loop only.

#include <functional>

#include "UI/Controls/Label.h"
#include "UI/Screens/ViewController.h"
#include "VDUI/Buttons/VDButton.h"
#include "VDUI/Modal/VDModal.h"

class VDAppRatingAlertView : public platform::ViewController {
  VD_OBJECT(VDAppRatingAlertView)

 public:
  using Completion = std::function<void(bool flag, long buttonIndex)>;

  static platform::Ref<VDAppRatingAlertView> alertViewForAppRatingWithCompletionBlock(Completion completion);
  explicit VDAppRatingAlertView(Completion completion = {}) : completion_(std::move(completion)) {}

  void show();
  void acceptRateButtonTapped(platform::Control& sender);
  void denyRateButtonTapped(platform::Control& sender);

  platform::Ref<platform::Label> appRatingDescriptionLabel() const { return label_.lock(); }
  platform::Ref<VDButton> acceptRateButton() const { return accept_.lock(); }
  platform::Ref<VDButton> denyRateButton() const { return deny_.lock(); }
  const platform::Ref<VDModal>& modal() const { return modal_; }

 protected:
  void loadView() override;
  void viewDidLoad() override;

 private:
  void setupAcceptRateButton();
  void setupDenyRateButton();
  void updateUI();

  Completion completion_;
  platform::Ref<VDModal> modal_;
  platform::Weak<platform::Label> label_;
  platform::Weak<VDButton> accept_;
  platform::Weak<VDButton> deny_;
};
