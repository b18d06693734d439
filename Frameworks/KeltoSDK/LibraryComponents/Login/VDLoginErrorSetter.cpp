#include "KeltoSDK/LibraryComponents/Login/VDLoginErrorSetter.h"

#include <vector>

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"

using platform::LayoutAttribute;
using platform::LayoutConstraint;
using platform::LayoutRelation;
using platform::Ref;
using platform::View;

VD_REGISTER_CLASS(VDLoginErrorSetterCache, Object);
VD_REGISTER_CLASS(VDLoginErrorSetter, Object);

// --- Cache -----------------------------------------------------------------------------------------------------

Ref<VDLoginErrorSetterCache> VDLoginErrorSetterCache::sharedErrorViewCache() {
  static platform::SharedInstance<VDLoginErrorSetterCache> shared("VDLoginErrorSetterCache");
  return shared.get();
}

void VDLoginErrorSetterCache::purge() {
  for (auto it = errorViewCache_.begin(); it != errorViewCache_.end();) {
    it = it->second.host.expired() ? errorViewCache_.erase(it) : std::next(it);
  }
}

VDLoginErrorSetterCache::Entry* VDLoginErrorSetterCache::find(const Ref<View>& view) {
  purge();
  if (!view) return nullptr;
  auto it = errorViewCache_.find(view.get());
  return it == errorViewCache_.end() ? nullptr : &it->second;
}

void VDLoginErrorSetterCache::setErrorViewOfViewBottomConstraint(const Ref<VDLoginErrorView>& errorView,
                                                                 const Ref<View>& view,
                                                                 const Ref<LayoutConstraint>& bottomConstraint) {
  if (!errorView || !view) return;
  purge();
  errorViewCache_[view.get()] = Entry{view, errorView, bottomConstraint};
}

Ref<VDLoginErrorView> VDLoginErrorSetterCache::errorViewFromView(const Ref<View>& view) {
  auto* entry = find(view);
  return entry ? entry->errorView : nullptr;
}

Ref<LayoutConstraint> VDLoginErrorSetterCache::bottomConstraintFromView(const Ref<View>& view) {
  auto* entry = find(view);
  return entry ? entry->bottomConstraint : nullptr;
}

void VDLoginErrorSetterCache::removeErrorViewInView(const Ref<View>& view) {
  purge();
  if (view) errorViewCache_.erase(view.get());
}

size_t VDLoginErrorSetterCache::count() {
  purge();
  return errorViewCache_.size();
}

// --- Setter ----------------------------------------------------------------------------------------------------

void VDLoginErrorSetter::setErrorInView(const std::string& message, const Ref<View>& view) {
  auto* host = dynamic_cast<VDLoginErrorSetterProtocol*>(view.get());
  if (!host) {
    platform::assertionFailure("The view does not adopt VDLoginErrorSetterProtocol");
    return;
  }
  hideErrorOfView(view);
  auto errorView = VDLoginErrorView::errorViewWithErrorDescription(message);
  auto container = host->containerViewForErrorSetter();
  if (!container) return;
  Ref<LayoutConstraint> removed;
  if (host->respondsToBottomConstraintForErrorSetter()) {
    auto superview = container->superview();
    if (!superview) return;
    errorView->setAutoresizingMask(platform::Autoresizing::kNone);
    superview->addSubview(errorView);
    // "H:|-0-[errorView]-0-|" and "V:[containerView]-0-[errorView]-0-|".
    superview->addConstraints({
        LayoutConstraint::make(errorView, LayoutAttribute::Leading, LayoutRelation::Equal, superview,
                               LayoutAttribute::Leading),
        LayoutConstraint::make(superview, LayoutAttribute::Trailing, LayoutRelation::Equal, errorView,
                               LayoutAttribute::Trailing),
        LayoutConstraint::make(errorView, LayoutAttribute::Top, LayoutRelation::Equal, container,
                               LayoutAttribute::Bottom),
        LayoutConstraint::make(superview, LayoutAttribute::Bottom, LayoutRelation::Equal, errorView,
                               LayoutAttribute::Bottom),
    });
    removed = host->bottomConstraintForErrorSetter();
    if (removed) superview->removeConstraint(removed.get());
    superview->setNeedsLayout();
  } else {
    double width = view->frame().width();
    double height = errorView->sizeThatFits(platform::Size{width, platform::kUnlimited}).height;
    errorView->setFrame(platform::Rect(0, container->frame().maxY(), width, height));
    view->addSubview(errorView);
    auto grown = view->frame();
    grown.size.height += height;
    view->setFrame(grown);
  }
  VDLoginErrorSetterCache::sharedErrorViewCache()->setErrorViewOfViewBottomConstraint(errorView, view, removed);
}

void VDLoginErrorSetter::hideErrorOfView(const Ref<View>& view) {
  auto cache = VDLoginErrorSetterCache::sharedErrorViewCache();
  auto errorView = cache->errorViewFromView(view);
  if (!errorView) return;
  auto* host = dynamic_cast<VDLoginErrorSetterProtocol*>(view.get());
  auto superview = errorView->superview();
  if (superview) {
    if (host && host->respondsToBottomConstraintForErrorSetter()) {
      if (auto constraint = cache->bottomConstraintFromView(view)) superview->addConstraint(constraint);
      // The error view's own constraints leave with it.
      std::vector<const LayoutConstraint*> mine;
      for (const auto& c : superview->constraints()) {
        if (c->firstItem() == errorView || c->secondItem() == errorView) mine.push_back(c.get());
      }
      for (const auto* c : mine) superview->removeConstraint(c);
      superview->setNeedsLayout();
    } else {
      auto shrunk = superview->frame();
      shrunk.size.height -= errorView->frame().height();
      superview->setFrame(shrunk);
    }
  }
  cache->removeErrorViewInView(view);
  errorView->removeFromSuperview();
}

std::optional<std::string> VDLoginErrorSetter::errorDescriptionOfView(const Ref<View>& view) {
  auto errorView = VDLoginErrorSetterCache::sharedErrorViewCache()->errorViewFromView(view);
  if (!errorView) return std::nullopt;
  return errorView->errorDescription();
}
