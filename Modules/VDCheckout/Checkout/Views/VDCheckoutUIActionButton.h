#pragma once
// The checkout's primary action button as layouts place it: 44 points high, corner radius 4, the checkout's
// primary blue with a white title. Every style value gives the same look (only buttonStyle records it); no
// style has a pressed background, so pressing leaves the blue. Main loop only.

#include "UI/Controls/Button.h"
#include "UI/Views/LayoutConstraint.h"

class VDCheckoutUIActionButton : public platform::Button {
  VD_OBJECT(VDCheckoutUIActionButton)

 public:
  using platform::Button::Button;

  static constexpr double kDefaultHeight = 44;
  static constexpr double kDefaultFontSize = 16;

  // After the layout built it: the height constraint at 44 (made when the layout gave none).
  void awakeFromNib();
  void setDefaultHeightContraint();
  void setButtonStyle(int64_t style) { setupForStyleFontSize(style, kDefaultFontSize); }
  void setButtonStyleFontSize(int64_t style, double fontSize) { setupForStyleFontSize(style, fontSize); }
  void setupForStyleFontSize(int64_t style, double fontSize);
  void setupTitleStyleHighlightedColorFontSize(const platform::Color& titleColor,
                                               const std::optional<platform::Color>& highlightedTitleColor,
                                               double fontSize);
  void setHighlighted(bool highlighted) override;

  int64_t buttonStyle() const { return buttonStyle_; }
  const std::optional<platform::Color>& baseColor() const { return baseColor_; }
  const std::optional<platform::Color>& highlightedColor() const { return highlightedColor_; }
  bool mustChangeBackgroundColor() const { return mustChangeBackgroundColor_; }
  platform::Ref<platform::LayoutConstraint> heightConstraint() const { return heightConstraint_.lock(); }
  void setHeightConstraint(platform::Weak<platform::LayoutConstraint> constraint) {
    heightConstraint_ = std::move(constraint);
  }

 private:
  int64_t buttonStyle_ = 0;
  std::optional<platform::Color> baseColor_;
  std::optional<platform::Color> highlightedColor_;
  bool mustChangeBackgroundColor_ = false;
  platform::Weak<platform::LayoutConstraint> heightConstraint_;
};
