#pragma once
// A bar pinned to the top of a scrolling screen that fades in as the content scrolls up (the purchase result
// screen). Built in code. Main loop only.
//
//   auto bar = VDCheckoutCommonTitleBarView::initWithSuperview(screenView, {{"text", "Done"}, {"height", 84}}, 0, 84);
//   bar->setVisibilityForValue(table->contentOffset().y);  // on every scroll

#include <optional>
#include <string>

#include "UI/Controls/Label.h"
#include "UI/Views/View.h"

// What the bar is made with (keys of the system's properties dictionary; absent values as noted).
struct VDCheckoutCommonTitleBarProperties {
  std::optional<std::string> text{};                 // "text": no title
  std::optional<platform::Color> backgroundColor{};  // "backgroundColor": none
  std::optional<platform::Color> textColor{};        // "textColor": the label's default
  std::optional<platform::Font> textFont{};          // "textFont": the label's default
  std::optional<double> height{};                    // "height": 85
  std::optional<double> textOffsetY{};               // "textOffsetY": 0
};

class VDCheckoutCommonTitleBarView : public platform::View {
  VD_OBJECT(VDCheckoutCommonTitleBarView)

 public:
  static constexpr double kDefaultHeight = 85;

  // Adds itself, fully transparent, at the top of `superview`: "V:|-0-[titleBarView(titileBarHeight)]" and
  // "H:|-0-[titleBarView]-0-|" on the superview, "V:|-textOffsetY-[titleLabelView]-0-|" and
  // "H:|-0-[titleLabelView]-0-|" on the bar.
  static platform::Ref<VDCheckoutCommonTitleBarView> initWithSuperview(
      const platform::Ref<platform::View>& superview, const VDCheckoutCommonTitleBarProperties& properties,
      double startValue, double endValue);

  // Alpha from the scroll value: 0 up to the start value, rising linearly to 1 at the end value (distances
  // in whole points); the title shows only at alpha 1.
  void setVisibilityForValue(double value);
  void setText(const std::string& text);

  const platform::Ref<platform::Label>& titleLabel() const { return titleLabel_; }
  double startValue() const { return startValue_; }
  double endValue() const { return endValue_; }

 private:
  platform::Ref<platform::Label> titleLabel_ = std::make_shared<platform::Label>();
  double startValue_ = 0;
  double endValue_ = 0;
};
