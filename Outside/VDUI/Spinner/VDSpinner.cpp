#include "VDUI/Spinner/VDSpinner.h"

#include <algorithm>

#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"

using platform::Size;

VD_REGISTER_CLASS(VDSpinner, View);

namespace {
constexpr double kMargin = 16;
constexpr double kTextSpacing = 12;
}  // namespace

VDSpinnerConfig::VDSpinnerConfig()
    : size(kVDSpinnerSizeBig), primaryColor(vd_kelto_yellow()), secondaryColor(vd_kelto_blue()) {}

VDSpinner::VDSpinner() : VDSpinner(VDSpinnerConfig(), std::nullopt) {}

VDSpinner::VDSpinner(const VDSpinnerConfig& config, std::optional<std::string> text)
    : indicator_(std::make_shared<platform::ActivityIndicator>()), textLabel_(std::make_shared<platform::Label>()) {
  setBackgroundColor(platform::Color::white().withAlpha(0.8));
  indicator_->setAccessibilityIdentifier("spinner_indicator");
  indicator_->setHidesWhenStopped(false);
  indicator_->setHidden(false);  // the ring stays on the overlay; the overlay itself hides
  textLabel_->setAccessibilityIdentifier("spinner_text");
  textLabel_->setNumberOfLines(0);
  textLabel_->setTextAlignment(platform::TextAlignment::Center);
  textLabel_->setFont(vd_regularSystemFontOfSize(kVDFontsSizeSmall));
  textLabel_->setTextColor(vd_kelto_black());
  setUpSpinnerWithConfig(config);
  setText(std::move(text));
  setHidden(true);
}

// The parts join the tree once the spinner is held by a shared pointer (a constructor cannot link them back).
void VDSpinner::installParts() {
  if (partsInstalled_ || weak_from_this().expired()) return;
  partsInstalled_ = true;
  addSubview(indicator_);
  addSubview(textLabel_);
}

void VDSpinner::didMoveToSuperview() { installParts(); }

void VDSpinner::setUpSpinnerWithConfig(const VDSpinnerConfig& config) {
  config_ = config;
  double d = config_.diameter();
  indicator_->setStyle(config_.size == kVDSpinnerSizeSmall ? platform::ActivityIndicatorStyle::Medium
                                                           : platform::ActivityIndicatorStyle::Large);
  indicator_->setColor(config_.primaryColor);
  indicator_->setBorderColor(config_.secondaryColor);
  indicator_->setBorderWidth(config_.size == kVDSpinnerSizeSmall ? 2 : 3);
  indicator_->setCornerRadius(d / 2);
  indicator_->setFixedSize(Size{d, d});
  setNeedsLayout();
}

void VDSpinner::setText(std::optional<std::string> text) {
  text_ = std::move(text);
  if (text_ && text_->empty()) text_.reset();
  textLabel_->setText(text_.value_or(""));
  textLabel_->setHidden(!text_);
  setNeedsLayout();
}

void VDSpinner::showSpinner() {
  indicator_->startAnimating();
  setHidden(false);
  setAlpha(0);
  animate(kVDSpinnerFadeDuration, [this] { setAlpha(1); });
}

void VDSpinner::hideSpinner() {
  cancelAnimations();
  indicator_->stopAnimating();
  setHidden(true);
}

Size VDSpinner::sizeThatFits(const Size& fitting) const {
  if (fixedSize()) return *fixedSize();
  double d = config_.diameter();
  double width = d + 2 * kMargin;
  double height = d + 2 * kMargin;
  if (text_) {
    double textWidth = fitting.width == platform::kUnlimited ? platform::kUnlimited : fitting.width - 2 * kMargin;
    Size text = textLabel_->sizeThatFits({std::max(1.0, textWidth), platform::kUnlimited});
    width = std::max(width, text.width + 2 * kMargin);
    height += kTextSpacing + text.height;
  }
  return {width, height};
}

void VDSpinner::layoutSubviews() {
  installParts();
  const Size size = bounds().size;
  double d = config_.diameter();
  double textWidth = std::max(0.0, size.width - 2 * kMargin);
  Size text = text_ ? textLabel_->sizeThatFits({std::max(1.0, textWidth), platform::kUnlimited}) : Size{};
  double contentHeight = d + (text_ ? kTextSpacing + text.height : 0);
  double top = (size.height - contentHeight) / 2;
  indicator_->setFrame({(size.width - d) / 2, top, d, d});
  textLabel_->setFrame({kMargin, top + d + kTextSpacing, textWidth, text.height});
}

std::string VDSpinner::debugAttributes() const {
  std::string s = isSpinning() ? "spinning" : "stopped";
  if (text_) s += " " + platform::quotedForDump(*text_);
  return s;
}
