#pragma once
// The styled button of the older screens: six numbered styles set background, border, font and title
// colours. activeSimulatedDisabled gives the disabled look to a button that still takes taps.

#include <map>
#include <optional>

#include "UI/Controls/Button.h"

class VDActionButton : public platform::Button {
  VD_OBJECT(VDActionButton)

 public:
  // initWithFrame:andStyle: (initWithFrame: is style 0).
  static platform::Ref<VDActionButton> create(const platform::Rect& frame, int32_t style = 0);
  // initWithCoder: (the layout file's look until a screen calls setupForStyle).
  VDActionButton() = default;

  void setupForStyle(int32_t style);
  void setupFontsForStyleWithHighlight(int32_t style, bool highlight);
  void activeSimulatedDisabled();
  void setHighlighted(bool highlighted) override;
  void setEnabled(bool enabled) override;

  bool mustChangeBackgroundColor() const { return mustChangeBackgroundColor_; }
  void setMustChangeBackgroundColor(bool must) { mustChangeBackgroundColor_ = must; }
  int32_t buttonStyle() const { return buttonStyle_; }
  void setButtonStyle(int32_t style) { buttonStyle_ = style; }
  const std::optional<platform::Color>& baseColor() const { return baseColor_; }
  void setBaseColor(std::optional<platform::Color> color) { baseColor_ = color; }
  const std::optional<platform::Color>& highlightedColor() const { return highlightedColor_; }
  void setHighlightedColor(std::optional<platform::Color> color) { highlightedColor_ = color; }

  // Title shadow colour per state (the look records it; nothing draws it).
  void setTitleShadowColor(std::optional<platform::Color> color, platform::ControlState state);
  std::optional<platform::Color> titleShadowColor(platform::ControlState state) const;
  bool adjustsImageWhenHighlighted() const { return adjustsImageWhenHighlighted_; }
  void setAdjustsImageWhenHighlighted(bool adjusts) { adjustsImageWhenHighlighted_ = adjusts; }

 private:
  bool mustChangeBackgroundColor_ = true;
  int32_t buttonStyle_ = 0;
  std::optional<platform::Color> baseColor_;
  std::optional<platform::Color> highlightedColor_;
  std::map<platform::ControlState, platform::Color> shadowColors_;
  bool adjustsImageWhenHighlighted_ = true;
};
