#pragma once
// Page dots: a number of pages and the current one (kept within range). A user's tap on a dot
// (simulateSelectPage) sends valueChanged.

#include <string>

#include "UI/Controls/Control.h"

namespace platform {

class PageControl : public Control {
  VD_OBJECT(PageControl)

 public:
  PageControl() = default;
  int numberOfPages() const { return pages_; }
  void setNumberOfPages(int pages);
  int currentPage() const { return current_; }
  void setCurrentPage(int page);
  bool hidesForSinglePage() const { return hidesForSinglePage_; }
  void setHidesForSinglePage(bool hides) { hidesForSinglePage_ = hides; }
  // False when there is nothing to show (no pages, or one page and hidesForSinglePage).
  bool showsDots() const { return pages_ > 1 || (pages_ == 1 && !hidesForSinglePage_); }
  // Dots drawn as pictures (names of images; empty: plain dots): every page's, and the current page's.
  const std::string& pageImageName() const { return pageImageName_; }
  void setPageImageName(std::string name) { pageImageName_ = std::move(name); }
  const std::string& currentPageImageName() const { return currentPageImageName_; }
  void setCurrentPageImageName(std::string name) { currentPageImageName_ = std::move(name); }

  bool simulateSelectPage(int page);
  std::string debugAttributes() const override;

 private:
  int pages_ = 0;
  int current_ = 0;
  bool hidesForSinglePage_ = false;
  std::string pageImageName_;
  std::string currentPageImageName_;
};

}  // namespace platform
