#pragma once
// A button of a navigation bar (or a toolbar): a title, an image name or a system kind, or a custom view,
// with one action. Items are objects, shared by the navigation item that shows them.

#include <functional>
#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "UI/Views/Color.h"
#include "UI/Views/Font.h"

namespace platform {

class View;

enum class BarButtonStyle { Plain, Done };
enum class BarButtonSystemItem {
  None,
  Done,
  Cancel,
  Edit,
  Save,
  Add,
  Close,
  Search,
  Action,
  Compose,
  Reply,
  Trash,
  Refresh,
  FlexibleSpace,
  FixedSpace,
};

class BarButtonItem : public Object {
  VD_OBJECT(BarButtonItem)

 public:
  using Action = std::function<void(BarButtonItem&)>;

  BarButtonItem() = default;
  static Ref<BarButtonItem> withTitle(std::string title, BarButtonStyle style = BarButtonStyle::Plain,
                                      Action action = {});
  static Ref<BarButtonItem> withImage(std::string imageName, BarButtonStyle style = BarButtonStyle::Plain,
                                      Action action = {});
  static Ref<BarButtonItem> withSystemItem(BarButtonSystemItem item, Action action = {});
  static Ref<BarButtonItem> withCustomView(Ref<View> view);

  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  const std::string& imageName() const { return imageName_; }
  void setImageName(std::string name) { imageName_ = std::move(name); }
  BarButtonStyle style() const { return style_; }
  void setStyle(BarButtonStyle style) { style_ = style; }
  BarButtonSystemItem systemItem() const { return systemItem_; }
  const Ref<View>& customView() const { return customView_; }
  void setCustomView(Ref<View> view) { customView_ = std::move(view); }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
  void setAccessibilityIdentifier(std::string id) { accessibilityIdentifier_ = std::move(id); }
  const std::optional<Color>& tintColor() const { return tintColor_; }
  void setTintColor(std::optional<Color> color) { tintColor_ = color; }
  // The title font in the normal state; nothing means the bar's default font.
  const std::optional<Font>& font() const { return font_; }
  void setFont(std::optional<Font> font) { font_ = std::move(font); }

  // The title, or the system item's English title ("Done", "Cancel", ...), or empty.
  std::string displayTitle() const;

  void setAction(Action action) { action_ = std::move(action); }
  // Calls `method` on `target` while the target is alive (held weakly).
  template <class T>
  void setTarget(const Ref<T>& target, void (T::*method)(BarButtonItem&)) {
    Weak<T> weak = target;
    action_ = [weak, method](BarButtonItem& item) {
      if (auto t = weak.lock()) ((*t).*method)(item);
    };
  }
  bool hasAction() const { return static_cast<bool>(action_); }

  // A user's tap: runs the action when the item is enabled and has one; false otherwise.
  bool simulateTap();

 private:
  std::string title_;
  std::string imageName_;
  BarButtonStyle style_ = BarButtonStyle::Plain;
  BarButtonSystemItem systemItem_ = BarButtonSystemItem::None;
  Ref<View> customView_;
  bool enabled_ = true;
  int tag_ = 0;
  std::string accessibilityIdentifier_;
  std::optional<Color> tintColor_;
  std::optional<Font> font_;
  Action action_;
};

}  // namespace platform
