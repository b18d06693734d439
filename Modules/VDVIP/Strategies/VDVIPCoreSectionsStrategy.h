#pragma once
// The section strategy of core (marketplace) items: the card table of their section types, the cards' tap
// behaviour, links and the ask flow, the buy box it preloads with its wiring, and the buy box's delegate
// (buy hands the purchase to a checkout link; add to cart fills the cart). Main loop; every block it hands
// out holds it weakly.

#include <map>
#include <optional>
#include <string>

#include "VDVIP/Screen/VDVIPOptionScreens.h"
#include "VDVIP/Screen/VDVIPQuantityViewController.h"
#include "VDVIP/Strategies/VDVIPSectionsStrategy.h"

class VDKeltodataTrackBuilder;
class VDCartServiceError;
class VDVIPShippingMethodsViewController;

class VDVIPCoreSectionsStrategy : public VDVIPSectionsStrategy,
                                  public VDVIPPurchaseInfoSectionViewDelegate,
                                  public VDVIPVariationViewControllerDelegate {
  VD_OBJECT(VDVIPCoreSectionsStrategy)

 public:
  VDVIPCoreSectionsStrategy();

  platform::Ref<VDVIPSectionView> sectionViewForSection(const platform::Ref<VDVIPSection>& section) override;
  std::optional<InteractionMaker> actionSelectorForType(const std::optional<std::string>& type) const override;
  VDVIPCards getSectionsViewArray() override;
  VDVIPCards viewsForPreLoading() override;
  void reloadPreloadedViews() override;
  bool checkDataToBuy() override;
  void setFavoriteSelected(bool selected) override;
  void didFailAddingFavorite() override { setFavoriteSelected(false); }
  void didCancelAddFavorite() override { setFavoriteSelected(false); }
  void didFailRemovingFavorite() override { setFavoriteSelected(true); }
  void didCancelRemoveFavorite() override { setFavoriteSelected(true); }
  void didUpdatePurchaseModeWithDurationCurveOptionTabChangeDirection(double duration, unsigned curve,
                                                                      unsigned direction) override;

  // --- Interaction blocks -------------------------------------------------------------------------------
  std::function<void()> pushViewControllerInteractionBlockForSectionTitle(const platform::Ref<VDVIPSection>& section,
                                                                          const std::optional<std::string>& title);
  std::function<void()> descriptionInteractionBlock(const platform::Ref<VDVIPSection>& section);
  std::function<void()> nocontentInteractionBlock(const platform::Ref<VDVIPSection>& section);
  std::function<void()> sellerInfoInteractionBlock(const platform::Ref<VDVIPSection>& section);
  std::function<void()> questionsInteractionBlock(const platform::Ref<VDVIPSection>& section);
  // The ask flow: the ask-a-question screen for the item; a posted question updates `card` when given.
  std::function<void()> askButtonTappedBlock(const platform::Ref<VDVIPQuestionsView>& card);
  void askButtonTapped(const platform::Ref<VDVIPQuestionsView>& card);
  static std::function<void(const std::string&)> didMakeQuestionBlock(const platform::Ref<VDVIPQuestionsView>& card);
  // "&seller_country=<encoded seller location>" of the page's questions card, or "".
  std::string questionsSectionDeepLinkURLParameters() const;

  // --- Buy box ------------------------------------------------------------------------------------------
  platform::Ref<VDVIPPurchaseInfoSectionView> loadPurchaseInfoForBasicInfo();
  const platform::Ref<VDVIPPurchaseInfoSectionView>& purchaseInfoSectionView() const {
    return purchaseInfoSectionView_;
  }
  void purchaseInfoViewDidTapBuyButton() override;
  void purchaseInfoViewDidTapAddToCartButton() override;
  // Ends the loading state and shows the cart's message with a retry.
  void didFailureAddToCart(const platform::Ref<VDCartServiceError>& error);
  void didTapGoSettings() override;
  void showAlert(const platform::Ref<platform::AlertController>& alert) override;
  // The checkout link of the current purchase ("kelto://checkout/<id>?..." or "kelto://checkout_subscription/...").
  std::string checkoutLink() const;

  // --- Purchase options -------------------------------------------------------------------------------------
  void openFrequencySelector();
  void openVariationScreen(const platform::Ref<VDVIPItemVariationAttribute>& attribute);
  void openPaymentMethods();
  platform::Ref<VDVIPQuantityViewController> createSelectQuantityViewController();
  void didSelectAttributeValueForAttribute(const VDVIPAttributeValueRef& value,
                                           const platform::Ref<VDVIPItemVariationAttribute>& attribute) override;
  void didSelectQuantity(const platform::Decimal& quantity);
  void didSelectQuantityUpdateShippingViewWithAndShippingCalculatorData(
      const platform::Decimal& quantity, const platform::Ref<VDVIPShipping>& shipping,
      const platform::Ref<VDVIPShippingCalculatorData>& data);

  // --- Shipping calculator ----------------------------------------------------------------------------------
  std::function<void()> shippingInteractionBlock();
  void openShipping();
  void openVipCalculator();
  void preloadDestinationWithConfiguration(const platform::Ref<VDVIPShippingActionConfiguration>& configuration);
  void openCalculatorCitySelectorWithConfiguration(
      const platform::Ref<VDVIPShippingActionConfiguration>& configuration);
  void doOpenCalculatorForCityTypeWithConfiguration(
      const platform::Ref<VDVIPShippingActionConfiguration>& configuration);
  void openCalculatorForZipCodeTypeWithConfiguration(
      const platform::Ref<VDVIPShippingActionConfiguration>& configuration);
  // The navigation stack cut back to the item page with `screen` on top, or nothing when the page is gone.
  std::optional<std::vector<platform::Ref<platform::ViewController>>>
  viewControllerStackForCityCalculatorViewController(const platform::Ref<platform::ViewController>& screen);
  void didSelectShippingMethodShippingQuantity(const platform::Ref<VDVIPShipping>& shipping,
                                               std::optional<platform::Decimal> quantity);

  // --- Tracks ---------------------------------------------------------------------------------------------
  void trackIntention();
  void trackSubscriptionInfoSelectedWithLabel(const std::string& label);
  void addDataToTrackBuilderAddingSelectedFrequency(const platform::Ref<VDKeltodataTrackBuilder>& track,
                                                    bool addingFrequency) const;
  static void registrationPostNotificationOriginItemIdPriceQuantity(const std::string& flow, const std::string& origin,
                                                                    const std::optional<std::string>& itemId,
                                                                    const std::optional<std::string>& price,
                                                                    const std::optional<std::string>& quantity);

  const platform::Ref<VDVIPQuestionsView>& questionsView() const { return questionsView_; }

 private:
  void wirePurchaseCard(const platform::Ref<VDVIPPurchaseInfoSectionView>& card);
  // Presents `screen` as the root of its own full-screen navigation stack.
  void presentOption(const platform::Ref<platform::ViewController>& screen);
  platform::Ref<VDVIPShippingMethodsViewController> makeShippingMethodsScreen(
      const platform::Ref<VDVIPShippingActionConfiguration>& configuration);
  std::optional<std::string> selectedVariationIdText() const;
  platform::Ref<VDVIPSectionView> loadReputation(const platform::Ref<VDVIPSection>& section);
  platform::Ref<VDVIPSectionView> loadRecommendations(const platform::Ref<VDVIPSection>& section, bool aboveTheFold);

  std::map<std::string, CardBuilder> sectionsDictionary_;
  std::map<std::string, InteractionMaker> typesActionDict_;
  platform::Ref<VDVIPPurchaseInfoSectionView> purchaseInfoSectionView_;
  platform::Ref<VDVIPQuestionsView> questionsView_;
};
