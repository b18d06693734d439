#pragma once
// The floating tooltip bubble: an HTML message and an optional HTML footer in a bubble that covers the whole
// main window and points with an arrow at a view of the page.
//
//   auto bubble = VDVIPModalTooltipView::showTooltipForViewMessageFooter(target, "<b>Nuevo</b>", std::nullopt);
//   ...
//   bubble->removeFromSuperview();  // the caller removes its bubble before showing another
//
// The bubble goes below the target when the window has room for it there (window height > target bottom +
// bubble height) with the upper arrow, else above it with the lower arrow; the visible arrow is centred on
// the target. Without a target both arrows are hidden. It fades in over 0.1 s; the close control fades it
// out over 0.1 s and then removes it. Main loop.

#include <optional>
#include <string>

#include "UI/Controls/Button.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Views/LayoutConstraint.h"
#include "UI/Views/View.h"

class VDVIPModalTooltipView : public platform::View {
  VD_OBJECT(VDVIPModalTooltipView)

 public:
  VDVIPModalTooltipView();
  // A new bubble with its layout.
  static platform::Ref<VDVIPModalTooltipView> instance();
  // Shows a new bubble in the main window (the key window) for `target`; nothing when there is no window.
  static platform::Ref<VDVIPModalTooltipView> showTooltipForViewMessageFooter(
      const platform::Ref<platform::View>& target, const std::string& message,
      const std::optional<std::string>& footer);
  // The close control: fades out, then leaves the window.
  void touchClose();

  // Outlets.
  platform::Ref<platform::View> tooltipContainerView;
  platform::Ref<platform::ImageView> tooltipBackgroundImageView;
  platform::Ref<platform::Label> message;
  platform::Ref<platform::Label> footer;
  platform::Ref<platform::LayoutConstraint> footerTopConstraint;
  platform::Ref<platform::LayoutConstraint> topMarginConstraint;
  platform::Ref<platform::ImageView> topArrowImageView;
  platform::Ref<platform::ImageView> bottomArrowImageView;
  platform::Ref<platform::Button> closeButton;
  // The arrow's centre held on the target's centre (a record on the window), when there is a target.
  platform::Ref<platform::LayoutConstraint> arrowCenterConstraint;

  // The bubble's height from its measured texts (what a layout pass gives): arrows, margins, the message,
  // the footer spacing and the footer.
  double bubbleHeight() const;

 private:
  void layoutBubble(double width);
  void placeForTarget(const platform::Ref<platform::View>& target, const platform::Rect& windowBounds);
};

// `view`'s bounds in the coordinates of its window (scroll offsets included).
platform::Rect vdvip_rectInWindow(const platform::Ref<platform::View>& view);
