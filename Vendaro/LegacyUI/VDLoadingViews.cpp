#include "Vendaro/LegacyUI/VDLoadingViews.h"

LoadingNextPageView::LoadingNextPageView(const platform::Rect& frame) : View(frame) {
  double w = frame.width(), h = frame.height();
  setBackgroundColor(platform::Color::white());
  activityIndicator_ = std::make_shared<platform::ActivityIndicator>();
  activityIndicator_->setHidesWhenStopped(false);
  activityIndicator_->sizeToFit();
  auto size = activityIndicator_->frame().size;
  activityIndicator_->setFrame(
      platform::Rect(w / 2 - size.width / 2, h / 2 - size.height / 2, size.width, size.height));
  activityIndicator_->startAnimating();
  separatorLine_ = std::make_shared<platform::View>(platform::Rect(0, h - 1, w, 1));
  separatorLine_->setBackgroundColor(platform::Color::rgba(0.85, 0.85, 0.85, 1));
  addSubview(separatorLine_);
  addSubview(activityIndicator_);
}

platform::Ref<VDSmallLoadingView> VDSmallLoadingView::view() {
  auto view = std::make_shared<VDSmallLoadingView>();
  view->setFrame(platform::Rect(0, 0, 320, 44));
  view->activityIndicator_ = std::make_shared<platform::ActivityIndicator>();
  view->activityIndicator_->sizeToFit();
  auto size = view->activityIndicator_->frame().size;
  view->activityIndicator_->setFrame(platform::Rect(15, (44 - size.height) / 2, size.width, size.height));
  view->activityIndicator_->setAutoresizingMask(platform::Autoresizing::kFlexibleTopMargin |
                                                platform::Autoresizing::kFlexibleBottomMargin);
  view->label_ = std::make_shared<platform::Label>();
  double labelX = 15 + size.width + 10;
  view->label_->setFrame(platform::Rect(labelX, 0, 320 - labelX - 15, 44));
  view->label_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  view->addSubview(view->activityIndicator_);
  view->addSubview(view->label_);
  return view;
}

void VDLoadingForCell::setViewToInsert(platform::Ref<platform::View> view) {
  if (view && !dynamic_cast<VDLoadingForCellProtocol*>(view.get())) view.reset();
  viewToInsert_ = std::move(view);
}

void VDLoadingForCell::insertLoadingInCell(const platform::Ref<platform::TableViewCell>& cell) {
  if (!cell) return;
  previousAccessoryType_ = cell->accessoryType();
  cell->setAccessoryType(platform::CellAccessoryType::None);
  auto* loading = dynamic_cast<VDLoadingForCellProtocol*>(viewToInsert_.get());
  if (!loading) return;
  auto content = cell->contentView();
  loading->setNewSize(content->bounds().size);
  if (text_) loading->setText(*text_);
  loading->willInsertViewInCell(*cell);
  content->addSubview(viewToInsert_);
}

void VDLoadingForCell::removeLoadingInCell(const platform::Ref<platform::TableViewCell>& cell) {
  if (!cell || !viewToInsert_) return;
  if (viewToInsert_->superview() != cell->contentView()) return;
  viewToInsert_->removeFromSuperview();
  cell->setAccessoryType(previousAccessoryType_);
  if (auto* loading = dynamic_cast<VDLoadingForCellProtocol*>(viewToInsert_.get())) {
    loading->didRemoveViewFromCell(*cell);
  }
}
