#pragma once
// A container that shows one page (a child screen) at a time and moves to the page before or after it, as
// its data source gives them.
//
//   auto pages = std::make_shared<platform::PageViewController>();
//   pages->setDataSource(dataSource);          // held weakly
//   pages->setViewControllers({first}, PageDirection::Forward, false);
//   pages->simulateSwipe(PageDirection::Forward);   // a user's swipe to the next page
//
// A swipe asks the data source for the neighbour; with none nothing happens and false is answered. With one,
// the delegate hears willTransitionToViewControllers, the page is shown, and didFinishAnimating follows on
// the main loop (transitionCompleted true). setViewControllers shows the page at once; its completion (and an
// animated change's) runs on the main loop with finished = true. The shown page's view fills the container's
// view. Main loop only.

#include <functional>
#include <vector>

#include "UI/Screens/ViewController.h"

namespace platform {

class PageViewController;

enum class PageDirection { Forward, Reverse };

class PageViewControllerDataSource {
 public:
  virtual ~PageViewControllerDataSource() = default;
  virtual Ref<ViewController> viewControllerBefore(PageViewController& pages, ViewController& page) = 0;
  virtual Ref<ViewController> viewControllerAfter(PageViewController& pages, ViewController& page) = 0;
};

class PageViewControllerDelegate {
 public:
  virtual ~PageViewControllerDelegate() = default;
  virtual void willTransitionToViewControllers(PageViewController& pages,
                                               const std::vector<Ref<ViewController>>& pending) {}
  virtual void didFinishAnimating(PageViewController& pages, bool finished,
                                  const std::vector<Ref<ViewController>>& previous, bool completed) {}
};

class PageViewController : public ViewController {
  VD_OBJECT(PageViewController)

 public:
  PageViewController() = default;

  void setDataSource(Weak<PageViewControllerDataSource> dataSource) { dataSource_ = std::move(dataSource); }
  void setDelegate(Weak<PageViewControllerDelegate> delegate) { delegate_ = std::move(delegate); }

  // The page shown (one at a time), or none before the first setViewControllers.
  const std::vector<Ref<ViewController>>& viewControllers() const { return pages_; }
  void setViewControllers(const std::vector<Ref<ViewController>>& pages, PageDirection direction, bool animated,
                          std::function<void(bool finished)> completion = {});
  // A user's swipe towards `direction`; false when there is no page that way.
  bool simulateSwipe(PageDirection direction);
  // True while a swipe is moving between pages.
  bool isDragging() const { return dragging_; }

 protected:
  void viewDidLoad() override;

 private:
  void show(const Ref<ViewController>& page);

  Weak<PageViewControllerDataSource> dataSource_;
  Weak<PageViewControllerDelegate> delegate_;
  std::vector<Ref<ViewController>> pages_;
  bool dragging_ = false;
};

}  // namespace platform
