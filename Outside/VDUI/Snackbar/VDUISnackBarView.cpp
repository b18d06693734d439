#include "VDUI/Snackbar/VDUISnackBarView.h"

#include <algorithm>

#include "VDUI/Extensions/VDFontExtensions.h"

using platform::LayoutAttribute;
using platform::LayoutConstraint;
using platform::LayoutRelation;
using platform::Ref;
using platform::Size;

VD_REGISTER_CLASS(VDUISnackBarView, View);

namespace {
constexpr double kSidePadding = 16;
constexpr double kVerticalPadding = 12;
constexpr double kSpacing = 8;
constexpr double kMinimumHeight = 48;
}  // namespace

VDUISnackBarView::VDUISnackBarView()
    : messageLabel_(std::make_shared<platform::Label>()), actionButton_(std::make_shared<VDButton>(2)) {
  setAccessibilityIdentifier("snackbar");
  messageLabel_->setAccessibilityIdentifier("snackbar_message");
  messageLabel_->setNumberOfLines(0);
  messageLabel_->setFont(vd_regularSystemFontOfSize(kVDFontsSizeSmall));
  actionButton_->setAccessibilityIdentifier("snackbar_action");
  actionButton_->setContentEdgeInsets({0, 8, 0, 8});
  setType(nullptr);
  updateButtonVisibility();
}

// The parts join the tree once the bar is held by a shared pointer (a constructor cannot link them back).
void VDUISnackBarView::installParts() {
  if (partsInstalled_ || weak_from_this().expired()) return;
  partsInstalled_ = true;
  addSubview(messageLabel_);
  addSubview(actionButton_);
  platform::Weak<VDUISnackBarView> weak = self<VDUISnackBarView>();
  actionButton_->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
    if (auto bar = weak.lock()) bar->actionButtonTapped();
  });
}

void VDUISnackBarView::didMoveToSuperview() { installParts(); }

void VDUISnackBarView::setMessage(std::optional<std::string> message) {
  messageLabel_->setText(std::move(message).value_or(""));
  setNeedsLayout();
}

void VDUISnackBarView::setActionButtonText(std::optional<std::string> text) {
  if (!text) return;
  actionButton_->setButtonTitle(*text);
  updateButtonVisibility();
}

void VDUISnackBarView::setActionButtonHidden(bool hidden) {
  actionButtonHidden_ = hidden;
  updateButtonVisibility();
}

void VDUISnackBarView::updateButtonVisibility() {
  actionButton_->setHidden(actionButtonHidden_ || actionButton_->title().empty());
  setNeedsLayout();
}

void VDUISnackBarView::setType(Ref<VDSnackbarType> type) {
  type_ = type ? std::move(type) : VDSnackbarType::defaultType();
  setBackgroundColor(type_->backgroundColor());
  messageLabel_->setTextColor(type_->messageColor());
  VDButtonConfig config = actionButton_->config();
  config.titleColor = config.highlightedTitleColor = type_->actionColor();
  config.disabledTitleColor = type_->actionColor().withAlpha(0.5);
  config.backgroundColor = config.highlightedBackgroundColor = config.disabledBackgroundColor =
      platform::Color::clear();
  config.font = vd_semiboldSystemFontOfSize(kVDFontsSizeSmall);
  config.contentEdgeInsets = {0, 8, 0, 8};
  config.height = 36;
  actionButton_->setConfig(config);
}

std::vector<Ref<LayoutConstraint>> VDUISnackBarView::getConstraintsToSuperView() {
  auto self = this->self<View>();
  auto super = superview();
  if (!super) return {};
  return {
      LayoutConstraint::make(self, LayoutAttribute::Leading, LayoutRelation::Equal, super, LayoutAttribute::Leading),
      LayoutConstraint::make(super, LayoutAttribute::Trailing, LayoutRelation::Equal, self, LayoutAttribute::Trailing),
      LayoutConstraint::make(super, LayoutAttribute::Bottom, LayoutRelation::Equal, self, LayoutAttribute::Bottom),
  };
}

void VDUISnackBarView::actionButtonTapped() {
  if (auto block = actionButtonBlock()) block();
}

Size VDUISnackBarView::buttonSize() const {
  if (actionButton_->isHidden()) return {0, 0};
  return actionButton_->sizeThatFits({platform::kUnlimited, platform::kUnlimited});
}

Size VDUISnackBarView::sizeThatFits(const Size& fitting) const {
  if (fixedSize()) return *fixedSize();
  double width = fitting.width;
  Size button = buttonSize();
  double textWidth = width - 2 * kSidePadding - (button.width > 0 ? button.width + kSpacing : 0);
  Size text = messageLabel_->sizeThatFits({std::max(1.0, textWidth), platform::kUnlimited});
  double height = std::max({kMinimumHeight, text.height + 2 * kVerticalPadding, button.height});
  return {width == platform::kUnlimited ? text.width + 2 * kSidePadding + button.width : width, height};
}

void VDUISnackBarView::layoutSubviews() {
  installParts();
  const Size size = bounds().size;
  Size button = buttonSize();
  double textWidth = std::max(0.0, size.width - 2 * kSidePadding - (button.width > 0 ? button.width + kSpacing : 0));
  Size text = messageLabel_->sizeThatFits({std::max(1.0, textWidth), platform::kUnlimited});
  messageLabel_->setFrame({kSidePadding, (size.height - text.height) / 2, textWidth, text.height});
  if (button.width > 0) {
    actionButton_->setFrame(
        {size.width - kSidePadding - button.width, (size.height - button.height) / 2, button.width, button.height});
  }
}
