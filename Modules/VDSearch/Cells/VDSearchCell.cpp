#include "VDSearch/Cells/VDSearchCell.h"

#include <algorithm>
#include <limits>

#include "VDBookmarks/Bookmarks/VDBookmarksManager.h"

VD_REGISTER_CLASS(VDSearchCell, platform::CollectionViewCell);

namespace {

constexpr double kTitleMargin = 8;
constexpr double kListPictureSide = 90;

double pictureHeight(float aspect, int64_t viewMode, double width) {
  return viewMode == VDSearchGalleryViewTypeList ? 0 : width * static_cast<double>(aspect);
}

}  // namespace

VDSearchCell::VDSearchCell()
    : imageView_(std::make_shared<platform::ImageView>()), titleLabel_(std::make_shared<platform::Label>()) {
  titleLabel_->setNumberOfLines(2);
  titleLabel_->setAccessibilityIdentifier("search_cell_title");
  imageView_->setAccessibilityIdentifier("search_cell_image");
  contentView()->addSubview(imageView_);
  contentView()->addSubview(titleLabel_);
}

double VDSearchCell::heightForItem(const VDSearchItem& item, int64_t viewMode, double width) {
  platform::Label measure(item.title.value_or(""));
  measure.setNumberOfLines(2);
  double text = measure.sizeThatFits({width - 2 * kTitleMargin, std::numeric_limits<double>::max()}).height;
  return text + 2 * kTitleMargin + pictureHeight(item.aspect, viewMode, width);
}

void VDSearchCell::setItem(const platform::Ref<VDSearchItem>& item, int64_t viewMode) {
  viewMode_ = viewMode;
  itemId_ = item ? item->itemId : std::nullopt;
  aspect_ = item ? item->aspect : 1;
  titleLabel_->setText(item ? item->title.value_or("") : "");
  auto picture = !item                                        ? nullptr
                 : viewMode == VDSearchGalleryViewTypeMosaic  ? item->mosaicPicture
                 : viewMode == VDSearchGalleryViewTypeGallery ? item->galleryPicture
                                                              : item->listPicture;
  imageView_->setImageURL(picture && picture->url ? *picture->url : "");
  bookmark_ = VDBookmarksManager::sharedBookmarksInstance()->isAFavorite(itemId_);
  setNeedsLayout();
}

void VDSearchCell::changeBookmark() {
  if (auto delegate = delegate_.lock(); delegate && itemId_) {
    if (bookmark_) {
      delegate->vdSearchCellMustRemoveFavoriteOfItem(*this, *itemId_);
    } else {
      delegate->vdSearchCellMustAddFavoriteOfItem(*this, *itemId_);
    }
  }
  bookmark_ = !bookmark_;
}

void VDSearchCell::showMoreResults() {
  if (!productLink_) return;
  if (auto delegate = delegate_.lock()) delegate->runSearchServiceWithProductLink(*productLink_);
}

void VDSearchCell::layoutSubviews() {
  platform::CollectionViewCell::layoutSubviews();
  const auto size = bounds().size;
  if (viewMode_ == VDSearchGalleryViewTypeList) {
    // The picture at the left, as wide as the list's thumbnails and at most as tall as the cell.
    double side = std::min(kListPictureSide, size.height);
    imageView_->setFrame({{0, 0}, {side, side}});
    titleLabel_->setFrame({{side + kTitleMargin, kTitleMargin},
                           {std::max(0.0, size.width - side - 2 * kTitleMargin), size.height - 2 * kTitleMargin}});
    return;
  }
  double picture = pictureHeight(aspect_, viewMode_, size.width);
  imageView_->setFrame({{0, 0}, {size.width, picture}});
  titleLabel_->setFrame({{kTitleMargin, picture + kTitleMargin},
                         {size.width - 2 * kTitleMargin, size.height - picture - 2 * kTitleMargin}});
}
