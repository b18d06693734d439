#pragma once
// The cell of one item of an "item_mosaic" section: picture, title, price (or installments, or the
// to-be-agreed text), installments line, interest-free texts, discount, free-shipping icon and favourite
// marker. Filled by VDHomeItemCollectionViewCellUpdater; the same class, filled as a prototype, measures
// items (VDHomeItemMosaicSectionManager).
//
// Layout: the picture fills the cell's width above a text area of precalculatedCellFooterHeight points;
// labels sit 8 points in from each side, one under the other (title, price, installments, interest-free,
// discount), with 42 points of the text area outside the three measured rows. A prototype never loads a
// picture. Main loop only.

#include <functional>
#include <optional>
#include <string>

#include "Foundation/Text/Decimal.h"
#include "Foundation/Text/NumberFormatter.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "VDHome/Views/Sections/VDHomeBaseSectionView.h"

class VDHomeItemModel;

class VDHomeItemMosaicView : public VDHomeBaseSectionView {
  VD_OBJECT(VDHomeItemMosaicView)

 public:
  static constexpr double kLabelInset = 8;
  static constexpr double kFooterFixedHeight = 42;
  static inline const std::string kNoPictureImage = "vdhome_noPicI";

  VDHomeItemMosaicView();

  void prepareForReuse() override;
  void updateWithSectionAtItemIndexPath(const VDHomeSectionModel& section, int item) override;
  platform::Size sizeWithCollectionViewAndSectionAtItemIndexPath(platform::CollectionView& collection,
                                                                 const VDHomeSectionModel& section,
                                                                 int item) override;
  // The picture's display size at `width` (see VDHomeItemMosaicSectionManager).
  platform::Size calculateImageTargetSizeForItemWithFixedWidth(const VDHomeItemModel& item, double width) const;

  // ---- What the updater fills ----
  void clearFieldsAndLabels();
  void setPrototype(bool prototype) { isPrototype_ = prototype; }
  bool isPrototype() const { return isPrototype_; }
  void setItemId(std::optional<std::string> id) { itemId_ = std::move(id); }
  void setTitle(const std::optional<std::string>& title);
  void setUrlShare(std::optional<std::string> url) { urlShare_ = std::move(url); }
  void setPictureUrlWithImageTargetSize(const std::optional<std::string>& url, platform::Size size);
  void setShowPriceAndInstallments(bool show);
  void setPriceText(const std::optional<std::string>& text);
  void setPriceWithNumberFormatter(const std::optional<platform::Decimal>& price,
                                   const platform::NumberFormatter& formatter);
  void setInstallmentsText(const std::optional<std::string>& text);
  void setInterestFreeText(const std::optional<std::string>& text);
  void setDiscountRate(const std::optional<std::string>& text);
  void setFreeShipping(bool freeShipping);
  void setPrecalculatedCellFooterHeight(std::optional<double> height);

  // ---- What the home screen uses ----
  const std::optional<std::string>& itemId() const { return itemId_; }
  const std::optional<std::string>& title() const { return title_; }
  const std::optional<std::string>& urlShare() const { return urlShare_; }
  bool showPriceAndInstallments() const { return showPriceAndInstallments_; }
  bool bookmark() const { return bookmark_; }
  void setBookmark(bool bookmark) { setBookmarkWithAnimationCompletitionBlock(bookmark, false, {}); }
  void setBookmarkWithAnimationCompletitionBlock(bool bookmark, bool animated, std::function<void()> completion);
  // Flips the favourite: asks the delegate to add or remove it, flashes the overlay, animates the marker.
  void changeBookmark();
  void cancelRequest();
  void setHighlighted(bool highlighted) override;

  const platform::Ref<platform::ImageView>& imageView() const { return imageView_; }
  const platform::Ref<platform::Label>& titleLabel() const { return titleLabel_; }
  const platform::Ref<platform::Label>& priceLabel() const { return priceLabel_; }
  const platform::Ref<platform::Label>& installmentsLabel() const { return installmentsLabel_; }
  const platform::Ref<platform::Label>& interestFreeLabel() const { return interestFreeLabel_; }
  const platform::Ref<platform::Label>& interestFreeForInstallmentsLabel() const {
    return interestFreeForInstallmentsLabel_;
  }
  const platform::Ref<platform::Label>& discountRateLabel() const { return discountRateLabel_; }
  const platform::Ref<platform::ImageView>& freeShippingImageView() const { return freeShippingImageView_; }
  const platform::Ref<VDHomeBookmarkButton>& bookmarkButton() const { return bookmarkButton_; }
  const platform::Ref<platform::View>& selectionView() const { return selectionView_; }

  void layoutSubviews() override;

 private:
  platform::Ref<platform::ImageView> imageView_;
  platform::Ref<platform::ImageView> shadowImageView_;
  platform::Ref<platform::Label> titleLabel_;
  platform::Ref<platform::Label> priceLabel_;
  platform::Ref<platform::Label> installmentsLabel_;
  platform::Ref<platform::Label> interestFreeLabel_;
  platform::Ref<platform::Label> interestFreeForInstallmentsLabel_;
  platform::Ref<platform::Label> discountRateLabel_;
  platform::Ref<platform::ImageView> freeShippingImageView_;
  platform::Ref<VDHomeBookmarkButton> bookmarkButton_;
  platform::Ref<platform::View> selectionView_;

  bool isPrototype_ = false;
  std::optional<std::string> itemId_;
  std::optional<std::string> pictureUrl_;
  std::optional<std::string> title_;
  std::optional<std::string> urlShare_;
  bool showPriceAndInstallments_ = false;
  bool bookmark_ = false;
  std::optional<double> precalculatedCellFooterHeight_;
};
