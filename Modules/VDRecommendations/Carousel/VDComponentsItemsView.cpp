#include "VDRecommendations/Carousel/VDComponentsItemsView.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDBookmarks/Bookmarks/VDBookmarksItemId.h"
#include "VDBookmarks/Bookmarks/VDBookmarksManager.h"
#include "VDRecommendations/Carousel/VDComponentsATFItemCell.h"
#include "VDRecommendations/Carousel/VDComponentsCarrouselItemCell.h"
#include "VDRecommendations/Carousel/VDComponentsCarrouselMoreItemCell.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"

VD_REGISTER_ABSTRACT_CLASS(VDComponentsItemsView, View);

// The collection's data source and delegate, and the favourite observer: made with the view (which cannot hand
// out weak references to itself while it is being made) and owned by it.
class VDComponentsItemsView::Source : public platform::Object,
                                      public platform::CollectionViewDataSource,
                                      public platform::FlowLayoutDelegate {
 public:
  explicit Source(VDComponentsItemsView* view) : view_(view) {}
  void detach() { view_ = nullptr; }

  int numberOfItemsInSection(platform::CollectionView&, int) override { return view_ ? view_->numberOfCells() : 0; }
  platform::Ref<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& collection,
                                                            const platform::IndexPath& path) override {
    return view_ ? view_->cellAt(collection, path) : std::make_shared<platform::CollectionViewCell>();
  }
  void didSelectItemAt(platform::CollectionView&, const platform::IndexPath& path) override {
    if (view_) view_->didSelect(path);
  }
  std::optional<platform::Size> sizeForItemAt(platform::CollectionView&, const platform::IndexPath&) override {
    if (!view_) return std::nullopt;
    return view_->itemSize();
  }
  std::optional<platform::EdgeInsets> insetForSectionAt(platform::CollectionView&, int) override {
    if (!view_) return std::nullopt;
    return view_->style_.sectionInset;
  }
  std::optional<double> minimumLineSpacingForSectionAt(platform::CollectionView&, int) override {
    if (!view_) return std::nullopt;
    return view_->style_.lineSpacing;
  }
  std::optional<double> minimumInteritemSpacingForSectionAt(platform::CollectionView&, int) override { return 0.0; }

  void favoriteNotification(const platform::Notification& notification) {
    auto itemId = VDBookmarksItemId::itemIdOf(notification);
    if (view_ && itemId) view_->favoriteChangeFailed(*itemId);
  }

 private:
  VDComponentsItemsView* view_;
};

VDComponentsItemsView::VDComponentsItemsView(const Style& style)
    : style_(style),
      source_(std::make_shared<Source>(this)),
      collectionView_(std::make_shared<platform::CollectionView>()),
      titleLabel_(std::make_shared<platform::Label>()) {
  setBackgroundColor(platform::Color::clear());
  setClipsToBounds(style.clipsToBounds);

  auto layout = std::make_shared<platform::FlowLayout>();
  layout->setScrollDirection(style.direction);
  collectionView_->setLayout(layout);
  collectionView_->setBackgroundColor(platform::Color::clear());
  collectionView_->setShowsHorizontalScrollIndicator(false);
  collectionView_->setShowsVerticalScrollIndicator(false);
  collectionView_->setPagingEnabled(false);
  collectionView_->setScrollEnabled(style.scrollEnabled);
  collectionView_->setClipsToBounds(false);
  collectionView_->registerCellClass<VDComponentsCarrouselItemCell>(VDComponentsCarrouselItemCell::kReuseIdentifier);
  collectionView_->registerCellClass<VDComponentsATFItemCell>(VDComponentsATFItemCell::kReuseIdentifier);
  collectionView_->registerCellClass<VDComponentsCarrouselMoreItemCell>(
      VDComponentsCarrouselMoreItemCell::kReuseIdentifier);
  collectionView_->setDataSource(std::static_pointer_cast<platform::CollectionViewDataSource>(source_));
  collectionView_->setDelegate(std::static_pointer_cast<platform::CollectionViewDelegate>(source_));
  addSubview(collectionView_);

  titleLabel_->setFont(vd_regularSystemFontOfSize(style.titleFontSize));
  titleLabel_->setTextColor(vd_kelto_black());
  titleLabel_->setNumberOfLines(0);
  addSubview(titleLabel_);

  using platform::LayoutAttribute;
  using platform::LayoutConstraint;
  using platform::LayoutRelation;
  platform::Ref<platform::View> none;
  topTitleLabelConstraint_ = LayoutConstraint::make(titleLabel_, LayoutAttribute::Top, LayoutRelation::Equal, none,
                                                    LayoutAttribute::Top, 1, 0);
  bottonTitleLabelConstraint_ = LayoutConstraint::make(collectionView_, LayoutAttribute::Top, LayoutRelation::Equal,
                                                       titleLabel_, LayoutAttribute::Bottom, 1, 0);
  bottonCollectionViewConstraint_ = LayoutConstraint::make(collectionView_, LayoutAttribute::Bottom,
                                                           LayoutRelation::Equal, none, LayoutAttribute::Bottom, 1, 0);
  topTitleLabelConstraint_->setIdentifier("topTitleLabel");
  bottonTitleLabelConstraint_->setIdentifier("bottonTitleLabel");
  bottonCollectionViewConstraint_->setIdentifier("bottonCollectionView");
  addConstraints({topTitleLabelConstraint_, bottonTitleLabelConstraint_, bottonCollectionViewConstraint_});

  auto center = platform::NotificationCenter::defaultCenter();
  platform::Weak<Source> weakSource = source_;
  for (const auto& name :
       {VDBookmarksManager::kFavoriteFailToAddNotification, VDBookmarksManager::kFavoriteCancelAddNotification,
        VDBookmarksManager::kFavoriteCancelRemoveNotification, VDBookmarksManager::kFavoriteFailToRemoveNotification}) {
    center->addObserver(source_, name, [weakSource](const platform::Notification& notification) {
      if (auto source = weakSource.lock()) source->favoriteNotification(notification);
    });
  }
}

VDComponentsItemsView::~VDComponentsItemsView() {
  platform::NotificationCenter::defaultCenter()->removeObserver(source_.get());
  source_->detach();
}

// ---- Items and callbacks ----

void VDComponentsItemsView::setItems(std::vector<VDComponentsCarrouselItem> items) {
  if (itemsSet_ && items == items_) return;  // the same objects: nothing changes
  items_ = std::move(items);
  itemsSet_ = true;
  cellSize_ = cellSizeForItems(items_);
  invalidateIntrinsicContentSize();
  collectionView_->reloadData();
}

void VDComponentsItemsView::setDidTouchMoreItem(DidTouchMoreItemBlock block) {
  didTouchMoreItem_ = std::move(block);
  invalidateIntrinsicContentSize();
  collectionView_->reloadData();
}

int VDComponentsItemsView::numberOfCells() const {
  return static_cast<int>(items_.size()) + (didTouchMoreItem_ ? 1 : 0);
}

platform::Ref<platform::CollectionViewCell> VDComponentsItemsView::cellAt(platform::CollectionView& collection,
                                                                          const platform::IndexPath& path) {
  if (path.row < 0 || path.row >= static_cast<int>(items_.size())) {
    return collection.dequeueReusableCell(VDComponentsCarrouselMoreItemCell::kReuseIdentifier, path);
  }
  const auto& item = items_[path.row];
  if (!item || showsCardForType(item->type())) {
    auto cell = std::dynamic_pointer_cast<VDComponentsCarrouselItemCell>(
        collection.dequeueReusableCell(VDComponentsCarrouselItemCell::kReuseIdentifier, path));
    cell->updateWithItem(item, needShowExpandedCell());
    cell->setFavorite(item && VDBookmarksManager::sharedBookmarksInstance()->isAFavorite(item->itemId()));
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<VDComponentsATFItemCell>(
      collection.dequeueReusableCell(VDComponentsATFItemCell::kReuseIdentifier, path));
  cell->updateWithItem(item);
  return cell;
}

void VDComponentsItemsView::didSelect(const platform::IndexPath& path) {
  if (path.row >= static_cast<int>(items_.size())) {
    if (didTouchMoreItem_) didTouchMoreItem_();
    return;
  }
  if (didTouchItem_ && path.row >= 0) didTouchItem_(items_[path.row], path);
}

void VDComponentsItemsView::favoriteChangeFailed(const std::string& itemId) {
  bool shown = std::any_of(items_.begin(), items_.end(),
                           [&](const VDComponentsCarrouselItem& item) { return item && item->itemId() == itemId; });
  if (shown) collectionView_->reloadData();
}

// ---- Title ----

void VDComponentsItemsView::setTitle(std::string title) {
  titleLabel_->setText(std::move(title));
  titleChanged();
}

void VDComponentsItemsView::setAttributedTitle(platform::AttributedText title) {
  titleLabel_->setAttributedText(std::move(title));
  titleChanged();
}

void VDComponentsItemsView::titleChanged() {
  bottonTitleLabelConstraint_->setConstant(titleLabel_->text().empty() ? 0 : kTitleGap);
  invalidateIntrinsicContentSize();
}

// ---- Size and layout ----

double VDComponentsItemsView::titleHeight(double width) const {
  double labelWidth = width > 2 * kTitlePadding ? width - 2 * kTitlePadding : platform::kUnlimited;
  return titleLabel_->sizeThatFits(platform::Size{labelWidth, platform::kUnlimited}).height;
}

double VDComponentsItemsView::heightForWidth(double width) const {
  return rowsHeight() + topTitleLabelConstraint_->constant() + bottonTitleLabelConstraint_->constant() +
         bottonCollectionViewConstraint_->constant() + titleHeight(width);
}

platform::Size VDComponentsItemsView::intrinsicContentSize() const {
  return platform::Size{kVDComponentsNoIntrinsicMetric, heightForWidth(bounds().width())};
}

void VDComponentsItemsView::invalidateIntrinsicContentSize() {
  setNeedsLayout();
  if (auto parent = superview()) parent->setNeedsLayout();
}

platform::Size VDComponentsItemsView::sizeThatFits(const platform::Size& fitting) const {
  if (fixedSize()) return *fixedSize();
  double width = std::isfinite(fitting.width) && fitting.width > 0 ? fitting.width : bounds().width();
  return platform::Size{width, heightForWidth(width)};
}

void VDComponentsItemsView::layoutSubviews() {
  const double width = bounds().width();
  const double labelWidth = std::max(0.0, width - 2 * kTitlePadding);
  titleLabel_->setFrame(
      platform::Rect(kTitlePadding, topTitleLabelConstraint_->constant(), labelWidth, titleHeight(width)));
  const double top = titleLabel_->frame().maxY() + bottonTitleLabelConstraint_->constant();
  const double height = std::max(0.0, bounds().height() - top - bottonCollectionViewConstraint_->constant());
  collectionView_->setFrame(platform::Rect(0, top, width, height));
  collectionView_->layoutIfNeeded();
}
