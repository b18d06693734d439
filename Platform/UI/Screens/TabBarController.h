#pragma once
// Screens side by side behind a tab bar; the selected one's view fills the controller's view (the bar lies
// over its bottom). Selecting by code (setSelectedIndex) asks no one; a user's tap (userDidTapTab) goes
// through the delegate, and tapping the selected tab again pops its navigation stack to the root.

#include <vector>

#include "UI/Screens/ViewController.h"
#include "UI/Views/View.h"

namespace platform {

class TabBarController;

// Asked and told about a user's tab taps (held weakly). All calls have defaults.
class TabBarControllerDelegate {
 public:
  virtual ~TabBarControllerDelegate() = default;
  virtual bool shouldSelectViewController(TabBarController& tabBar, ViewController& screen) { return true; }
  // After the switch (also when the tapped tab was already selected).
  virtual void didSelectViewController(TabBarController& tabBar, ViewController& screen) {}
};

// The bar of tab items; it prints the items (selected one marked, badges) in dumps.
class TabBar : public View {
  VD_OBJECT(TabBar)

 public:
  static constexpr double kHeight = 49;
  TabBar();

  const std::optional<Color>& barTintColor() const { return barTintColor_; }
  void setBarTintColor(std::optional<Color> color) { barTintColor_ = color; }
  const std::optional<Color>& unselectedItemTintColor() const { return unselectedItemTintColor_; }
  void setUnselectedItemTintColor(std::optional<Color> color) { unselectedItemTintColor_ = color; }
  bool isTranslucent() const { return translucent_; }
  void setTranslucent(bool translucent) { translucent_ = translucent; }
  std::string debugAttributes() const override;

 private:
  friend class TabBarController;
  Weak<TabBarController> controller_;
  std::optional<Color> barTintColor_;
  std::optional<Color> unselectedItemTintColor_;
  bool translucent_ = true;
};

class TabBarController : public ViewController {
  VD_OBJECT(TabBarController)

 public:
  TabBarController();
  ~TabBarController() override;

  const std::vector<Ref<ViewController>>& viewControllers() const { return tabs_; }
  // Replaces the tabs. The selected index is kept when still valid, else 0 (-1 with no tabs).
  void setViewControllers(std::vector<Ref<ViewController>> screens, bool animated = false);

  // -1 when there are no tabs.
  int selectedIndex() const { return selected_; }
  // Selects by code: no delegate calls. Out-of-range indexes are ignored.
  void setSelectedIndex(int index);
  Ref<ViewController> selectedViewController() const;
  void setSelectedViewController(const Ref<ViewController>& screen);

  // A user's tap on tab `index`: asks the delegate's shouldSelect, switches (or, when the tab is already
  // selected and holds a navigation stack, pops it to its root, animated), then tells didSelect.
  // False when the index is out of range, the item is disabled, or the delegate refused.
  bool userDidTapTab(int index);

  // The item the bar shows for tab `index`: the tab's own item, or for a navigation stack whose item has
  // neither title nor image, its root screen's item. Nothing when out of range.
  Ref<TabBarItem> itemForTab(int index) const;

  void setDelegate(Weak<TabBarControllerDelegate> delegate) { delegate_ = std::move(delegate); }
  Ref<TabBarControllerDelegate> delegate() const { return delegate_.lock(); }
  Ref<TabBar> tabBar();

  std::vector<Ref<ViewController>> childrenForAppearance() const override;

 protected:
  void loadView() override;

 private:
  void switchTo(int index, bool animated);
  void showSelectedView();

  std::vector<Ref<ViewController>> tabs_;
  int selected_ = -1;
  Weak<TabBarControllerDelegate> delegate_;
  Ref<TabBar> tabBar_;
};

}  // namespace platform
