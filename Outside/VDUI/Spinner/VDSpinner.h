#pragma once
// The kit's loading spinner: a translucent white overlay that fills the view it is laid over, with a
// ring (the config's colours and size) in the middle and an optional text below it.
//
// showSpinner shows the overlay (fading in over kVDSpinnerFadeDuration on the platform clock) and starts
// the ring; hideSpinner stops the ring and hides the overlay at once. A new spinner is hidden and stopped.
//
// Accessibility identifiers: the ring "spinner_indicator", the text "spinner_text".

#include <optional>
#include <string>

#include "Foundation/Time/Clock.h"
#include "UI/Controls/ActivityIndicator.h"
#include "UI/Controls/Label.h"
#include "UI/Views/View.h"
#include "VDUI/Spinner/VDSpinnerConfig.h"

inline constexpr platform::TimeInterval kVDSpinnerFadeDuration = 0.2;

class VDSpinner : public platform::View {
  VD_OBJECT(VDSpinner)

 public:
  // With the default config (size 0, primary yellow over secondary blue); for spinners that are set up later.
  VDSpinner();
  VDSpinner(const VDSpinnerConfig& config, std::optional<std::string> text);

  const VDSpinnerConfig& config() const { return config_; }
  void setUpSpinnerWithConfig(const VDSpinnerConfig& config);

  // Nothing clears the text.
  void setText(std::optional<std::string> text);
  const std::optional<std::string>& text() const { return text_; }

  void showSpinner();
  void hideSpinner();
  // Shown and turning.
  bool isSpinning() const { return !isHidden() && indicator_->isAnimating(); }

  const platform::Ref<platform::ActivityIndicator>& indicator() const { return indicator_; }
  const platform::Ref<platform::Label>& textLabel() const { return textLabel_; }

  // The ring and the text below it, with 16 points around.
  platform::Size sizeThatFits(const platform::Size& fitting) const override;
  void layoutSubviews() override;
  std::string debugAttributes() const override;

 protected:
  void didMoveToSuperview() override;

 private:
  void installParts();

  VDSpinnerConfig config_;
  std::optional<std::string> text_;
  platform::Ref<platform::ActivityIndicator> indicator_;
  platform::Ref<platform::Label> textLabel_;
  bool partsInstalled_ = false;
};
