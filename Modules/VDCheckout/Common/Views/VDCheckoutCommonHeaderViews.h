#pragma once
// Small views that checkout screens put at the top of their content: the located header (a title over the
// place the user is shopping for), the centred title with its separator, and the title header whose title
// edges tell the core SDK's header controller when to show the navigation bar. Each fills itself from the
// layout registered under its class name. Main loop only.

#include <optional>
#include <string>

#include "UI/Controls/Label.h"
#include "UI/Views/LayoutConstraint.h"
#include "VDCheckout/Common/Views/VDCheckoutCommonView.h"

class VDCheckoutCommonLocatedHeaderView : public VDCheckoutCommonView {
  VD_OBJECT(VDCheckoutCommonLocatedHeaderView)

 public:
  static constexpr double kZipCodeLessBottom = 35;

  platform::Weak<platform::Label> titleLabel, locatedValueLabel, locatedZipCodeLabel;
  platform::Weak<platform::View> container;
  platform::Weak<platform::LayoutConstraint> titleHeightConstraint, valueHeightConstraint;

  std::optional<std::string> titleString;
  std::optional<std::string> locationValueString;
  std::optional<std::string> locationZipCodeString;
  std::optional<std::string> locationCountryID;
  std::optional<double> locationValueFontSize;
  std::optional<double> locationSubtitleFontSize;

  // Fills the lines: no title (absent, not empty) takes no height; no zip code (absent) removes the second line
  // and ends the content 35 points under the first; a place name wider than its line doubles that line's height.
  void layoutView();
  // "MX": zip code first, place name second; any other country (or none) the reverse.
  void setLabelTexts();
  void layoutSubviews() override;
};

class VDCheckoutCommonCenterTitleView : public VDCheckoutCommonView {
  VD_OBJECT(VDCheckoutCommonCenterTitleView)

 public:
  platform::Weak<platform::Label> label;
  platform::Weak<platform::View> separatorLine, containerView;

  void setTitleText(const std::string& text);
  void setTitleFontColor(const platform::Font& font, const platform::Color& color);
  void setContainerBackgroundColor(const platform::Color& color);
  void hideSeparator();
};

class VDCheckoutCommonTitleHeaderView : public platform::View {
  VD_OBJECT(VDCheckoutCommonTitleHeaderView)

 public:
  platform::Weak<platform::Label> titleLabel;
  platform::Weak<platform::LayoutConstraint> titleLabelTopConstraint;
  std::optional<std::string> title;
  std::optional<std::string> subtitle;  // kept for callers, not shown

  // The layout registered under `className` (a subclass passes its own).
  static platform::Ref<VDCheckoutCommonTitleHeaderView> regionSelectorHeaderView(
      const std::string& className = staticClassName());
  // Shows the title and moves it down by the status bar's height (again on each call).
  void layoutView();
  // The title's top and bottom edges: the header controller's visibility thresholds.
  double titleInitialPosition() const;
  double titleFinalPosition() const;
};
