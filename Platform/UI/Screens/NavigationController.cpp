#include "UI/Screens/NavigationController.h"

#include <algorithm>
#include <set>

#include "Foundation/Errors/Log.h"
#include "UI/Animation/ScreenTransitions.h"
#include "UI/Views/Retained.h"

namespace platform {

VD_REGISTER_CLASS(NavigationController, ViewController);

NavigationController::NavigationController() = default;

NavigationController::~NavigationController() = default;

Ref<NavigationController> NavigationController::withRoot(const Ref<ViewController>& root) {
  auto nav = std::make_shared<NavigationController>();
  if (root) nav->setViewControllers({root}, false);
  return nav;
}

Ref<NavigationBar> NavigationController::navigationBar() {
  if (!navigationBar_) {
    navigationBar_ = std::make_shared<NavigationBar>();
    navigationBar_->controller_ = retainedWeak<NavigationController>(this);
    navigationBar_->setHidden(navigationBarHidden_);
  }
  return navigationBar_;
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated) {
  navigationBarHidden_ = hidden;
  navigationBar()->setHidden(hidden);
  setLastTransitionAnimated(animated);
}

void NavigationController::loadView() {
  auto v = std::make_shared<View>(kDefaultScreenBounds);
  setView(v);
  auto bar = navigationBar();
  bar->setFrame(Rect(0, 0, v->bounds().width(), NavigationBar::kHeight));
  v->addSubview(bar);
  showTopView();
}

void NavigationController::showTopView() {
  if (!isViewLoaded()) return;
  auto container = viewIfLoaded();
  auto top = topViewController();
  for (auto& screen : children()) {
    if (screen != top && screen->viewIfLoaded() && screen->viewIfLoaded()->superview() == container) {
      screen->viewIfLoaded()->removeFromSuperview();
    }
  }
  if (!top) return;
  auto v = top->view();
  if (v->superview() != container) {
    v->setFrame(container->bounds());
    v->setAutoresizingMask(Autoresizing::kFlexibleSize);
    container->insertSubview(v, 0);
  }
}

std::vector<Ref<ViewController>> NavigationController::childrenForAppearance() const {
  if (auto top = topViewController()) return {top};
  return {};
}

Ref<ViewController> NavigationController::visibleViewController() const {
  Ref<ViewController> presented = presentedViewController();
  if (!presented) return topViewController();
  while (auto above = presented->presentedViewController()) presented = above;
  return presented;
}

void NavigationController::pushViewController(const Ref<ViewController>& screen, bool animated) {
  if (!screen) return;
  if (std::find(stack_.begin(), stack_.end(), screen) != stack_.end()) {
    assertionFailure("NavigationController: pushing the same screen (" + screen->className() +
                     ") more than once is not supported");
    return;
  }
  if (std::dynamic_pointer_cast<NavigationController>(screen)) {
    assertionFailure("NavigationController: pushing a navigation controller is not supported");
    return;
  }
  if (screen->presentingViewController() && !screen->parent()) {
    assertionFailure("NavigationController: cannot push " + screen->className() + ", it is presented");
    return;
  }
  auto stack = stack_;
  stack.push_back(screen);
  changeStack(std::move(stack), animated);
}

Ref<ViewController> NavigationController::popViewController(bool animated) {
  if (stack_.size() < 2) return nullptr;
  auto popped = stack_.back();
  auto stack = stack_;
  stack.pop_back();
  changeStack(std::move(stack), animated);
  return popped;
}

std::vector<Ref<ViewController>> NavigationController::popToViewController(const Ref<ViewController>& screen,
                                                                           bool animated) {
  auto it = std::find(stack_.begin(), stack_.end(), screen);
  if (it == stack_.end()) {
    assertionFailure("NavigationController: tried to pop to a screen that is not in the stack");
    return {};
  }
  std::vector<Ref<ViewController>> popped(it + 1, stack_.end());
  if (popped.empty()) return {};
  std::vector<Ref<ViewController>> stack(stack_.begin(), it + 1);
  changeStack(std::move(stack), animated);
  return popped;
}

std::vector<Ref<ViewController>> NavigationController::popToRootViewController(bool animated) {
  if (stack_.empty()) return {};
  return popToViewController(stack_.front(), animated);
}

void NavigationController::setViewControllers(std::vector<Ref<ViewController>> screens, bool animated) {
  std::set<ViewController*> seen;
  for (auto& s : screens) {
    if (!s || !seen.insert(s.get()).second || std::dynamic_pointer_cast<NavigationController>(s)) {
      assertionFailure("NavigationController: the screens must be distinct, non-null and not navigation controllers");
      return;
    }
  }
  changeStack(std::move(screens), animated);
}

void NavigationController::changeStack(std::vector<Ref<ViewController>> stack, bool animated) {
  finishPendingTransitions();
  auto keep = retained<NavigationController>(this);
  auto contains = [](const std::vector<Ref<ViewController>>& list, const Ref<ViewController>& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
  };
  std::vector<Ref<ViewController>> added, removed;
  for (auto& s : stack) {
    if (!contains(stack_, s)) added.push_back(s);
  }
  for (auto& s : stack_) {
    if (!contains(stack, s)) removed.push_back(s);
  }
  auto oldTop = topViewController();
  auto newTop = stack.empty() ? nullptr : stack.back();

  for (auto& s : added) addChildViewController(s);
  for (auto& s : removed) s->willMoveToParent(nullptr);
  stack_ = std::move(stack);
  setLastTransitionAnimated(animated);

  auto finishMoves = [keep, added, removed] {
    for (auto& s : removed) {
      if (s->parent() == keep) s->removeFromParent();
    }
    for (auto& s : added) {
      if (s->parent() == keep) s->didMoveToParent(keep.get());
    }
  };

  if (oldTop == newTop || !isShowing()) {
    showTopView();
    finishMoves();
    return;
  }

  if (newTop) {
    newTop->loadViewIfNeeded();
    newTop->movingToParent_ = contains(added, newTop);
  }
  if (oldTop) oldTop->movingFromParent_ = contains(removed, oldTop);
  if (oldTop) oldTop->beginAppearanceTransition(false, animated);
  if (newTop) newTop->beginAppearanceTransition(true, animated);
  if (auto d = delegate(); d && newTop) d->willShowViewController(*this, *newTop, animated);
  showTopView();
  scheduleTransitionEnd([keep, oldTop, newTop, animated, finishMoves] {
    if (oldTop) {
      oldTop->endAppearanceTransition();
      oldTop->movingFromParent_ = false;
    }
    if (newTop) {
      newTop->endAppearanceTransition();
      newTop->movingToParent_ = false;
    }
    finishMoves();
    if (auto d = keep->delegate(); d && newTop) d->didShowViewController(*keep, *newTop, animated);
  });
}

std::optional<std::string> NavigationController::backButtonTitle() const {
  if (stack_.size() < 2 || navigationBarHidden_) return std::nullopt;
  auto top = stack_.back();
  auto item = top->navigationItem();
  if (item->hidesBackButton()) return std::nullopt;
  if (!item->leftBarButtonItems().empty() && !item->leftItemsSupplementBackButton()) return std::nullopt;
  auto below = stack_[stack_.size() - 2];
  auto belowItem = below->navigationItem();
  if (auto back = belowItem->backBarButtonItem(); back && !back->displayTitle().empty()) return back->displayTitle();
  if (belowItem->title() && !belowItem->title()->empty()) return *belowItem->title();
  if (!below->title().empty()) return below->title();
  return std::string("Back");
}

bool NavigationController::simulateBackTap() {
  if (!backButtonTitle()) return false;
  return popViewController(true) != nullptr;
}

}  // namespace platform
