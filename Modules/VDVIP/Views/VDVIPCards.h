#pragma once
// The cards the item page builds, one small class per card named as the page names it. Until the card
// subsystems land, each keeps what is set on it (blocks, delegate, selection, loading state), runs its tap
// block and shows its section's type and title (VDVIPSectionView). Main loop.

#include <functional>
#include <optional>
#include <string>

#include "UI/Alerts/AlertController.h"
#include "VDVIP/Classifieds/VDVIPDeveloperSellerCard.h"
#include "VDVIP/Classifieds/VDVIPReservationCard.h"
#include "VDVIP/Classifieds/VDVIPSpecsCards.h"
#include "VDVIP/Model/VDVIPSectionModels.h"
#include "VDVIP/Views/Description/VDVIPDescriptionSectionView.h"
#include "VDVIP/Views/Description/VDVIPGenericContainerView.h"
#include "VDVIP/Tooltips/VDVIPTooltipView.h"
#include "VDVIP/Views/VDVIPSectionView.h"

// A card whose only behaviour is the base's.
#define VD_VIP_CARD(Name)                \
  class Name : public VDVIPSectionView { \
    VD_OBJECT(Name)                      \
   public:                               \
    Name() = default;                    \
  };

VD_VIP_CARD(VDVIPWarrantySectionView)
VD_VIP_CARD(VDVIPReputationCardSectionView)
VD_VIP_CARD(VDVIPReviewCardView)
VD_VIP_CARD(VDVIPLoyaltyBlockView)
VD_VIP_CARD(VDVIPTechSpecsSectionView)
VD_VIP_CARD(VDVIPDenounceButtonSectionView)
VD_VIP_CARD(VDVIPMapCardView)
VD_VIP_CARD(VDVIPSellerCardView)
VD_VIP_CARD(VDVIPCarouselForModelsView)


// A placeholder card: 10 points above and below.
class VDVIPCardPlaceholderView : public VDVIPSectionView {
  VD_OBJECT(VDVIPCardPlaceholderView)
 public:
  platform::EdgeInsets margins() const override { return {10, 0, 10, 0}; }
};

class VDVIPQuestionsView : public VDVIPSectionView {
  VD_OBJECT(VDVIPQuestionsView)
 public:
  std::function<void()> askBlock;
  platform::Weak<platform::Object> questionDelegate;
  void configure(const platform::Weak<platform::Object>& delegate) { questionDelegate = delegate; }
  // The question just posted, as the card shows it.
  std::optional<std::string> lastQuestion;
  void updateLastQuestion(const std::string& question) { lastQuestion = question; }
  bool placeholderRemoved = false;
  void removePlaceholder() override { placeholderRemoved = true; }
};

class VDVIPRepSectionView : public VDVIPSectionView {
  VD_OBJECT(VDVIPRepSectionView)
 public:
  // Runs with the link and title of an action the card offers.
  std::function<void(const std::string& link, const std::optional<std::string>& title)> actionBlock;
  void updateInteractionBlock(std::function<void()> block) { setInteractionBlock(std::move(block)); }
};

class VDVIPHorizontalItemsViewDelegate {
 public:
  virtual ~VDVIPHorizontalItemsViewDelegate() = default;
  virtual void horizontalItemsViewDidSelectItem(const VDVIPCarouselItem& item) = 0;
};

class VDVIPHorizontalItemsView : public VDVIPSectionView {
  VD_OBJECT(VDVIPHorizontalItemsView)
 public:
  std::weak_ptr<VDVIPHorizontalItemsViewDelegate> delegate;
  // What a tap on the item at `index` does: tells the delegate.
  void selectItemAtIndex(size_t index);
};

class VDVIPRelatedAdsView : public VDVIPHorizontalItemsView {
  VD_OBJECT(VDVIPRelatedAdsView)
};

class VDVIPRecommendationView : public VDVIPSectionView {
  VD_OBJECT(VDVIPRecommendationView)
 public:
  std::function<void(const VDVIPCarouselItem& item, size_t index)> didTouchItem;
  std::function<void()> didTouchViewMore;
};

class VDVIPATFRecommendationView : public VDVIPRecommendationView {
  VD_OBJECT(VDVIPATFRecommendationView)
 public:
  bool disclosureHidden = false;
};

// The price card (made from the main info).
class VDVIPBasicInfoView : public VDVIPSectionView {
  VD_OBJECT(VDVIPBasicInfoView)
 public:
  std::function<void(int state)> favoriteBlock;
  std::function<void()> reviewsBlock;
  std::function<void(int direction)> purchaseModeBlock;
  bool isVisibleOnDisabledVIP() const override { return true; }
  void refreshViewInfo() {
    ++refreshCount;
    loadView();
  }
  bool favoriteSelected = false;
  int refreshCount = 0;
};

// The buy box's delegate (the core strategy).
class VDVIPPurchaseInfoSectionViewDelegate {
 public:
  virtual ~VDVIPPurchaseInfoSectionViewDelegate() = default;
  virtual void purchaseInfoViewDidTapBuyButton() = 0;
  virtual void purchaseInfoViewDidTapAddToCartButton() = 0;
  virtual void didTapGoSettings() = 0;
  virtual void showAlert(const platform::Ref<platform::AlertController>& alert) = 0;
};

// The buy box (made from the main info).
class VDVIPPurchaseInfoSectionView : public VDVIPSectionView {
  VD_OBJECT(VDVIPPurchaseInfoSectionView)
 public:
  std::function<void(int state)> favoriteTappedBlock;
  std::function<void()> askButtonTappedBlock;
  std::function<void()> shareButtonTappedBlock;
  std::function<void()> shippingInfoSelectedBlock;
  std::function<void()> frequiencySelectedBlock;
  std::function<void()> paymentMethodsSelectedBlock;
  std::function<void(const platform::Ref<VDVIPItemVariationAttribute>& attribute)> variationAttributeSelectedBlock;
  std::function<void(const platform::Decimal& quantity)> quantityAttributeSelectedBlock;
  std::function<void(const std::string& url)> subscriptionInfoSelectedBlock;
  std::weak_ptr<VDVIPPurchaseInfoSectionViewDelegate> delegate;

  // The buy and add-to-cart buttons: the card's checks (every variation attribute chosen, an active item),
  // then the delegate.
  void tapBuyButton();
  void tapAddToCartButton();

  void setFavoriteSelected(bool selected) { favoriteSelected = selected; }
  void refreshView() {
    ++refreshCount;
    loadView();
  }
  void updateLayoutView() { ++layoutCount; }
  void showAsLoadingAddToCart() { loadingAddToCart = true; }
  void stopAsLoadingAddToCart() { loadingAddToCart = false; }
  void didSelectAttribute(const platform::Ref<VDVIPItemVariationAttribute>&) { refreshView(); }
  void didSelectQuantity(const platform::Decimal&) { refreshView(); }
  void didUpdatePurchaseModeWithDurationCurveOptionTabChangeDirection(double, unsigned, unsigned) { ++modeChanges; }

  void loadView() override;
  // The page's server tooltip below the action buttons (6 points of spacing while it shows); its cross fades it
  // out over 0.3 s, then hides it.
  void loadTooltip();
  // When the tooltip's rectangle in the page meets `visible` (the page's visible rectangle), the tooltip store
  // records one display of `tooltipId`.
  void checkIfTooltipIsVisibleWithId(const platform::Rect& visible, const std::string& tooltipId);
  platform::Ref<VDVIPTooltipView> tooltipView;
  double loyaltyTooltipActionContainerBottomContraint = 0;

  bool favoriteSelected = false;
  bool loadingAddToCart = false;
  int refreshCount = 0;
  int layoutCount = 0;
  int modeChanges = 0;

 private:
  bool checksPass() const;
};

// The header card of a classified item.
class VDVIPClassifiedBasicInfoView : public VDVIPSectionView {
  VD_OBJECT(VDVIPClassifiedBasicInfoView)
 public:
  std::function<void()> shareBlock;
  std::function<void(int state)> favoritesBlock;
  // The header's buttons, as its delegate (the classified strategy) answers them.
  std::function<void()> actionButtonBlock;
  std::function<void()> reservationButtonBlock;
  std::function<void()> contractButtonBlock;
  void setFavoriteSelected(bool selected) { favoriteSelected = selected; }
  void refreshViewInfo() { loadView(); }
  bool isVisibleOnDisabledVIP() const override { return true; }
  bool favoriteSelected = false;
};
