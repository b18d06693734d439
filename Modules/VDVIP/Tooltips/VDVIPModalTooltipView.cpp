#include "VDVIP/Tooltips/VDVIPModalTooltipView.h"

#include "Foundation/Errors/Log.h"
#include "UI/Views/LayoutAnchor.h"
#include "UI/Views/VisualFormat.h"
#include "UI/Views/Window.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "VDVIP/Utils/VDVIPHtmlAttributeProvider.h"

VD_REGISTER_CLASS(VDVIPModalTooltipView, View);

namespace {

constexpr double kSideMargin = 16;  // bubble to window
constexpr double kInset = 12;       // text to bubble
constexpr double kArrowHeight = 8;
constexpr double kArrowWidth = 16;
constexpr double kFooterSpacing = 8;
constexpr double kFadeDuration = 0.1;
constexpr double kBackgroundCapInset = 30;
constexpr double kTextSize = 14;

platform::Ref<platform::Label> makeLabel(const std::string& identifier) {
  auto label = std::make_shared<platform::Label>();
  label->setNumberOfLines(0);
  label->setAccessibilityIdentifier(identifier);
  return label;
}

platform::Ref<platform::ImageView> makeArrow(const std::string& imageName, const std::string& identifier) {
  auto arrow = std::make_shared<platform::ImageView>(platform::Image::named(imageName, kArrowWidth, kArrowHeight));
  arrow->setAccessibilityIdentifier(identifier);
  return arrow;
}

bool setHtml(platform::Label& label, const std::optional<std::string>& html) {
  if (!html || html->empty()) {
    label.setText("");
    return false;
  }
  return vdvip_setHtmlTextFontColor(label, *html, vd_regularSystemFontOfSize(kTextSize), platform::Color::darkGray());
}

}  // namespace

platform::Rect vdvip_rectInWindow(const platform::Ref<platform::View>& view) {
  double x = 0;
  double y = 0;
  for (auto at = view; at;) {
    auto parent = at->superview();
    if (!parent) break;  // the window (or the root of a detached tree)
    x += at->frame().x() - parent->bounds().x();
    y += at->frame().y() - parent->bounds().y();
    at = parent;
  }
  return platform::Rect(x, y, view->bounds().width(), view->bounds().height());
}

VDVIPModalTooltipView::VDVIPModalTooltipView() {
  setAccessibilityIdentifier("VDVIPModalTooltipView");
  tooltipContainerView = std::make_shared<platform::View>();
  tooltipContainerView->setCornerRadius(2);
  tooltipContainerView->setAccessibilityIdentifier("VDVIPModalTooltipView.bubble");
  tooltipBackgroundImageView = std::make_shared<platform::ImageView>(platform::Image::named("VDVIPTooltip"));
  // Stretchable with 30-point caps on every side: the corners keep their shape at any size.
  tooltipBackgroundImageView->setLayoutMargins(
      {kBackgroundCapInset, kBackgroundCapInset, kBackgroundCapInset, kBackgroundCapInset});
  message = makeLabel("VDVIPModalTooltipView.message");
  footer = makeLabel("VDVIPModalTooltipView.footer");
  topArrowImageView = makeArrow("VDVIPTooltipArrowUp", "VDVIPModalTooltipView.topArrow");
  bottomArrowImageView = makeArrow("VDVIPTooltipArrowDown", "VDVIPModalTooltipView.bottomArrow");
  closeButton = std::make_shared<platform::Button>();
  closeButton->setImageName("VDVIPTooltipClose");
  closeButton->setAccessibilityIdentifier("VDVIPModalTooltipView.close");
  tooltipContainerView->addSubview(tooltipBackgroundImageView);
  tooltipContainerView->addSubview(message);
  tooltipContainerView->addSubview(footer);
  tooltipContainerView->addSubview(closeButton);
  addSubview(topArrowImageView);
  addSubview(tooltipContainerView);
  addSubview(bottomArrowImageView);
}

platform::Ref<VDVIPModalTooltipView> VDVIPModalTooltipView::instance() {
  auto view = std::make_shared<VDVIPModalTooltipView>();
  view->footerTopConstraint =
      platform::topAnchor(view->footer).constraintEqualToAnchor(platform::bottomAnchor(view->message), kFooterSpacing);
  view->topMarginConstraint =
      platform::topAnchor(view->tooltipContainerView).constraintEqualToAnchor(platform::topAnchor(view), 0);
  platform::activateConstraints({view->footerTopConstraint, view->topMarginConstraint});
  platform::Weak<VDVIPModalTooltipView> weak = view;
  view->closeButton->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
    if (auto self = weak.lock()) self->touchClose();
  });
  return view;
}

double VDVIPModalTooltipView::bubbleHeight() const {
  double height = kArrowHeight + kInset + message->frame().height() + footerTopConstraint->constant() + kInset;
  if (!footer->text().empty()) height += footer->frame().height();
  return height;
}

void VDVIPModalTooltipView::layoutBubble(double width) {
  const double textWidth = width - 2 * kSideMargin - 2 * kInset;
  auto measure = [&](platform::Label& label) {
    double height = label.text().empty() ? 0 : label.sizeThatFits({textWidth, 0}).height;
    label.setFrame({kInset, 0, textWidth, height});
  };
  measure(*message);
  measure(*footer);
  message->setFrame({kInset, kInset, textWidth, message->frame().height()});
  footer->setFrame(
      {kInset, message->frame().maxY() + footerTopConstraint->constant(), textWidth, footer->frame().height()});
}

void VDVIPModalTooltipView::placeForTarget(const platform::Ref<platform::View>& target,
                                           const platform::Rect& windowBounds) {
  const double height = bubbleHeight();
  const double containerHeight = height - kArrowHeight;
  const double containerWidth = windowBounds.width() - 2 * kSideMargin;
  if (!target) {
    topArrowImageView->setHidden(true);
    bottomArrowImageView->setHidden(true);
    topMarginConstraint->setConstant((windowBounds.height() - containerHeight) / 2);
    tooltipContainerView->setFrame({kSideMargin, topMarginConstraint->constant(), containerWidth, containerHeight});
    return;
  }
  auto targetRect = vdvip_rectInWindow(target);
  const bool below = windowBounds.height() > targetRect.maxY() + height;
  topMarginConstraint->setConstant(below ? targetRect.maxY() : targetRect.y() - height);
  topArrowImageView->setHidden(!below);
  bottomArrowImageView->setHidden(below);
  const double top = topMarginConstraint->constant();
  const double containerTop = below ? top + kArrowHeight : top;
  tooltipContainerView->setFrame({kSideMargin, containerTop, containerWidth, containerHeight});
  auto arrow = below ? topArrowImageView : bottomArrowImageView;
  const double arrowTop = below ? top : containerTop + containerHeight;
  arrow->setFrame({targetRect.midX() - kArrowWidth / 2, arrowTop, kArrowWidth, kArrowHeight});
  arrowCenterConstraint = platform::centerXAnchor(arrow).constraintEqualToAnchor(platform::centerXAnchor(target), 0);
  platform::activateConstraints({arrowCenterConstraint});
}

platform::Ref<VDVIPModalTooltipView> VDVIPModalTooltipView::showTooltipForViewMessageFooter(
    const platform::Ref<platform::View>& target, const std::string& text,
    const std::optional<std::string>& footerText) {
  auto window = platform::Window::keyWindow();
  if (!window) return nullptr;
  auto view = instance();
  (void)setHtml(*view->message, text);
  if (!setHtml(*view->footer, footerText)) view->footerTopConstraint->setConstant(0);
  window->addSubview(view);
  view->setFrame(window->bounds());
  auto pinned =
      platform::activateVisualFormats({"V:|-0-[tooltip]-0-|", "H:|-0-[tooltip]-0-|"}, {}, {{"tooltip", view}});
  if (!pinned.ok())
    platform::assertionFailure("the tooltip bubble could not be pinned: " + pinned.error().debugDescription());
  view->layoutBubble(window->bounds().width());
  view->placeForTarget(target, window->bounds());
  view->setAlpha(0);
  view->animate(kFadeDuration, [weak = platform::Weak<VDVIPModalTooltipView>(view)] {
    if (auto self = weak.lock()) self->setAlpha(1);
  });
  return view;
}

void VDVIPModalTooltipView::touchClose() {
  platform::Weak<VDVIPModalTooltipView> weak = self<VDVIPModalTooltipView>();
  animate(
      kFadeDuration,
      [weak] {
        if (auto self = weak.lock()) self->setAlpha(0);
      },
      [weak](bool) {
        if (auto self = weak.lock()) self->removeFromSuperview();
      });
}
