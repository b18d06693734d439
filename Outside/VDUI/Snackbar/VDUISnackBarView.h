#pragma once
// The kit's banner: a message and an optional action button on a coloured bar, pinned to the bottom of
// the screen that presents it (vd_presentSnackBarAnimated), full width. Banner error views of the app
// derive from it.
//
// The action button shows when it has a title and is not hidden. A tap on it runs actionButtonBlock()
// (subclasses may keep their own block by overriding the pair); with no block the tap does nothing. The
// banner itself stays until it is dismissed: durationInMilliseconds() is -1 unless set.
//
// Layout: 16 points of padding at the sides and 12 above and below the message; the button sits at the
// right, centred, as wide as its title; the bar is at least 48 points high.
//
// Accessibility identifiers: the bar "snackbar", its message "snackbar_message", its button "snackbar_action".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "UI/Controls/Label.h"
#include "UI/Views/View.h"
#include "VDUI/Buttons/VDButton.h"
#include "VDUI/Snackbar/VDSnackBarPresentation.h"
#include "VDUI/Snackbar/VDSnackbarType.h"

class VDUISnackBarView : public platform::View, public virtual VDUISnackBarPresentable {
  VD_OBJECT(VDUISnackBarView)

 public:
  VDUISnackBarView();

  // Nothing clears the message.
  void setMessage(std::optional<std::string> message);
  const std::string& message() const { return messageLabel_->text(); }
  // Nothing leaves the title as it is.
  void setActionButtonText(std::optional<std::string> text);
  std::string actionButtonText() const { return actionButton_->title(); }
  virtual void setActionButtonHidden(bool hidden);
  bool isActionButtonHidden() const { return actionButtonHidden_; }
  // Whether the button is on the bar: it has a title and is not hidden.
  bool isActionButtonShown() const { return !actionButton_->isHidden(); }

  virtual std::function<void()> actionButtonBlock() const { return actionButtonBlock_; }
  virtual void setActionButtonBlock(std::function<void()> block) { actionButtonBlock_ = std::move(block); }

  const platform::Ref<VDSnackbarType>& type() const { return type_; }
  // Colours of the bar, message and button (nothing: the default type).
  void setType(platform::Ref<VDSnackbarType> type);

  std::vector<platform::Ref<platform::LayoutConstraint>> getConstraintsToSuperView() override;
  int64_t durationInMilliseconds() override { return durationInMilliseconds_; }
  void setDurationInMilliseconds(int64_t milliseconds) { durationInMilliseconds_ = milliseconds; }

  const platform::Ref<platform::Label>& messageLabel() const { return messageLabel_; }
  const platform::Ref<VDButton>& actionButton() const { return actionButton_; }

  platform::Size sizeThatFits(const platform::Size& fitting) const override;
  void layoutSubviews() override;

 protected:
  // The action button was tapped: runs actionButtonBlock().
  virtual void actionButtonTapped();
  void didMoveToSuperview() override;

 private:
  void installParts();
  void updateButtonVisibility();
  platform::Size buttonSize() const;

  platform::Ref<platform::Label> messageLabel_;
  platform::Ref<VDButton> actionButton_;
  bool actionButtonHidden_ = false;
  std::function<void()> actionButtonBlock_;
  platform::Ref<VDSnackbarType> type_;
  int64_t durationInMilliseconds_ = -1;
  bool partsInstalled_ = false;
};
