#pragma once
// A screen: it owns a view tree that it builds in code, and lives through the usual life cycle.
//
//   view()          loads the view on first use: loadView() then viewDidLoad(), once.
//   appearance      viewWillAppear / viewDidAppear / viewWillDisappear / viewDidDisappear, called by the
//                   containers (window, navigation stack, tab bar, presentation) through
//                   beginAppearanceTransition / endAppearanceTransition, never twice in a row for the
//                   same state. A container forwards them to the children returned by childrenForAppearance().
//
// What is synchronous: the state change of a push, pop, tab switch, presentation or dismissal (stacks,
// presented/presenting links, the view tree), viewDidLoad and every "will" call happen inside the call.
// The "did" calls, didMoveToParent, the navigation delegate's didShow and the completion run later, on
// the main loop, in the order the transitions started (see Animation/ScreenTransitions.h). Starting a new
// transition first finishes any pending one, so the calls of two quick transitions never interleave.
//
// For a push from A to B the calls are: B.viewDidLoad (if not loaded), A.viewWillDisappear,
// B.viewWillAppear, then on the main loop A.viewDidDisappear, B.viewDidAppear. Pops, tab switches,
// presentations (the presenter only disappears when the presented screen covers it, i.e. is FullScreen)
// and dismissals follow the same shape: the leaving screen first, then the arriving one.
//
// Presentation goes through the screen's top ancestor (a navigation or tab controller presents for its
// children). Presenting while that screen already presents another, presenting a screen that is already
// presented or has a parent, or presenting from a screen that is not in a window is refused as on the
// platform: a warning is logged, nothing is presented and the completion is never called.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "UI/Screens/NavigationItem.h"
#include "UI/Screens/TabBarItem.h"
#include "UI/Views/View.h"

namespace platform {

class NavigationController;
class TabBarController;

// Automatic behaves as PageSheet: the presenter stays on screen (no disappear calls for it).
enum class ModalPresentationStyle {
  Automatic,
  FullScreen,
  PageSheet,
  FormSheet,
  OverFullScreen,
  OverCurrentContext,
  Popover
};

enum class AppearanceState { Disappeared, Appearing, Appeared, Disappearing };

class ViewController : public Object {
  VD_OBJECT(ViewController)

 public:
  ViewController();
  ~ViewController() override;

  // --- View --------------------------------------------------------------------------------------------
  // The root view, loaded on first use.
  Ref<View> view();
  const Ref<View>& viewIfLoaded() const { return view_; }
  bool isViewLoaded() const { return view_ != nullptr; }
  void loadViewIfNeeded() { view(); }
  // Replaces the root view without calling viewDidLoad (as loadView overrides do).
  void setView(Ref<View> view);

  // --- Title and bar items -------------------------------------------------------------------------------
  const std::string& title() const { return title_; }
  // Also becomes the navigation item's title and the tab bar item's title.
  void setTitle(std::string title);
  Ref<NavigationItem> navigationItem();
  Ref<TabBarItem> tabBarItem();
  void setTabBarItem(Ref<TabBarItem> item) { tabBarItem_ = std::move(item); }
  bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
  void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBarWhenPushed_ = hides; }

  // --- Child screens -------------------------------------------------------------------------------------
  Ref<ViewController> parent() const { return parent_.lock(); }
  const std::vector<Ref<ViewController>>& children() const { return children_; }
  // Calls child->willMoveToParent(this); the caller adds the child's view and calls didMoveToParent(this).
  void addChildViewController(const Ref<ViewController>& child);
  // Takes this screen from its parent and calls didMoveToParent(nullptr); the caller calls
  // willMoveToParent(nullptr) first and removes the view.
  void removeFromParent();
  virtual void willMoveToParent(ViewController* parent) {}
  virtual void didMoveToParent(ViewController* parent) {}
  // The nearest navigation (tab bar) controller among this screen's ancestors, or nothing.
  Ref<NavigationController> navigationController() const;
  Ref<TabBarController> tabBarController() const;
  // This screen, or its farthest ancestor.
  Ref<ViewController> rootAncestor();

  // --- Presentation --------------------------------------------------------------------------------------
  void presentViewController(const Ref<ViewController>& screen, bool animated, std::function<void()> completion = {});
  // Dismisses what this screen (or its top ancestor) presents, with everything above it; when it presents
  // nothing, dismisses the screen itself if it is presented. With nothing to dismiss the completion still
  // runs on the main loop.
  void dismissViewController(bool animated, std::function<void()> completion = {});
  // What this screen's top ancestor presents, or nothing.
  Ref<ViewController> presentedViewController() const;
  // The screen that presents this screen's top ancestor, or nothing.
  Ref<ViewController> presentingViewController() const;
  ModalPresentationStyle modalPresentationStyle() const { return modalPresentationStyle_; }
  void setModalPresentationStyle(ModalPresentationStyle style) { modalPresentationStyle_ = style; }
  // True from the start of its presentation (dismissal) until its viewDidAppear (viewDidDisappear) ran.
  bool isBeingPresented() const { return beingPresented_; }
  bool isBeingDismissed() const { return beingDismissed_; }
  // True during the appearance (disappearance) calls of a push (pop) onto (off) a container.
  bool isMovingToParent() const { return movingToParent_; }
  bool isMovingFromParent() const { return movingFromParent_; }

  // --- Appearance --------------------------------------------------------------------------------------
  AppearanceState appearanceState() const { return appearanceState_; }
  bool isAppeared() const { return appearanceState_ == AppearanceState::Appeared; }
  // Appearing or Appeared.
  bool isShowing() const {
    return appearanceState_ == AppearanceState::Appeared || appearanceState_ == AppearanceState::Appearing;
  }
  // Starts appearing (will-appear) or disappearing (will-disappear); ignored when already in or going to
  // that state. Loads the view when appearing.
  void beginAppearanceTransition(bool appearing, bool animated);
  // Completes the transition begun last (did-appear or did-disappear); ignored when none is in progress.
  void endAppearanceTransition();
  // The children that receive this screen's appearance calls: by default the loaded children whose view is
  // inside this screen's view tree. Containers answer their visible child.
  virtual std::vector<Ref<ViewController>> childrenForAppearance() const;
  // Whether the last transition this screen took part in was animated.
  bool lastTransitionAnimated() const { return lastAnimated_; }

  // Called around the layout of the root view (View::layoutIfNeeded).
  virtual void viewWillLayoutSubviews() {}
  virtual void viewDidLayoutSubviews() {}

  std::string description() const override;

 protected:
  // Makes the root view; the default is a plain view the size of the default screen.
  virtual void loadView();
  virtual void viewDidLoad() {}
  virtual void viewWillAppear(bool animated) {}
  virtual void viewDidAppear(bool animated) {}
  virtual void viewWillDisappear(bool animated) {}
  virtual void viewDidDisappear(bool animated) {}

  void setLastTransitionAnimated(bool animated) { lastAnimated_ = animated; }

 private:
  friend class NavigationController;
  friend class TabBarController;
  friend class Window;

  void dismissPresentedChain(bool animated, std::function<void()> completion);

  Ref<View> view_;
  bool loadingView_ = false;
  std::string title_;
  Ref<NavigationItem> navigationItem_;
  Ref<TabBarItem> tabBarItem_;
  bool hidesBottomBarWhenPushed_ = false;

  Weak<ViewController> parent_;
  std::vector<Ref<ViewController>> children_;

  Ref<ViewController> presented_;
  Weak<ViewController> presenting_;
  ModalPresentationStyle modalPresentationStyle_ = ModalPresentationStyle::Automatic;
  bool beingPresented_ = false;
  bool beingDismissed_ = false;
  bool movingToParent_ = false;
  bool movingFromParent_ = false;

  AppearanceState appearanceState_ = AppearanceState::Disappeared;
  bool lastAnimated_ = false;
};

const char* toString(AppearanceState state);

}  // namespace platform
