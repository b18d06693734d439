#pragma once
// The kit's full-screen error view: a picture, a title, a subtitle and a retry button, centred one above
// the other on the big-error background. The caller places it (it fills whatever frame it gets); it can
// also be presented with vd_presentSnackBarAnimated, where it fills the screen until it is dismissed.
//
// The retry button shows while it is visible (the default) and has a title; a tap on it runs the action
// block (nothing without one).
//
// Layout: the column is centred vertically; the picture at its own size (120 × 120 when it has none), 24
// points to the title, 8 to the subtitle, 32 to the button (at most 280 points wide, 32 from the sides).
//
// Accessibility identifiers: "generic_error_image", "generic_error_title", "generic_error_subtitle",
// "generic_error_button".

#include <functional>
#include <optional>
#include <string>

#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Views/View.h"
#include "VDUI/Buttons/VDButton.h"
#include "VDUI/Snackbar/VDSnackBarPresentation.h"

class VDGenericErrorView : public platform::View, public virtual VDUISnackBarPresentable {
  VD_OBJECT(VDGenericErrorView)

 public:
  VDGenericErrorView();

  static platform::Ref<VDGenericErrorView> genericErrorViewWithImageTitleSubtitleButtonTitleActionBlock(
      std::optional<platform::Image> image, std::optional<std::string> title, std::optional<std::string> subtitle,
      std::optional<std::string> buttonTitle, std::function<void()> actionBlock);

  void setImage(std::optional<platform::Image> image);
  // Nothing clears a text.
  void setTitle(std::optional<std::string> title);
  void setSubtitle(std::optional<std::string> subtitle);
  void setButtonTitle(std::optional<std::string> title);
  std::string title() const { return titleLabel_->text(); }
  std::string subtitle() const { return subtitleLabel_->text(); }
  std::string buttonTitle() const { return retryButton_->title(); }

  void setRetryButtonVisible(bool visible);
  bool isRetryButtonVisible() const { return retryButtonVisible_; }
  // Whether the button is on screen: visible and titled.
  bool isRetryButtonShown() const { return !retryButton_->isHidden(); }

  const std::function<void()>& actionBlock() const { return actionBlock_; }
  void setActionBlock(std::function<void()> block) { actionBlock_ = std::move(block); }

  const platform::Ref<platform::ImageView>& imageView() const { return imageView_; }
  const platform::Ref<platform::Label>& titleLabel() const { return titleLabel_; }
  const platform::Ref<platform::Label>& subtitleLabel() const { return subtitleLabel_; }
  const platform::Ref<VDButton>& retryButton() const { return retryButton_; }

  // Fills the superview, with no time limit.
  std::vector<platform::Ref<platform::LayoutConstraint>> getConstraintsToSuperView() override;
  int64_t durationInMilliseconds() override { return -1; }

  platform::Size sizeThatFits(const platform::Size& fitting) const override;
  void layoutSubviews() override;

 protected:
  void didMoveToSuperview() override;

 private:
  void installParts();
  struct Column {
    platform::Size image, title, subtitle, button;
    double height = 0;
  };
  Column measure(double width) const;
  void updateButton();

  platform::Ref<platform::ImageView> imageView_;
  platform::Ref<platform::Label> titleLabel_;
  platform::Ref<platform::Label> subtitleLabel_;
  platform::Ref<VDButton> retryButton_;
  bool retryButtonVisible_ = true;
  std::function<void()> actionBlock_;
  bool partsInstalled_ = false;
};
