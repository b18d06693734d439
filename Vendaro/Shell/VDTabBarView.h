#pragma once
// A horizontal strip of equal-width text tabs, each with an optional count badge, that reports taps to its
// delegate. A screen that wants a segmented set of tabs makes one with its titles and colours.

#include <string>
#include <vector>

#include "UI/Controls/Label.h"
#include "UI/Gestures/GestureRecognizer.h"
#include "UI/Views/Color.h"
#include "UI/Views/View.h"

class VDTabBarViewDelegate {
 public:
  virtual ~VDTabBarViewDelegate() = default;
  virtual void tabIndexTapped(int64_t index) = 0;
};

// One tab of the strip: a centred title and a pill badge, hidden until a badge text is set.
class VDTabBarViewElement : public platform::View {
  VD_OBJECT(VDTabBarViewElement)

 public:
  explicit VDTabBarViewElement(const platform::Rect& frame = {});

  const platform::Ref<platform::Label>& titleLabel() const { return titleLabel_; }
  const platform::Ref<platform::Label>& badgeLabel() const { return badgeLabel_; }
  void setTitleLabelText(const std::string& text);
  // Shows the badge with the text, sized to it and placed at the element's top right.
  void setBadgeText(const std::string& text);

 private:
  platform::Ref<platform::Label> titleLabel_;
  platform::Ref<platform::Label> badgeLabel_;
};

class VDTabBarView : public platform::View {
  VD_OBJECT(VDTabBarView)

 public:
  // Use make(): the elements' tap recognisers need the shared strip.
  static platform::Ref<VDTabBarView> make(const platform::Rect& frame, const std::vector<std::string>& items,
                                          platform::Color selectedTabColor, platform::Color unselectedTabColor);
  VDTabBarView(const platform::Rect& frame, platform::Color selectedTabColor, platform::Color unselectedTabColor);

  void setDelegate(platform::Weak<VDTabBarViewDelegate> delegate) { delegate_ = std::move(delegate); }
  int64_t currentIndexTapped() const { return currentIndexTapped_; }
  const std::vector<platform::Ref<VDTabBarViewElement>>& tabs() const { return tabs_; }
  const platform::Color& selectedTabColor() const { return selectedTabColor_; }
  const platform::Color& unselectedTabColor() const { return unselectedTabColor_; }

  // Selects in code: recolours, no delegate call. Indexes outside the tabs are ignored.
  void setSelectedIndex(int64_t index);
  void setTitleForIndex(const std::string& title, int64_t index);
  void setBadgeTitleForIndex(const std::string& title, int64_t index);
  void hideBadgeForIndex(int64_t index);
  // The tap handler of every element.
  void itemViewTapped(platform::GestureRecognizer& recognizer);

 private:
  void build(const std::vector<std::string>& items);
  void colourSelected(int64_t index);
  bool isTabIndex(int64_t index) const { return index >= 0 && static_cast<size_t>(index) < tabs_.size(); }

  platform::Weak<VDTabBarViewDelegate> delegate_;
  platform::Color selectedTabColor_;
  platform::Color unselectedTabColor_;
  int64_t currentIndexTapped_ = 0;
  std::vector<platform::Ref<VDTabBarViewElement>> tabs_;
};
