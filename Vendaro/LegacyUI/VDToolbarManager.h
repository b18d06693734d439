#pragma once
// The dark toolbars that the older forms put above the keyboard: previous, next and done buttons, a lone
// done button, or a delete button. Class operations only; the forms move the focus themselves.

#include <optional>
#include <vector>

#include "UI/Screens/BarButtonItem.h"
#include "UI/Views/View.h"

// Bar styles (the manager always ends on the default one).
inline constexpr int64_t kVDBarStyleDefault = 0;

// A toolbar: a row of bar button items in a bar style and tint.
class VDToolbar : public platform::View {
  VD_OBJECT(VDToolbar)

 public:
  VDToolbar() = default;
  explicit VDToolbar(const platform::Rect& frame) : View(frame) {}
  const std::vector<platform::Ref<platform::BarButtonItem>>& items() const { return items_; }
  void setItems(std::vector<platform::Ref<platform::BarButtonItem>> items) { items_ = std::move(items); }
  int64_t barStyle() const { return barStyle_; }
  void setBarStyle(int64_t style) { barStyle_ = style; }
  const std::optional<platform::Color>& barTintColor() const { return barTintColor_; }
  void setBarTintColor(std::optional<platform::Color> color) { barTintColor_ = color; }

 private:
  std::vector<platform::Ref<platform::BarButtonItem>> items_;
  int64_t barStyle_ = kVDBarStyleDefault;
  std::optional<platform::Color> barTintColor_;
};

// Button types of createButtonForType.
inline constexpr int64_t kVDToolbarButtonPrevious = 0;
inline constexpr int64_t kVDToolbarButtonNext = 1;
inline constexpr int64_t kVDToolbarButtonDone = 2;
inline constexpr int64_t kVDToolbarButtonFlexibleSpace = 3;

class VDToolbarManager {
 public:
  // Nothing for a type outside 0-3.
  static platform::Ref<platform::BarButtonItem> createButtonForTypeIsEnabledTargetAction(
      int64_t type, bool enabled, platform::BarButtonItem::Action action);
  // The first two items, then a flexible space and the third; further items are ignored. As wide as the screen.
  static platform::Ref<VDToolbar> createToolBarWithNextPreviousAndDoneButtonsWithStyle(
      const std::vector<platform::Ref<platform::BarButtonItem>>& items, int64_t style);
  // 320 points wide whatever the screen.
  static platform::Ref<VDToolbar> createToolBarWithDoneButtonWithStyle(
      const platform::Ref<platform::BarButtonItem>& item, int64_t style);
  static platform::Ref<VDToolbar> createDeleteToolbarWithTargetSelector(platform::BarButtonItem::Action action);
};
