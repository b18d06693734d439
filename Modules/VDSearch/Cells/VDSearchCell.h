#pragma once
// A result cell of the results list: the listing's picture and title, its favourite state and, for a
// catalogue result, a link to more results. The results screen is its delegate for result cells.
//
//   cell->setItem(item, VDSearchGalleryTypeList);   // fills it; `bookmark` comes from the bookmarks manager
//   double height = VDSearchCell::heightForItem(*item, mode, width);
//
// The height is the measured title at the cell's width, plus the picture (width ÷ the item's aspect; none in
// list mode). Main loop only.

#include <optional>
#include <string>

#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Lists/CollectionViewCell.h"
#include "VDSearch/Model/VDSearchGalleryType.h"
#include "VDSearch/Model/VDSearchItem.h"

class VDSearchCell;

class VDSearchCellDelegate {
 public:
  virtual ~VDSearchCellDelegate() = default;
  virtual void vdSearchCellMustAddFavoriteOfItem(VDSearchCell& cell, const std::string& itemId) {}
  virtual void vdSearchCellMustRemoveFavoriteOfItem(VDSearchCell& cell, const std::string& itemId) {}
  virtual void runSearchServiceWithProductLink(const std::string& link) {}
};

class VDSearchCell : public platform::CollectionViewCell {
  VD_OBJECT(VDSearchCell)

 public:
  VDSearchCell();

  static double heightForItem(const VDSearchItem& item, int64_t viewMode, double width);
  void setItem(const platform::Ref<VDSearchItem>& item, int64_t viewMode);

  const std::optional<std::string>& itemId() const { return itemId_; }
  void setItemId(std::optional<std::string> itemId) { itemId_ = std::move(itemId); }
  bool bookmark() const { return bookmark_; }
  void setBookmark(bool bookmark) { bookmark_ = bookmark; }
  const std::optional<std::string>& productLink() const { return productLink_; }
  void setProductLink(std::optional<std::string> link) { productLink_ = std::move(link); }
  const platform::Ref<platform::ImageView>& imageView() const { return imageView_; }
  const platform::Ref<platform::Label>& titleLabel() const { return titleLabel_; }
  std::shared_ptr<VDSearchCellDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<VDSearchCellDelegate>& delegate) { delegate_ = delegate; }

  // The favourite button: asks the delegate to add (when off) or remove (when on), then flips the state.
  void changeBookmark();
  // The link to more results: sends it to the delegate when the cell has one.
  void showMoreResults();

  void layoutSubviews() override;

 private:
  std::optional<std::string> itemId_;
  std::optional<std::string> productLink_;
  bool bookmark_ = false;
  int64_t viewMode_ = 0;
  float aspect_ = 1;
  platform::Ref<platform::ImageView> imageView_;
  platform::Ref<platform::Label> titleLabel_;
  std::weak_ptr<VDSearchCellDelegate> delegate_;
};
