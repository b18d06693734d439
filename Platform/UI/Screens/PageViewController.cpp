#include "UI/Screens/PageViewController.h"

#include "Foundation/Threads/MainLoop.h"

namespace platform {

VD_REGISTER_CLASS(PageViewController, ViewController);

void PageViewController::viewDidLoad() {
  if (!pages_.empty()) show(pages_.front());
}

void PageViewController::show(const Ref<ViewController>& page) {
  for (const auto& old : pages_) {
    if (old == page) continue;
    if (old->isViewLoaded()) old->view()->removeFromSuperview();
    old->removeFromParent();
  }
  pages_ = {page};
  if (!page || !isViewLoaded()) return;
  if (page->parent().get() != this) addChildViewController(page);
  page->view()->setFrame(view()->bounds());
  page->view()->setAutoresizingMask(Autoresizing::kFlexibleSize);
  view()->addSubview(page->view());
  page->didMoveToParent(this);
}

void PageViewController::setViewControllers(const std::vector<Ref<ViewController>>& pages, PageDirection, bool animated,
                                            std::function<void(bool finished)> completion) {
  if (pages.empty() || !pages.front()) return;
  show(pages.front());
  if (completion) dispatchAsyncMain([completion] { completion(true); });
}

bool PageViewController::simulateSwipe(PageDirection direction) {
  auto dataSource = dataSource_.lock();
  if (!dataSource || pages_.empty() || !pages_.front()) return false;
  auto current = pages_.front();
  auto next = direction == PageDirection::Forward ? dataSource->viewControllerAfter(*this, *current)
                                                  : dataSource->viewControllerBefore(*this, *current);
  if (!next) return false;
  dragging_ = true;
  if (auto delegate = delegate_.lock()) delegate->willTransitionToViewControllers(*this, {next});
  show(next);
  dragging_ = false;
  auto weak = weakSelf<PageViewController>();
  std::vector<Ref<ViewController>> previous{current};
  dispatchAsyncMain([weak, previous] {
    auto pages = weak.lock();
    if (!pages) return;
    if (auto delegate = pages->delegate_.lock()) delegate->didFinishAnimating(*pages, true, previous, true);
  });
  return true;
}

}  // namespace platform
