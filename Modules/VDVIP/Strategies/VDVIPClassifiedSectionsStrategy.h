#pragma once
// The section strategy of classified items (services, motors, real estate): the card table of their section
// types with each card's tap behaviour, the header card it preloads with its buttons (main action,
// reservation, contract, share, favourite), and the links it asks its delegate (the page screen) to open.
// Main loop; every block holds the strategy weakly.

#include <map>
#include <string>

#include "Foundation/Url/Url.h"
#include "VDVIP/Classifieds/VDVIPActionListViewHandler.h"
#include "VDVIP/Classifieds/VDVIPReservationCard.h"
#include "VDVIP/Strategies/VDVIPSectionsStrategy.h"

// What the classified strategy asks of the page screen.
class VDVIPClassifiedSectionsStrategyDelegate {
 public:
  virtual ~VDVIPClassifiedSectionsStrategyDelegate() = default;
  virtual std::string prepareURLWithParametersWithQuestionTemplate(const std::string& link,
                                                                   bool withTemplate) const = 0;
  virtual void sectionsStrategyWantsToOpenDeeplink(const platform::Url& url) = 0;
};

class VDVIPClassifiedSectionsStrategy : public VDVIPSectionsStrategy, public VDVIPReservationSectionViewDelegate {
  VD_OBJECT(VDVIPClassifiedSectionsStrategy)

 public:
  VDVIPClassifiedSectionsStrategy();

  std::weak_ptr<VDVIPClassifiedSectionsStrategyDelegate> delegate;

  platform::Ref<VDVIPSectionView> sectionViewForSection(const platform::Ref<VDVIPSection>& section) override;
  std::optional<InteractionMaker> actionSelectorForType(const std::optional<std::string>& type) const override;
  VDVIPCards getSectionsViewArray() override;
  VDVIPCards viewsForPreLoading() override;
  void reloadPreloadedViews() override;
  std::function<void(int state)> getFavoritesTappedBlock() override;
  void setFavoriteSelected(bool selected) override;
  void didFailAddingFavorite() override { setFavoriteSelected(false); }
  void didCancelAddFavorite() override { setFavoriteSelected(false); }
  void didFailRemovingFavorite() override { setFavoriteSelected(true); }
  void didCancelRemoveFavorite() override { setFavoriteSelected(true); }

  platform::Ref<VDVIPClassifiedBasicInfoView> loadClassifiedBasicInfoView();
  const platform::Ref<VDVIPClassifiedBasicInfoView>& basicInfoView() const { return basicInfoView_; }

  // --- Blocks of the cards -------------------------------------------------------------------------------
  std::function<void()> openWebviewInteractionBlock(const platform::Ref<VDVIPSection>& section);
  std::function<void()> sellerInfoInteractionBlock(const platform::Ref<VDVIPSection>& section);
  std::function<void()> descriptionInteractionBlock(const platform::Ref<VDVIPSection>& section);
  std::function<void()> mapInteractionBlock(const platform::Ref<VDVIPSection>& section);
  std::function<void()> nocontentInteractionBlock(const platform::Ref<VDVIPSection>& section);

  // --- Actions -------------------------------------------------------------------------------------------
  // Every contact, reservation and contract action of the cards runs through this handler, which asks the
  // strategy for the page's data ("VIP" as analytics label) and opens links through the strategy.
  const platform::Ref<VDVIPActionListViewHandler>& actionHandler() const { return actionHandler_; }
  // The main action of the item (contact, quotation or fast contact), through the handler.
  void userInitiatedMainAction();
  void userInitiatedReservationCheckout();
  // The reservation card's button: its deep link as a reservation.
  void reservationSectionViewDidButtonTapped(VDVIPReservationSectionView& card) override;
  void userInitiatedContractCheckout();
  void openDeeplink(const std::string& link);

 private:
  void initActionHandler();
  platform::Ref<VDVIPActionHandlerViewModel> actionHandlerModel() const;
  // The payment-only checkout link of the item for a flow ("reservation", "contract"); nothing without an id.
  std::optional<platform::Url> paymentOnlyCheckoutLink(const std::string& flowType) const;

  std::map<std::string, CardBuilder> sectionsDictionary_;
  std::map<std::string, InteractionMaker> typesActionDict_;
  platform::Ref<VDVIPClassifiedBasicInfoView> basicInfoView_;
  platform::Ref<VDVIPActionListViewHandler> actionHandler_;
};
