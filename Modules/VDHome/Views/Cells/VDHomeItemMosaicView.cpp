#include "VDHome/Views/Cells/VDHomeItemMosaicView.h"

#include <cmath>

#include "UI/Application/DeviceSettings.h"
#include "VDHome/Models/Sections/VDHomeItemMosaicModel.h"
#include "VDHome/Models/VDHomeModel.h"
#include "VDHome/Price/VDHomePriceService.h"
#include "VDHome/Utils/VDHomeUtils.h"
#include "VDHome/Views/Cells/Updaters/VDHomeItemCollectionViewCellUpdater.h"
#include "VDHome/Views/Sections/Managers/VDHomeItemMosaicSectionManager.h"
#include "VDNetworking/Images/VDWebImageLoading.h"
#include "VDUI/Extensions/VDFontExtensions.h"

VD_REGISTER_CLASS(VDHomeItemMosaicView, VDHomeBaseSectionView);

namespace {

constexpr double kPictureFadeDuration = 0.4;
constexpr double kHighlightDuration = 0.1;
const platform::Color kSelectionColor{2.0 / 3, 2.0 / 3, 2.0 / 3, 0.3};

platform::Ref<platform::Label> makeLabel(double size, const std::string& identifier) {
  auto label = std::make_shared<platform::Label>();
  label->setFont(vd_lightSystemFontOfSize(size));
  label->setNumberOfLines(identifier == "title" ? 2 : 1);
  label->setAccessibilityIdentifier("item_mosaic." + identifier);
  return label;
}

}  // namespace

VDHomeItemMosaicView::VDHomeItemMosaicView()
    : imageView_(std::make_shared<platform::ImageView>()),
      shadowImageView_(std::make_shared<platform::ImageView>()),
      titleLabel_(makeLabel(kVDFontsSizeXSmall, "title")),
      priceLabel_(makeLabel(kVDFontsSizeLarge, "price")),
      installmentsLabel_(makeLabel(kVDFontsSizeXXSmall, "installments")),
      interestFreeLabel_(makeLabel(kVDFontsSizeXXSmall, "interest_free")),
      interestFreeForInstallmentsLabel_(makeLabel(kVDFontsSizeXXSmall, "interest_free_installments")),
      discountRateLabel_(makeLabel(kVDFontsSizeXSmall, "discount")),
      freeShippingImageView_(std::make_shared<platform::ImageView>(platform::Image::named("vdhome_free_shipping"))),
      bookmarkButton_(std::make_shared<VDHomeBookmarkButton>()),
      selectionView_(std::make_shared<platform::View>()) {
  imageView_->setAccessibilityIdentifier("item_mosaic.picture");
  bookmarkButton_->setAccessibilityIdentifier(VDHomeBookmarkButton::kOffIdentifier);
  bookmarkButton_->setHidden(true);
  selectionView_->setBackgroundColor(kSelectionColor);
  selectionView_->setAlpha(0);
  shadowImageView_->setAlpha(0);
  auto content = contentView();
  for (const platform::Ref<platform::View>& view :
       std::initializer_list<platform::Ref<platform::View>>{shadowImageView_, imageView_, titleLabel_, priceLabel_,
                                                            installmentsLabel_, interestFreeLabel_,
                                                            interestFreeForInstallmentsLabel_, discountRateLabel_,
                                                            freeShippingImageView_, bookmarkButton_, selectionView_})
    content->addSubview(view);
  clearFieldsAndLabels();
}

void VDHomeItemMosaicView::prepareForReuse() {
  VDHomeBaseSectionView::prepareForReuse();
  clearFieldsAndLabels();
}

void VDHomeItemMosaicView::clearFieldsAndLabels() {
  itemId_.reset();
  pictureUrl_.reset();
  title_.reset();
  imageView_->setImage(std::nullopt);
  shadowImageView_->setAlpha(0);
  for (const auto& label : {titleLabel_, priceLabel_, installmentsLabel_, interestFreeLabel_,
                            interestFreeForInstallmentsLabel_, discountRateLabel_}) {
    label->setText("");
    label->setAttributedText({});
  }
  discountRateLabel_->setHidden(true);
  freeShippingImageView_->setHidden(true);
}

void VDHomeItemMosaicView::updateWithSectionAtItemIndexPath(const VDHomeSectionModel& section, int item) {
  auto mosaic = section.modelAs<VDHomeItemMosaicModel>();
  if (!mosaic || item < 0 || static_cast<size_t>(item) >= mosaic->items.size()) {
    itemId_.reset();
    setSectionId(std::nullopt);
    return;
  }
  setSectionId(section.identifier);
  VDHomeItemCollectionViewCellUpdater::updateCellItemIsPrototype(*this, *mosaic->items[static_cast<size_t>(item)],
                                                                 false);
}

platform::Size VDHomeItemMosaicView::sizeWithCollectionViewAndSectionAtItemIndexPath(
    platform::CollectionView& collection, const VDHomeSectionModel& section, int item) {
  auto mosaic = section.modelAs<VDHomeItemMosaicModel>();
  if (!mosaic || item < 0 || static_cast<size_t>(item) >= mosaic->items.size()) return {};
  auto& model = *mosaic->items[static_cast<size_t>(item)];
  VDHomeItemCollectionViewCellUpdater::updateCellItemIsPrototype(*this, model, true);
  auto widths = VDHomeItemMosaicSectionManager::columnWidths(collection.frame().width());
  platform::Size picture = calculateImageTargetSizeForItemWithFixedWidth(model, widths.column);
  model.pictureWidth = static_cast<float>(picture.width);
  model.pictureHeight = static_cast<float>(picture.height);
  if (!model.precalculatedCellFooterHeight) {
    model.precalculatedCellFooterHeight =
        kFooterFixedHeight + VDHomeUtils::heightForLabelWithFixedWidth(*titleLabel_, widths.label) +
        VDHomeUtils::heightForLabelWithFixedWidth(*priceLabel_, widths.label) +
        VDHomeUtils::heightForLabelWithFixedWidth(*installmentsLabel_, widths.label);
  }
  float total = static_cast<float>(picture.height + *model.precalculatedCellFooterHeight);
  return platform::Size{widths.column, std::floor(total)};
}

platform::Size VDHomeItemMosaicView::calculateImageTargetSizeForItemWithFixedWidth(const VDHomeItemModel& item,
                                                                                   double width) const {
  if (item.precalculatedCellHeight) {
    return platform::Size{width, *item.precalculatedCellHeight - item.precalculatedCellFooterHeight.value_or(0)};
  }
  auto screen = platform::DeviceSettings::shared();
  double cap = 0.6 * screen->screenHeight * screen->screenScale;
  // A picture without a usable width has no aspect ratio: it is shown square.
  double ratio = 1;
  if (item.pictureWidth && *item.pictureWidth > 0 && std::isfinite(*item.pictureWidth))
    ratio = item.pictureHeight.value_or(0) / *item.pictureWidth;
  if (!std::isfinite(ratio)) ratio = 1;
  double height = static_cast<float>(ratio * width);
  if (height > cap) {
    height = cap;
  } else if (height < 0.5 * width) {
    height = 0.5 * width;
  }
  return platform::Size{width, height};
}

// ---- Fields ----

void VDHomeItemMosaicView::setTitle(const std::optional<std::string>& title) {
  title_ = title;
  titleLabel_->setText(title.value_or(""));
}

void VDHomeItemMosaicView::setShowPriceAndInstallments(bool show) {
  if (show == showPriceAndInstallments_) return;
  showPriceAndInstallments_ = show;
  if (!isPrototype_) setNeedsLayout();
}

void VDHomeItemMosaicView::setPriceText(const std::optional<std::string>& text) {
  priceLabel_->setAttributedText({});
  priceLabel_->setText(text.value_or(""));
}

void VDHomeItemMosaicView::setPriceWithNumberFormatter(const std::optional<platform::Decimal>& price,
                                                       const platform::NumberFormatter& formatter) {
  if (!price) return;
  priceLabel_->setAttributedText(VDHomePriceService::amountWithFormatter(
      *price, formatter, priceLabel_->font().size, priceLabel_->font().name, false));
}

void VDHomeItemMosaicView::setInstallmentsText(const std::optional<std::string>& text) {
  installmentsLabel_->setText(text.value_or(""));
}

void VDHomeItemMosaicView::setInterestFreeText(const std::optional<std::string>& text) {
  bool empty = !text || text->empty();
  for (const auto& label : {interestFreeLabel_, interestFreeForInstallmentsLabel_}) {
    label->setText(text.value_or(""));
    label->setHidden(empty);
  }
}

void VDHomeItemMosaicView::setDiscountRate(const std::optional<std::string>& text) {
  discountRateLabel_->setText(text.value_or(""));
  discountRateLabel_->setHidden(!text || text->empty());
}

void VDHomeItemMosaicView::setFreeShipping(bool freeShipping) { freeShippingImageView_->setHidden(!freeShipping); }

void VDHomeItemMosaicView::setPrecalculatedCellFooterHeight(std::optional<double> height) {
  if (!height || height == precalculatedCellFooterHeight_) return;
  precalculatedCellFooterHeight_ = height;
  if (!isPrototype_) setNeedsLayout();
}

void VDHomeItemMosaicView::setPictureUrlWithImageTargetSize(const std::optional<std::string>& url,
                                                            platform::Size size) {
  auto parsed = url ? platform::Url::parse(*url) : std::nullopt;
  if (!parsed) {
    imageView_->setImage(VDHomeUtils::imageFromHomeBundleNamed(kNoPictureImage));
    return;
  }
  pictureUrl_ = parsed->absoluteString();
  imageView_->setAlpha(0);
  auto weak = weakSelf<VDHomeItemMosaicView>();
  vd_setImageFromURL(imageView_, *pictureUrl_, [weak](const VDWebImageResult& result) {
    auto cell = weak.lock();
    if (!cell) return;
    if (result.error && !result.image) return;  // cancelled or failed: keep what is shown
    cell->imageView_->setImage(result.image);
    if (result.cacheType == VDWebImageCacheType::None) {
      cell->shadowImageView_->setAlpha(0);
      cell->imageView_->setAlpha(0);
      cell->imageView_->animate(kPictureFadeDuration, [weak] {
        if (auto c = weak.lock()) {
          c->shadowImageView_->setAlpha(1);
          c->imageView_->setAlpha(1);
        }
      });
    } else {
      cell->shadowImageView_->setAlpha(0.5);
      cell->imageView_->setAlpha(1);
    }
  });
}

// ---- Favourite and selection ----

void VDHomeItemMosaicView::setBookmarkWithAnimationCompletitionBlock(bool bookmark, bool animated,
                                                                     std::function<void()> completion) {
  bookmark_ = bookmark;
  bookmarkButton_->setToggleWithAnimationWithCompletitionBlock(bookmark, animated, std::move(completion));
}

void VDHomeItemMosaicView::changeBookmark() {
  bool adding = !bookmarkButton_->toggle();
  if (auto delegate = this->delegate(); delegate && itemId_) {
    if (adding) {
      delegate->vdHomeBaseSectionViewMustAddFavoriteOfItem(*this, *itemId_);
    } else {
      delegate->vdHomeBaseSectionViewMustRemoveFavoriteOfItem(*this, *itemId_);
    }
  }
  setHighlighted(true);
  auto weak = weakSelf<VDHomeItemMosaicView>();
  setBookmarkWithAnimationCompletitionBlock(adding, true, [weak] {
    if (auto cell = weak.lock()) cell->setHighlighted(false);
  });
}

void VDHomeItemMosaicView::cancelRequest() { vd_cancelCurrentImageLoad(imageView_); }

void VDHomeItemMosaicView::setHighlighted(bool highlighted) {
  VDHomeBaseSectionView::setHighlighted(highlighted);
  auto overlay = selectionView_;
  selectionView_->animate(kHighlightDuration, [overlay, highlighted] { overlay->setAlpha(highlighted ? 1 : 0); });
}

// ---- Layout ----

void VDHomeItemMosaicView::layoutSubviews() {
  VDHomeBaseSectionView::layoutSubviews();
  const double width = bounds().width();
  const double footer = precalculatedCellFooterHeight_.value_or(kFooterFixedHeight);
  const double pictureHeight = std::max(0.0, bounds().height() - footer);
  imageView_->setFrame(platform::Rect(0, 0, width, pictureHeight));
  shadowImageView_->setFrame(imageView_->frame());
  selectionView_->setFrame(platform::Rect(0, 0, width, bounds().height()));
  bookmarkButton_->setFrame(platform::Rect(width - 40, pictureHeight - 40, 32, 32));
  double y = pictureHeight + kLabelInset;
  const double labelWidth = std::max(0.0, width - 2 * kLabelInset);
  // The title row collapses when empty; the installments row and the interest-free label follow the mode.
  installmentsLabel_->setHidden(!showPriceAndInstallments_);
  bool interestFreeEmpty = interestFreeLabel_->text().empty();
  interestFreeLabel_->setHidden(showPriceAndInstallments_ || interestFreeEmpty);
  interestFreeForInstallmentsLabel_->setHidden(!showPriceAndInstallments_ || interestFreeEmpty);
  for (const auto& label : {titleLabel_, priceLabel_, installmentsLabel_, interestFreeLabel_,
                            interestFreeForInstallmentsLabel_, discountRateLabel_}) {
    if (label->isHidden()) continue;
    double height = VDHomeUtils::heightForLabelWithFixedWidth(*label, labelWidth);
    label->setFrame(platform::Rect(kLabelInset, y, labelWidth, height));
    y += height;
  }
  freeShippingImageView_->setFrame(platform::Rect(kLabelInset, bounds().height() - 20, 16, 12));
}
