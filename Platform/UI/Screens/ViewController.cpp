#include "UI/Screens/ViewController.h"

#include <algorithm>

#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Animation/ScreenTransitions.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Screens/TabBarController.h"
#include "UI/Views/Retained.h"
#include "UI/Views/Window.h"

namespace platform {

VD_REGISTER_CLASS(ViewController, Object);

namespace {
const std::string kCategory = "UI";
}

const char* toString(AppearanceState state) {
  switch (state) {
    case AppearanceState::Disappeared:
      return "disappeared";
    case AppearanceState::Appearing:
      return "appearing";
    case AppearanceState::Appeared:
      return "appeared";
    case AppearanceState::Disappearing:
      return "disappearing";
  }
  return "disappeared";
}

ViewController::ViewController() = default;

ViewController::~ViewController() = default;

Ref<View> ViewController::view() {
  if (!view_ && !loadingView_) {
    loadingView_ = true;
    loadView();
    if (!view_) setView(std::make_shared<View>(kDefaultScreenBounds));
    loadingView_ = false;
    viewDidLoad();
  }
  return view_;
}

void ViewController::loadView() { setView(std::make_shared<View>(kDefaultScreenBounds)); }

void ViewController::setView(Ref<View> view) {
  if (view_ == view) return;
  if (view_) view_->owner_.reset();
  view_ = std::move(view);
  if (view_) view_->owner_ = retainedWeak<ViewController>(this);
}

void ViewController::setTitle(std::string title) {
  title_ = std::move(title);
  navigationItem()->setTitle(title_);
  tabBarItem()->setTitle(title_);
}

Ref<NavigationItem> ViewController::navigationItem() {
  if (!navigationItem_) navigationItem_ = std::make_shared<NavigationItem>();
  return navigationItem_;
}

Ref<TabBarItem> ViewController::tabBarItem() {
  if (!tabBarItem_) {
    tabBarItem_ = std::make_shared<TabBarItem>();
    tabBarItem_->setTitle(title_);
  }
  return tabBarItem_;
}

// --- Child screens ----------------------------------------------------------------------------------------

void ViewController::addChildViewController(const Ref<ViewController>& child) {
  if (!child || child.get() == this) return;
  for (auto p = parent(); p; p = p->parent()) {
    if (p == child) {
      assertionFailure("ViewController: cannot add an ancestor (" + child->className() + ") as a child");
      return;
    }
  }
  if (child->parent().get() == this) return;
  if (child->parent()) child->removeFromParent();
  child->willMoveToParent(this);
  children_.push_back(child);
  child->parent_ = retainedWeak<ViewController>(this);
}

void ViewController::removeFromParent() {
  auto p = parent();
  if (!p) return;
  auto keep = retained<ViewController>(this);
  std::erase_if(p->children_, [&](const Ref<ViewController>& c) { return c.get() == this; });
  parent_.reset();
  didMoveToParent(nullptr);
}

Ref<NavigationController> ViewController::navigationController() const {
  for (auto p = parent(); p; p = p->parent()) {
    if (auto nav = std::dynamic_pointer_cast<NavigationController>(p)) return nav;
  }
  return nullptr;
}

Ref<TabBarController> ViewController::tabBarController() const {
  for (auto p = parent(); p; p = p->parent()) {
    if (auto tab = std::dynamic_pointer_cast<TabBarController>(p)) return tab;
  }
  return nullptr;
}

Ref<ViewController> ViewController::rootAncestor() {
  Ref<ViewController> current = retained<ViewController>(this);
  while (current) {
    auto p = current->parent();
    if (!p) break;
    current = p;
  }
  return current;
}

// --- Appearance -------------------------------------------------------------------------------------------

std::vector<Ref<ViewController>> ViewController::childrenForAppearance() const {
  std::vector<Ref<ViewController>> result;
  if (!view_) return result;
  for (auto& child : children_) {
    if (child->view_ && child->view_->isDescendantOf(*view_)) result.push_back(child);
  }
  return result;
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
  auto keep = retained<ViewController>(this);
  lastAnimated_ = animated;
  if (appearing) {
    if (isShowing()) return;
    loadViewIfNeeded();
    appearanceState_ = AppearanceState::Appearing;
    viewWillAppear(animated);
  } else {
    if (!isShowing()) return;
    appearanceState_ = AppearanceState::Disappearing;
    viewWillDisappear(animated);
  }
  for (auto& child : childrenForAppearance()) child->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition() {
  auto keep = retained<ViewController>(this);
  if (appearanceState_ == AppearanceState::Appearing) {
    appearanceState_ = AppearanceState::Appeared;
    viewDidAppear(lastAnimated_);
  } else if (appearanceState_ == AppearanceState::Disappearing) {
    appearanceState_ = AppearanceState::Disappeared;
    viewDidDisappear(lastAnimated_);
  } else {
    return;
  }
  for (auto& child : childrenForAppearance()) child->endAppearanceTransition();
}

// --- Presentation -----------------------------------------------------------------------------------------

Ref<ViewController> ViewController::presentedViewController() const {
  const ViewController* host = this;
  while (auto p = host->parent_.lock()) host = p.get();
  return host->presented_;
}

Ref<ViewController> ViewController::presentingViewController() const {
  const ViewController* host = this;
  while (auto p = host->parent_.lock()) host = p.get();
  return host->presenting_.lock();
}

void ViewController::presentViewController(const Ref<ViewController>& screen, bool animated,
                                           std::function<void()> completion) {
  if (!screen) return;
  finishPendingTransitions();
  auto host = rootAncestor();
  if (!host) return;
  auto refuse = [&](const std::string& why) {
    log::warning(kCategory, "Attempt to present " + screen->className() + " on " + host->className() + " " + why);
  };
  if (host->presented_) return refuse("which is already presenting " + host->presented_->className());
  if (screen->parent() || !screen->presenting_.expired() || screen->presented_ || screen == host) {
    return refuse("which is already presented or is a child screen");
  }
  Ref<Window> window = host->view_ ? host->view_->window() : nullptr;
  if (!window) return refuse("whose view is not in the window hierarchy");

  host->presented_ = screen;
  screen->presenting_ = host;
  screen->beingPresented_ = true;
  host->lastAnimated_ = animated;
  auto v = screen->view();
  bool covers = screen->modalPresentationStyle_ == ModalPresentationStyle::FullScreen;
  if (covers) host->beginAppearanceTransition(false, animated);
  v->setFrame(window->bounds());
  v->setAutoresizingMask(Autoresizing::kFlexibleSize);
  window->addSubview(v);
  screen->beginAppearanceTransition(true, animated);
  scheduleTransitionEnd([host, screen, covers, completion = std::move(completion)] {
    if (covers) {
      host->endAppearanceTransition();
      // The covered screen leaves the window until the one above it is dismissed.
      if (host->presented_ == screen && host->view_) host->view_->removeFromSuperview();
    }
    screen->endAppearanceTransition();
    screen->beingPresented_ = false;
    if (completion) completion();
  });
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion) {
  finishPendingTransitions();
  auto host = rootAncestor();
  if (!host) return;
  if (host->presented_) return host->dismissPresentedChain(animated, std::move(completion));
  if (auto presenter = host->presenting_.lock())
    return presenter->dismissPresentedChain(animated, std::move(completion));
  if (completion) MainLoop::main().post(std::move(completion));
}

void ViewController::dismissPresentedChain(bool animated, std::function<void()> completion) {
  std::vector<Ref<ViewController>> chain;  // bottom first
  for (auto p = presented_; p; p = p->presented_) chain.push_back(p);
  if (chain.empty()) return;
  auto presenter = retained<ViewController>(this);
  bool uncovers = chain.front()->modalPresentationStyle_ == ModalPresentationStyle::FullScreen;
  lastAnimated_ = animated;

  // Unlink at once: the presenter may present again right after this call.
  presented_.reset();
  for (auto& screen : chain) {
    screen->presenting_.reset();
    screen->presented_.reset();
    screen->beingDismissed_ = true;
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->beginAppearanceTransition(false, animated);
  if (uncovers && view_) {
    Ref<Window> window = chain.front()->view_ ? chain.front()->view_->window() : nullptr;
    if (window && !view_->superview()) window->insertSubviewBelow(view_, chain.front()->view_);
    beginAppearanceTransition(true, animated);
  }
  scheduleTransitionEnd([presenter, chain, uncovers, completion = std::move(completion)] {
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      auto& screen = *it;
      if (screen->view_) screen->view_->removeFromSuperview();
      screen->endAppearanceTransition();
      screen->beingDismissed_ = false;
    }
    if (uncovers) presenter->endAppearanceTransition();
    if (completion) completion();
  });
}

std::string ViewController::description() const {
  std::string s = "<" + className();
  if (!title_.empty()) s += " \"" + title_ + "\"";
  s += std::string(" ") + toString(appearanceState_) + ">";
  return s;
}

}  // namespace platform
