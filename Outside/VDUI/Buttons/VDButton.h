#pragma once
// The kit's button: a platform button that takes its look from a VDButtonConfig. Its background colour
// follows its state (normal, highlighted while touched, disabled) as the configuration says; its height is
// the configuration's.

#include <string>

#include "UI/Controls/Button.h"
#include "VDUI/Buttons/VDButtonConfig.h"

class VDButton : public platform::Button {
  VD_OBJECT(VDButton)

 public:
  // Starts with button type 0's configuration.
  VDButton();
  explicit VDButton(int buttonType);

  const VDButtonConfig& config() const { return config_; }
  void setConfig(const VDButtonConfig& config);
  // The button type of the current configuration (-1 when it was made by hand).
  int style() const { return config_.buttonType; }
  // setConfig with VDButtonStylesFactory's configuration for `buttonType`.
  void setStyle(int buttonType);

  // The title of every state.
  void setButtonTitle(const std::string& title);
  std::string buttonTitle() const { return title(); }

  void setEnabled(bool enabled) override;
  void setHighlighted(bool highlighted) override;

  platform::Size sizeThatFits(const platform::Size& fitting) const override;
  std::string debugAttributes() const override;

 private:
  void applyStateColors();

  VDButtonConfig config_;
};
