#pragma once
// A field message of the older forms: a stretchable background image (error or warning style) under a
// multi-line label; the box sizes itself to its text, never below minimumHeight.

#include <optional>
#include <string>

#include "UI/Controls/Button.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Views/View.h"

// Message types of setErrorMessageAndMessageType.
inline constexpr unsigned kGenericErrorMessageTypeError = 0;
inline constexpr unsigned kGenericErrorMessageTypeWarning = 1;

class GenericErrorView : public platform::View {
  VD_OBJECT(GenericErrorView)

 public:
  // initWithFrame:
  static platform::Ref<GenericErrorView> create(const platform::Rect& frame);
  GenericErrorView() = default;

  void setErrorMessage(const std::string& message) { setErrorMessageAndMessageType(message, 0); }
  void setErrorMessageAndMessageType(const std::string& message, unsigned type);
  std::string error() const { return errorLabel_->text(); }
  void setErrorXOffset(double offset);
  void setIsRounded(bool rounded);

  const platform::Ref<platform::ImageView>& backgroundImageView() const { return backgroundImageView_; }
  const platform::Ref<platform::Label>& errorLabel() const { return errorLabel_; }
  const platform::Ref<platform::Button>& actionButton() const { return actionButton_; }
  void setActionButton(platform::Ref<platform::Button> button) { actionButton_ = std::move(button); }
  double minimumHeight() const { return minimumHeight_; }
  void setMinimumHeight(double height) { minimumHeight_ = height; }

 private:
  void build(const platform::Rect& frame);

  platform::Ref<platform::ImageView> backgroundImageView_;
  platform::Ref<platform::Label> errorLabel_;
  platform::Ref<platform::Button> actionButton_;
  double minimumHeight_ = 40;
};

// The markup of warning messages: text between <bold> and </bold> takes the "bold" style, the rest the
// default style. Unknown or unbalanced tags are kept as text.
platform::AttributedText vd_legacyMarkupText(const std::string& text, const platform::Font& defaultFont,
                                             const platform::Font& boldFont);
