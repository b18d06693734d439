#include "VDVIP/Views/VDVIPCards.h"

#include "VDVIP/Model/VDVIPPurchaseModels.h"
#include "VDVIP/Tooltips/VDVIPTooltipManager.h"

VD_REGISTER_CLASS(VDVIPWarrantySectionView, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPReputationCardSectionView, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPReviewCardView, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPLoyaltyBlockView, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPTechSpecsSectionView, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPDenounceButtonSectionView, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPMapCardView, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPSellerCardView, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPCarouselForModelsView, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPCardPlaceholderView, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPQuestionsView, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPRepSectionView, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPHorizontalItemsView, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPRelatedAdsView, VDVIPHorizontalItemsView);
VD_REGISTER_CLASS(VDVIPRecommendationView, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPATFRecommendationView, VDVIPRecommendationView);
VD_REGISTER_CLASS(VDVIPBasicInfoView, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPPurchaseInfoSectionView, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPClassifiedBasicInfoView, VDVIPSectionView);

void VDVIPHorizontalItemsView::selectItemAtIndex(size_t index) {
  auto model = vipSection() ? std::dynamic_pointer_cast<VDVIPHorizontalItemsModel>(vipSection()->model) : nullptr;
  auto target = delegate.lock();
  if (!model || !target || index >= model->items.size()) return;
  target->horizontalItemsViewDidSelectItem(model->items[index]);
}

bool VDVIPPurchaseInfoSectionView::checksPass() const {
  if (!vipInfo()) return false;
  const auto& info = *vipInfo()->mainInfo;
  if (info.variations && !info.variations->empty() && info.variationsAttributes &&
      !VDVIPVariationUtils::allVariationAttributesAreSelected(*info.variationsAttributes)) {
    return false;
  }
  return info.status == VDVIPItemStatusActive;
}

void VDVIPPurchaseInfoSectionView::tapBuyButton() {
  auto target = delegate.lock();
  if (target && checksPass()) target->purchaseInfoViewDidTapBuyButton();
}

void VDVIPPurchaseInfoSectionView::tapAddToCartButton() {
  auto target = delegate.lock();
  if (target && checksPass()) target->purchaseInfoViewDidTapAddToCartButton();
}

namespace {
constexpr double kTooltipSpacing = 6;
constexpr double kTooltipFadeDuration = 0.3;
}  // namespace

void VDVIPPurchaseInfoSectionView::loadView() {
  VDVIPSectionView::loadView();
  loadTooltip();
}

void VDVIPPurchaseInfoSectionView::loadTooltip() {
  if (!tooltipView) {
    tooltipView = VDVIPTooltipView::instance();
    addSubview(tooltipView);
  }
  const auto& tooltip = vipInfo() ? vipInfo()->mainInfo->tooltip : nullptr;
  if (!tooltip) {
    tooltipView->setTooltipHidden(true);
    loyaltyTooltipActionContainerBottomContraint = 0;
    return;
  }
  tooltipView->initWithTooltipModel(*tooltip);
  tooltipView->setShadow();
  tooltipView->setFrame({0, frame().height(), frame().width(), tooltipView->heightConstraint->constant()});
  platform::Weak<VDVIPPurchaseInfoSectionView> weak = weakSelf<VDVIPPurchaseInfoSectionView>();
  tooltipView->onTouchClose = [weak] {
    auto self = weak.lock();
    if (!self) return;
    auto view = self->tooltipView;
    view->animate(
        kTooltipFadeDuration, [view] { view->setAlpha(0); },
        [weak, view](bool) {
          view->setTooltipHidden(true);
          view->setAlpha(1);
          if (auto card = weak.lock()) card->loyaltyTooltipActionContainerBottomContraint = 0;
        });
  };
  loyaltyTooltipActionContainerBottomContraint = kTooltipSpacing;
  setHidden(false);
}

void VDVIPPurchaseInfoSectionView::checkIfTooltipIsVisibleWithId(const platform::Rect& visible,
                                                                 const std::string& tooltipId) {
  if (!tooltipView) return;
  platform::Rect inPage(0, frame().y() + tooltipView->frame().y(), frame().width(), tooltipView->frame().height());
  if (!inPage.intersects(visible)) return;
  auto store = VDVIPTooltipManager::sharedManager();
  store->setTooltipHasDisplayed(tooltipId);
  store->saveTooltipLocalStorage(tooltipId);
}
