#include "VDHome/Views/Cells/Updaters/VDHomeItemCollectionViewCellUpdater.h"

#include "VDBookmarks/Bookmarks/VDBookmarksManager.h"
#include "VDHome/Models/Sections/VDHomeItemMosaicModel.h"
#include "VDHome/Price/VDHomePriceService.h"
#include "VDHome/Views/Cells/VDHomeItemMosaicView.h"

std::string VDHomeItemCollectionViewCellUpdater::installmentsWithItemModel(const VDHomeItemModel& item) {
  auto formatter =
      VDHomePriceService::sharedServiceInstance()->priceFormatterWithCurrency(false, item.installmentCurrencyId);
  std::string amount;
  if (formatter) {
    amount = formatter->currencySymbol() + " " + formatter->stringFromDecimal(item.installmentAmount.value_or(0));
  } else if (item.installmentAmount) {
    amount = item.installmentAmount->toString();
  }
  return std::to_string(item.installmentQuantity.value_or(0)) + "x " + amount;
}

void VDHomeItemCollectionViewCellUpdater::updateCellItemIsPrototype(VDHomeItemMosaicView& cell,
                                                                    const VDHomeItemModel& item, bool isPrototype) {
  cell.setPrototype(isPrototype);
  cell.setItemId(item.itemId);
  cell.setTitle(item.title);
  cell.setUrlShare(item.urlShare);
  if (!isPrototype && item.pictureUrl) {
    cell.setPictureUrlWithImageTargetSize(item.pictureUrl, platform::Size{item.pictureWidth.value_or(0),
                                                                          item.pictureHeight.value_or(0)});
  }
  cell.setPrecalculatedCellFooterHeight(item.precalculatedCellFooterHeight);

  const bool hasPrice = item.price.has_value();
  const bool hasInstallments = item.installmentQuantity && item.installmentAmount;
  bool formatted = false;
  std::optional<std::string> priceText, installmentsText, interestFreeText;
  bool mode = false;
  if (item.showPriceAndInstallments && hasPrice && hasInstallments) {
    mode = true;
    formatted = true;
    installmentsText = installmentsWithItemModel(item);
    if (item.interestFree) interestFreeText = item.interestFreeText;
  } else if ((hasPrice || hasInstallments) && item.interestFree && hasInstallments) {
    priceText = installmentsWithItemModel(item);
    interestFreeText = item.interestFreeText;
  } else if (hasPrice || hasInstallments) {
    formatted = true;
  } else {
    priceText = item.priceToBeAgreeText;
  }
  cell.setShowPriceAndInstallments(mode);
  auto formatter = formatted ? VDHomePriceService::sharedServiceInstance()->priceFormatterWithCurrency(false, item.currencyId)
                             : nullptr;
  if (formatted && formatter && hasPrice) {
    cell.setPriceWithNumberFormatter(item.price, *formatter);
  } else {
    cell.setPriceText(priceText);
  }
  cell.setInstallmentsText(installmentsText);
  cell.setInterestFreeText(interestFreeText);

  if (isPrototype) return;
  cell.setBookmark(VDBookmarksManager::sharedBookmarksInstance()->isAFavorite(item.itemId));
  cell.setFreeShipping(item.freeShipping);
  std::optional<std::string> discount;
  if (item.discountRate > 0) discount = std::to_string(item.discountRate) + "% OFF";
  cell.setDiscountRate(discount);
}
