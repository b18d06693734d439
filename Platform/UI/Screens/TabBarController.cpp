#include "UI/Screens/TabBarController.h"

#include <algorithm>

#include "Foundation/Errors/Log.h"
#include "UI/Animation/ScreenTransitions.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Views/Retained.h"

namespace platform {

VD_REGISTER_CLASS(TabBar, View);
VD_REGISTER_CLASS(TabBarController, ViewController);

TabBar::TabBar() : View(Rect(0, kDefaultScreenBounds.height() - kHeight, kDefaultScreenBounds.width(), kHeight)) {
  setAutoresizingMask(Autoresizing::kFlexibleWidth | Autoresizing::kFlexibleTopMargin);
}

std::string TabBar::debugAttributes() const {
  auto tabs = controller_.lock();
  if (!tabs) return {};
  std::string s = "[";
  for (int index = 0; index < static_cast<int>(tabs->viewControllers().size()); ++index) {
    if (index > 0) s += " | ";
    auto item = tabs->itemForTab(index);
    if (index == tabs->selectedIndex()) s += "*";
    s += "\"" + item->title() + "\"";
    if (item->badgeValue()) s += " (" + *item->badgeValue() + ")";
    if (!item->isEnabled()) s += " (disabled)";
  }
  return s + "]";
}

TabBarController::TabBarController() = default;

TabBarController::~TabBarController() = default;

Ref<TabBar> TabBarController::tabBar() {
  if (!tabBar_) {
    tabBar_ = std::make_shared<TabBar>();
    tabBar_->controller_ = retainedWeak<TabBarController>(this);
  }
  return tabBar_;
}

void TabBarController::loadView() {
  auto v = std::make_shared<View>(kDefaultScreenBounds);
  setView(v);
  auto bar = tabBar();
  bar->setFrame(Rect(0, v->bounds().height() - TabBar::kHeight, v->bounds().width(), TabBar::kHeight));
  v->addSubview(bar);
  showSelectedView();
}

Ref<TabBarItem> TabBarController::itemForTab(int index) const {
  if (index < 0 || index >= static_cast<int>(tabs_.size())) return nullptr;
  auto screen = tabs_[static_cast<size_t>(index)];
  auto item = screen->tabBarItem();
  if (item->title().empty() && item->imageName().empty()) {
    if (auto nav = std::dynamic_pointer_cast<NavigationController>(screen); nav && !nav->viewControllers().empty()) {
      return nav->viewControllers().front()->tabBarItem();
    }
  }
  return item;
}

Ref<ViewController> TabBarController::selectedViewController() const {
  if (selected_ < 0 || selected_ >= static_cast<int>(tabs_.size())) return nullptr;
  return tabs_[static_cast<size_t>(selected_)];
}

std::vector<Ref<ViewController>> TabBarController::childrenForAppearance() const {
  if (auto s = selectedViewController()) return {s};
  return {};
}

void TabBarController::showSelectedView() {
  if (!isViewLoaded()) return;
  auto container = viewIfLoaded();
  auto selected = selectedViewController();
  for (auto& screen : children()) {
    if (screen != selected && screen->viewIfLoaded() && screen->viewIfLoaded()->superview() == container) {
      screen->viewIfLoaded()->removeFromSuperview();
    }
  }
  if (!selected) return;
  auto v = selected->view();
  if (v->superview() != container) {
    v->setFrame(container->bounds());
    v->setAutoresizingMask(Autoresizing::kFlexibleSize);
    container->insertSubview(v, 0);
  }
}

void TabBarController::setViewControllers(std::vector<Ref<ViewController>> screens, bool animated) {
  finishPendingTransitions();
  auto keep = retained<TabBarController>(this);
  std::erase_if(screens, [](const Ref<ViewController>& s) { return !s; });
  auto oldSelected = selectedViewController();
  for (auto& old : tabs_) {
    if (std::find(screens.begin(), screens.end(), old) == screens.end()) {
      old->willMoveToParent(nullptr);
      if (old->viewIfLoaded()) old->viewIfLoaded()->removeFromSuperview();
      old->removeFromParent();
    }
  }
  std::vector<Ref<ViewController>> added;
  for (auto& s : screens) {
    if (s->parent().get() != this) {
      addChildViewController(s);
      added.push_back(s);
    }
  }
  tabs_ = std::move(screens);
  if (tabs_.empty()) {
    selected_ = -1;
  } else if (selected_ < 0 || selected_ >= static_cast<int>(tabs_.size())) {
    selected_ = 0;
  }
  for (auto& s : added) s->didMoveToParent(this);
  auto newSelected = selectedViewController();
  setLastTransitionAnimated(animated);
  if (oldSelected == newSelected || !isShowing()) {
    showSelectedView();
    return;
  }
  // The old selected screen may have left the tabs: it still gets its disappear calls.
  if (newSelected) newSelected->loadViewIfNeeded();
  if (oldSelected) oldSelected->beginAppearanceTransition(false, animated);
  if (newSelected) newSelected->beginAppearanceTransition(true, animated);
  showSelectedView();
  scheduleTransitionEnd([oldSelected, newSelected] {
    if (oldSelected) oldSelected->endAppearanceTransition();
    if (newSelected) newSelected->endAppearanceTransition();
  });
}

void TabBarController::setSelectedIndex(int index) {
  if (index < 0 || index >= static_cast<int>(tabs_.size()) || index == selected_) return;
  switchTo(index, false);
}

void TabBarController::setSelectedViewController(const Ref<ViewController>& screen) {
  auto it = std::find(tabs_.begin(), tabs_.end(), screen);
  if (it == tabs_.end()) return;
  setSelectedIndex(static_cast<int>(it - tabs_.begin()));
}

void TabBarController::switchTo(int index, bool animated) {
  finishPendingTransitions();
  auto oldSelected = selectedViewController();
  selected_ = index;
  auto newSelected = selectedViewController();
  setLastTransitionAnimated(animated);
  if (!isShowing() || oldSelected == newSelected) {
    showSelectedView();
    return;
  }
  newSelected->loadViewIfNeeded();
  if (oldSelected) oldSelected->beginAppearanceTransition(false, animated);
  newSelected->beginAppearanceTransition(true, animated);
  showSelectedView();
  scheduleTransitionEnd([oldSelected, newSelected] {
    if (oldSelected) oldSelected->endAppearanceTransition();
    newSelected->endAppearanceTransition();
  });
}

bool TabBarController::userDidTapTab(int index) {
  if (index < 0 || index >= static_cast<int>(tabs_.size())) return false;
  auto keep = retained<TabBarController>(this);
  auto screen = tabs_[static_cast<size_t>(index)];
  if (!itemForTab(index)->isEnabled()) return false;
  auto d = delegate();
  if (d && !d->shouldSelectViewController(*this, *screen)) return false;
  if (index == selected_) {
    if (auto nav = std::dynamic_pointer_cast<NavigationController>(screen)) nav->popToRootViewController(true);
  } else {
    switchTo(index, false);
  }
  if (d) d->didSelectViewController(*this, *screen);
  return true;
}

}  // namespace platform
