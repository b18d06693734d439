#pragma once
// The bar at the top of a navigation stack. It shows the top screen's navigation item (title, bar button
// items) and the back button; here it keeps its appearance settings and prints what it shows in dumps.

#include <optional>
#include <string>

#include "UI/Views/Font.h"
#include "UI/Views/View.h"

namespace platform {

class NavigationController;

class NavigationBar : public View {
  VD_OBJECT(NavigationBar)

 public:
  static constexpr double kHeight = 44;

  NavigationBar();

  const std::optional<Color>& barTintColor() const { return barTintColor_; }
  void setBarTintColor(std::optional<Color> color) { barTintColor_ = color; }
  const std::optional<Color>& titleColor() const { return titleColor_; }
  void setTitleColor(std::optional<Color> color) { titleColor_ = color; }
  const std::optional<Font>& titleFont() const { return titleFont_; }
  void setTitleFont(std::optional<Font> font) { titleFont_ = std::move(font); }
  bool isTranslucent() const { return translucent_; }
  void setTranslucent(bool translucent) { translucent_ = translucent; }
  bool prefersLargeTitles() const { return prefersLargeTitles_; }
  void setPrefersLargeTitles(bool prefers) { prefersLargeTitles_ = prefers; }
  bool hidesShadow() const { return hidesShadow_; }
  void setHidesShadow(bool hides) { hidesShadow_ = hides; }

  // The title shown for the top screen: its navigation item's title, else the screen's title.
  std::string displayedTitle() const;
  std::string debugAttributes() const override;

 private:
  friend class NavigationController;
  Weak<NavigationController> controller_;
  std::optional<Color> barTintColor_;
  std::optional<Color> titleColor_;
  std::optional<Font> titleFont_;
  bool translucent_ = true;
  bool prefersLargeTitles_ = false;
  bool hidesShadow_ = false;
};

}  // namespace platform
