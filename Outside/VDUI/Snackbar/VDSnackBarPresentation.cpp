#include "VDUI/Snackbar/VDSnackBarPresentation.h"

#include <algorithm>
#include <map>
#include <optional>

#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"

using platform::LayoutAttribute;
using platform::LayoutConstraint;
using platform::MainLoop;
using platform::Rect;
using platform::Ref;
using platform::Size;
using platform::TimerId;
using platform::View;
using platform::ViewController;
using platform::Weak;

const char* toString(VDSnackbarDismissCause cause) {
  switch (cause) {
    case VDSnackbarDismissCause::Timeout:
      return "timeout";
    case VDSnackbarDismissCause::Action:
      return "action";
    case VDSnackbarDismissCause::Swipe:
      return "swipe";
    case VDSnackbarDismissCause::Dismissed:
      return "dismissed";
    case VDSnackbarDismissCause::Replaced:
      return "replaced";
  }
  return "unknown";
}

namespace {

struct Presented {
  Ref<View> view;
  std::vector<Ref<LayoutConstraint>> constraints;
  TimerId timer = 0;
};

struct ScreenSnackBars {
  Weak<ViewController> screen;
  std::vector<Presented> views;  // oldest first
};

// Which screen presents which views. Main loop only.
struct Registry {
  std::map<const ViewController*, ScreenSnackBars> screens;

  ScreenSnackBars* find(const ViewController* screen) {
    auto it = screens.find(screen);
    if (it == screens.end()) return nullptr;
    if (it->second.screen.expired()) {  // a new screen at the address of a gone one
      screens.erase(it);
      return nullptr;
    }
    return &it->second;
  }

  // The entry of the screen presenting `view`.
  std::pair<Ref<ViewController>, std::vector<Presented>::iterator> locate(const View* view) {
    for (auto it = screens.begin(); it != screens.end();) {
      auto screen = it->second.screen.lock();
      if (!screen) {
        it = screens.erase(it);
        continue;
      }
      auto& views = it->second.views;
      auto found = std::find_if(views.begin(), views.end(), [&](const Presented& p) { return p.view.get() == view; });
      if (found != views.end()) return {screen, found};
      ++it;
    }
    return {nullptr, {}};
  }
};

Ref<Registry> registry() {
  static platform::SharedInstance<Registry> instance("VDSnackBarPresentation");
  return instance.get();
}

VDUISnackBarPresentable* presentable(View& view) { return dynamic_cast<VDUISnackBarPresentable*>(&view); }

// Where an edge of `view` sits against the same edge of `superview`, from one constraint.
struct Placement {
  std::optional<double> left, right, top, bottom, width, height;
};

Placement placementFrom(const std::vector<Ref<LayoutConstraint>>& constraints, const View* view,
                        const View* superview) {
  Placement p;
  for (const auto& c : constraints) {
    if (!c || !c->isActive()) continue;
    auto first = c->firstItem();
    auto second = c->secondItem();
    double k = c->effectiveConstant();
    auto attribute = c->firstAttribute();
    if (first.get() == view && !second) {
      if (attribute == LayoutAttribute::Width) p.width = k;
      if (attribute == LayoutAttribute::Height) p.height = k;
      continue;
    }
    if (c->firstAttribute() != c->secondAttribute()) continue;
    // The offset of the view's edge from the superview's edge.
    double offset;
    if (first.get() == view && second.get() == superview) {
      offset = k;
    } else if (first.get() == superview && second.get() == view) {
      offset = -k;
    } else {
      continue;
    }
    switch (attribute) {
      case LayoutAttribute::Left:
      case LayoutAttribute::Leading:
        p.left = offset;
        break;
      case LayoutAttribute::Right:
      case LayoutAttribute::Trailing:
        p.right = -offset;
        break;
      case LayoutAttribute::Top:
        p.top = offset;
        break;
      case LayoutAttribute::Bottom:
        p.bottom = -offset;
        break;
      default:
        break;
    }
  }
  return p;
}

void place(View& view, const View& superview, const Placement& p) {
  const Size bounds = superview.bounds().size;
  double width;
  double x;
  unsigned mask = platform::Autoresizing::kNone;
  if (p.left && p.right) {
    x = *p.left;
    width = std::max(0.0, bounds.width - *p.left - *p.right);
    mask |= platform::Autoresizing::kFlexibleWidth;
  } else {
    width = p.width ? *p.width : view.sizeThatFits({bounds.width, platform::kUnlimited}).width;
    if (p.left) {
      x = *p.left;
      mask |= platform::Autoresizing::kFlexibleRightMargin;
    } else if (p.right) {
      x = bounds.width - *p.right - width;
      mask |= platform::Autoresizing::kFlexibleLeftMargin;
    } else {
      x = (bounds.width - width) / 2;
      mask |= platform::Autoresizing::kFlexibleLeftMargin | platform::Autoresizing::kFlexibleRightMargin;
    }
  }
  double height;
  double y;
  if (p.top && p.bottom) {
    y = *p.top;
    height = std::max(0.0, bounds.height - *p.top - *p.bottom);
    mask |= platform::Autoresizing::kFlexibleHeight;
  } else {
    height = p.height ? *p.height : view.sizeThatFits({width, platform::kUnlimited}).height;
    if (p.top) {
      y = *p.top;
      mask |= platform::Autoresizing::kFlexibleBottomMargin;
    } else if (p.bottom) {
      y = bounds.height - *p.bottom - height;
      mask |= platform::Autoresizing::kFlexibleTopMargin;
    } else {
      y = (bounds.height - height) / 2;
      mask |= platform::Autoresizing::kFlexibleTopMargin | platform::Autoresizing::kFlexibleBottomMargin;
    }
  }
  view.setAutoresizingMask(mask);
  view.setFrame(Rect(x, y, width, height));
}

// Ends one presentation: out of the registry at once, out of the view tree now or after the fade.
void finish(const Ref<ViewController>& screen, const Presented& presented, bool animated,
            VDSnackbarDismissCause cause) {
  if (presented.timer) MainLoop::main().cancelTimer(presented.timer);
  if (auto root = screen ? screen->viewIfLoaded() : nullptr) {
    for (const auto& c : presented.constraints) root->removeConstraint(c.get());
  }
  Ref<View> view = presented.view;
  auto leave = [view, cause] {
    // Presented again while fading out: it stays where it is now.
    if (!vdui::screenPresentingSnackBar(*view)) view->removeFromSuperview();
    if (auto* p = presentable(*view)) p->snackBarDidDismiss(cause);
  };
  if (animated && view->superview()) {
    view->animate(
        kVDSnackBarAnimationDuration, [view] { view->setAlpha(0); }, [leave](bool) { leave(); });
  } else {
    leave();
  }
}

}  // namespace

void vd_presentSnackBarAnimated(const Ref<ViewController>& screen, const Ref<View>& snackBar, bool animated) {
  if (!screen || !snackBar) return;
  auto reg = registry();
  auto root = screen->view();

  auto [owner, it] = reg->locate(snackBar.get());
  if (owner == screen) {
    root->bringSubviewToFront(snackBar);
    return;
  }
  if (owner) {  // moves here from another screen, without telling the view it went away
    Presented moved = std::move(*it);
    reg->find(owner.get())->views.erase(it);
    if (moved.timer) MainLoop::main().cancelTimer(moved.timer);
    if (auto other = owner->viewIfLoaded()) {
      for (const auto& c : moved.constraints) other->removeConstraint(c.get());
    }
  }

  snackBar->cancelAnimations();
  root->addSubview(snackBar);
  Presented presented;
  presented.view = snackBar;
  auto* p = presentable(*snackBar);
  if (p) {
    presented.constraints = p->getConstraintsToSuperView();
    root->addConstraints(presented.constraints);
    place(*snackBar, *root, placementFrom(presented.constraints, snackBar.get(), root.get()));
  } else {
    Placement bottom;
    bottom.left = bottom.right = bottom.bottom = 0;
    place(*snackBar, *root, bottom);
  }
  int64_t ms = p ? p->durationInMilliseconds() : -1;
  if (ms > 0) {
    Weak<View> weak = snackBar;
    presented.timer = MainLoop::main().postAfter(static_cast<double>(ms) / 1000.0, [weak] {
      if (auto view = weak.lock()) vdui::dismissSnackBar(view, true, VDSnackbarDismissCause::Timeout);
    });
  }

  auto& entry = reg->screens[screen.get()];
  if (entry.screen.expired()) entry = ScreenSnackBars{screen, {}};
  entry.views.push_back(std::move(presented));

  if (animated) {
    snackBar->setAlpha(0);
    snackBar->animate(kVDSnackBarAnimationDuration, [snackBar] { snackBar->setAlpha(1); });
  } else {
    snackBar->setAlpha(1);
  }
  if (p) p->snackBarDidPresent();
}

void vd_dismissSnackBarAnimated(const Ref<ViewController>& screen, const Ref<View>& snackBar, bool animated) {
  if (!screen || !snackBar) return;
  if (vdui::screenPresentingSnackBar(*snackBar) != screen) return;
  vdui::dismissSnackBar(snackBar, animated, VDSnackbarDismissCause::Dismissed);
}

void vd_dismissAllSnackBars(const Ref<ViewController>& screen) {
  if (!screen) return;
  auto reg = registry();
  auto* entry = reg->find(screen.get());
  if (!entry) return;
  std::vector<Presented> views = std::move(entry->views);
  reg->screens.erase(screen.get());
  for (auto it = views.rbegin(); it != views.rend(); ++it) {
    finish(screen, *it, false, VDSnackbarDismissCause::Dismissed);
  }
}

std::vector<Ref<View>> vd_presentedSnackBars(const Ref<ViewController>& screen) {
  std::vector<Ref<View>> views;
  if (!screen) return views;
  if (auto* entry = registry()->find(screen.get())) {
    for (const auto& p : entry->views) views.push_back(p.view);
  }
  return views;
}

namespace vdui {

bool dismissSnackBar(const Ref<View>& snackBar, bool animated, VDSnackbarDismissCause cause) {
  if (!snackBar) return false;
  auto reg = registry();
  auto [screen, it] = reg->locate(snackBar.get());
  if (!screen) return false;
  Presented presented = std::move(*it);
  auto* entry = reg->find(screen.get());
  entry->views.erase(it);
  if (entry->views.empty()) reg->screens.erase(screen.get());
  finish(screen, presented, animated, cause);
  return true;
}

Ref<ViewController> screenPresentingSnackBar(const View& snackBar) { return registry()->locate(&snackBar).first; }

}  // namespace vdui
