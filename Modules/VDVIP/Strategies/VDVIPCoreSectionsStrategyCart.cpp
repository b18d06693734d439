// Add to cart: the intention's tracks, the buy box's loading state, one POST through the cart manager, and the
// failure snackbar whose action tries again.
#include "VDCart/Manager/VDCartManager.h"
#include "VDUI/Snackbar/VDSnackbar.h"
#include "VDVIP/Model/VDVIPJson.h"
#include "VDVIP/Strategies/VDVIPCoreSectionsStrategy.h"
#include "VDVIP/Tracking/VDVIPAnalyticUtils.h"
#include "VDVIP/Tracking/VDVIPKeltodataTrackBuilder.h"
#include "VDVIP/Utils/VDVIPUtils.h"

namespace {

// The kit's duration code 1 (short) for the failure snackbar.
constexpr int kCartFailureSnackbarDuration = 1;

}  // namespace

void VDVIPCoreSectionsStrategy::purchaseInfoViewDidTapAddToCartButton() {
  VDVIPAnalyticUtils::sharedInstance()->trackAnalyticsEventWithActionCategoryLabel("ADD_TO_CART", "CART", "VIP");
  auto track = VDVIPKeltodataTrackBuilder::sharedInstance()->buildTrackEventWithPath("/vip/add_to_cart");
  auto page = vipInfo();
  if (page && page->mainInfo->itemId) track->withDataForKey(boost::json::value(*page->mainInfo->itemId), "item_id");
  track->send();
  if (!page) return;

  const auto& info = *page->mainInfo;
  std::optional<std::string> variationId;
  if (info.variations && info.variationsAttributes) {
    auto variation = VDVIPVariationUtils::getVariationFromVariationsForSelectedAttributes(*info.variations,
                                                                                          *info.variationsAttributes);
    if (variation && variation->variationId) variationId = std::to_string(*variation->variationId);
  }
  std::optional<int64_t> quantity;
  if (auto selected = info.selectedQuantity()) quantity = static_cast<int64_t>(selected->toDouble());
  if (purchaseInfoSectionView_) purchaseInfoSectionView_->showAsLoadingAddToCart();

  platform::Weak<VDVIPCoreSectionsStrategy> weak = weakSelf<VDVIPCoreSectionsStrategy>();
  auto failed = [weak](const platform::Ref<VDCartServiceError>& error) {
    if (auto self = weak.lock()) self->didFailureAddToCart(error);
  };
  VDCartManager::sharedVDCartManagerInstance()->addItemWithIdAndVariationIdAndQuantitySuccessFailureCancel(
      info.itemId.value_or(""), variationId, quantity,
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (self->purchaseInfoSectionView_) self->purchaseInfoSectionView_->stopAsLoadingAddToCart();
        if (auto c = self->controller()) c->showNavigationBarAnimated();
      },
      failed, failed);
}

void VDVIPCoreSectionsStrategy::didFailureAddToCart(const platform::Ref<VDCartServiceError>& error) {
  if (purchaseInfoSectionView_) purchaseInfoSectionView_->stopAsLoadingAddToCart();
  platform::Weak<VDVIPCoreSectionsStrategy> weak = weakSelf<VDVIPCoreSectionsStrategy>();
  auto snackbar = VDSnackbar::showWithTitleActionTitleActionBlockTypeDurationDismissGestureEnabled(
      error ? error->displayMessage() : std::string(), VDVIPUtils::vipLocalizedString("VDVIP_connection_error"),
      [weak] {
        if (auto self = weak.lock()) self->purchaseInfoViewDidTapAddToCartButton();
      },
      VDSnackbarType::errorType(), kCartFailureSnackbarDuration, true);
  (void)snackbar;  // the kit keeps it on screen
  if (auto c = controller()) c->showNavigationBarAnimated();
}
