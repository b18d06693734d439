#pragma once
// Loading views of the older lists: the strip under a list while its next page loads, a small spinner with
// a label, and the helper that puts such a view into a table cell and takes it out again.

#include <optional>
#include <string>

#include "UI/Controls/ActivityIndicator.h"
#include "UI/Controls/Label.h"
#include "UI/Lists/TableViewCell.h"

// A white strip with a centred spinner and a hairline along its bottom edge, placed for the frame given at
// construction (nothing is laid out again on resize).
class LoadingNextPageView : public platform::View {
  VD_OBJECT(LoadingNextPageView)

 public:
  explicit LoadingNextPageView(const platform::Rect& frame);
  void deleteSeparatorLine() { separatorLine_->removeFromSuperview(); }
  const platform::Ref<platform::ActivityIndicator>& activityIndicator() const { return activityIndicator_; }
  const platform::Ref<platform::View>& separatorLine() const { return separatorLine_; }

 private:
  platform::Ref<platform::ActivityIndicator> activityIndicator_;
  platform::Ref<platform::View> separatorLine_;
};

// What a view put into a cell by VDLoadingForCell answers. Only setNewSize is required; the others do
// nothing unless the view takes them.
class VDLoadingForCellProtocol {
 public:
  virtual ~VDLoadingForCellProtocol() = default;
  // Take this size at the origin of the cell's content view.
  virtual void setNewSize(const platform::Size& size) = 0;
  virtual void setText(const std::string& text) {}
  virtual void willInsertViewInCell(platform::TableViewCell& cell) {}
  virtual void didRemoveViewFromCell(platform::TableViewCell& cell) {}
};

class VDSmallLoadingView : public platform::View, public VDLoadingForCellProtocol {
  VD_OBJECT(VDSmallLoadingView)

 public:
  // view: the spinner on the left, the label beside it.
  static platform::Ref<VDSmallLoadingView> view();
  VDSmallLoadingView() = default;

  void setNewSize(const platform::Size& size) override { setFrame(platform::Rect(0, 0, size.width, size.height)); }
  void setText(const std::string& text) override { label_->setText(text); }
  void willInsertViewInCell(platform::TableViewCell&) override { activityIndicator_->startAnimating(); }
  void didRemoveViewFromCell(platform::TableViewCell&) override { activityIndicator_->stopAnimating(); }

  const platform::Ref<platform::ActivityIndicator>& activityIndicator() const { return activityIndicator_; }
  const platform::Ref<platform::Label>& label() const { return label_; }

 private:
  platform::Ref<platform::ActivityIndicator> activityIndicator_;
  platform::Ref<platform::Label> label_;
};

// Puts viewToInsert into one cell at a time, saving and restoring the cell's accessory.
class VDLoadingForCell : public platform::Object {
  VD_OBJECT(VDLoadingForCell)

 public:
  void fillWithGenericView() { viewToInsert_ = VDSmallLoadingView::view(); }
  void insertLoadingInCell(const platform::Ref<platform::TableViewCell>& cell);
  // Only when the view is in that cell's content view; otherwise nothing.
  void removeLoadingInCell(const platform::Ref<platform::TableViewCell>& cell);

  platform::CellAccessoryType previousAccessoryType() const { return previousAccessoryType_; }
  // A view that is not a VDLoadingForCellProtocol is refused (kept nothing).
  const platform::Ref<platform::View>& viewToInsert() const { return viewToInsert_; }
  void setViewToInsert(platform::Ref<platform::View> view);
  const std::optional<std::string>& text() const { return text_; }
  void setText(std::optional<std::string> text) { text_ = std::move(text); }

 private:
  platform::CellAccessoryType previousAccessoryType_ = platform::CellAccessoryType::None;
  platform::Ref<platform::View> viewToInsert_;
  std::optional<std::string> text_;
};
