#pragma once
// The server tooltip inside the buy box or the classified header: an optional round icon (a bundle image by
// name, else an image address), an HTML text, an optional arrow corner and a close cross, in the colours of
// its VDVIPTooltipModel. Hidden, it takes no room (its height constraint is 0); shown, it has the height it
// was laid out with. The owner fades it out when the cross is tapped (onTouchClose). Main loop.

#include <functional>
#include <optional>
#include <string>

#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Views/LayoutConstraint.h"
#include "VDUI/Html/VDHtml.h"
#include "VDVIP/Model/VDVIPChromeModels.h"
#include "VDVIP/Views/VDVIPSectionView.h"

class VDVIPTooltipView : public VDVIPView, public VDHtmlAttributeProvider {
  VD_OBJECT(VDVIPTooltipView)

 public:
  static constexpr double kShownHeight = 64;
  static constexpr double kIconWidth = 32;
  static constexpr double kIconTextSpacing = 8;
  // The view with its layout (awakeFromNib included).
  static platform::Ref<VDVIPTooltipView> instance();

  void initWithTooltipModel(const VDVIPTooltipModel& model);
  void updateText(const std::optional<std::string>& html);
  void setLabelTextColor(const platform::Color& color);
  void setImageByNameBackgroundColor(const std::optional<std::string>& name, const std::optional<std::string>& hex);
  void updateImageResourceUrlBackground(const std::optional<std::string>& name, const std::optional<std::string>& url,
                                        const std::optional<platform::Color>& background);
  void hideIcon();
  void hideArrow(bool hidden);
  // The platform's hide, and the height constraint's constant 0 (hidden) or the shown height.
  void setTooltipHidden(bool hidden);
  void setShadow();
  void onTapCloseIcon();
  // The provider's tag hook: the tooltip keeps every tag's attributes.
  void processAttributesForTagAttributes(const std::string& tag, VDHtmlTagAttributes& attributes) override;

  std::function<void()> onTouchClose;
  platform::Ref<platform::ImageView> tooltipCorner;
  platform::Ref<platform::View> container;
  platform::Ref<platform::Label> textLabel;
  platform::Ref<platform::ImageView> imageContainer;
  platform::Ref<platform::ImageView> crossImageView;
  platform::Ref<platform::LayoutConstraint> heightConstraint;
  platform::Ref<platform::LayoutConstraint> imageTextSpacingConstraint;
  platform::Ref<platform::LayoutConstraint> imageWidthConstraint;
  double loyaltyHeightConstraint = 0;

 private:
  void awakeFromNib();
};
