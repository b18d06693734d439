#pragma once
// A generic error that covers the whole screen: a picture, a title, a message and an action (retry)
// button, centred one above the other. It fills the view that shows it and stays until dismissed.
// A new view shows the connection texts.
//
// Accessibility ids: "full_screen_error_image", "full_screen_error_title", "full_screen_error_message",
// "full_screen_error_button".

#include <functional>
#include <optional>
#include <string>

#include "KeltoSDK/LibraryComponents/ErrorView/VDGenericErrorViewProtocol.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Views/View.h"
#include "VDUI/Buttons/VDButton.h"

class VDFullScreenGenericErrorView : public platform::View, public VDGenericErrorViewProtocol {
  VD_OBJECT(VDFullScreenGenericErrorView)

 public:
  VDFullScreenGenericErrorView();
  static platform::Ref<VDFullScreenGenericErrorView> fullScreenGenericErrorView();

  void setError(const platform::Error& error) override;
  void setServiceError();
  void setConnectionError();
  // Nothing shows the connection picture.
  void setErrorImage(const std::optional<platform::Image>& image);
  // Nothing clears a text.
  void setErrorTitleErrorMessage(const std::optional<std::string>& title, const std::optional<std::string>& message);
  // Nothing keeps the current title.
  void setActionButtonText(const std::optional<std::string>& text);
  void setActionButtonHidden(bool hidden) override;
  std::function<void()> actionButtonBlock() const override { return actionButtonBlock_; }
  void setActionButtonBlock(std::function<void()> block) override { actionButtonBlock_ = std::move(block); }
  void actionButtonTapped();

  // "H:|-0-[view]-0-|" and "V:|-0-[view]-0-|": the view fills its superview.
  std::vector<platform::Ref<platform::LayoutConstraint>> getConstraintsToSuperView() override;
  int64_t durationInMilliseconds() override { return -1; }

  const platform::Ref<platform::ImageView>& imageView() const { return imageView_; }
  const platform::Ref<platform::Label>& titleLabel() const { return titleLabel_; }
  const platform::Ref<platform::Label>& messageLabel() const { return messageLabel_; }
  const platform::Ref<VDButton>& actionButton() const { return actionButton_; }

  void layoutSubviews() override;

 private:
  void awakeFromNib();

  platform::Ref<platform::ImageView> imageView_;
  platform::Ref<platform::Label> titleLabel_;
  platform::Ref<platform::Label> messageLabel_;
  platform::Ref<VDButton> actionButton_;
  std::function<void()> actionButtonBlock_;
};
