#pragma once
// The base of the item page's two section strategies. It turns the page's sections into cards through a
// table from section type to a card builder, keeps the placeholder cards of the provisional page and fills
// them when the page arrives, puts the cards in page order, lists the deferred sections, and runs the
// favourite toggle, the denounce card, the generic item carousel, the onboarding mark, in-app web pages and
// the sign-up context. stategyWithVerticalForController gives the core strategy for vertical 1 and the
// classified one for any other. The page screen holds its strategy strongly; the strategy holds the screen
// weakly and reaches it only through VDVIPController. Main loop.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "VDVIP/Model/VDVIP.h"
#include "VDVIP/Views/VDVIPCards.h"

class VDViewController;

// What cards and strategies ask of the item page screen.
class VDVIPController {
 public:
  virtual ~VDVIPController() = default;
  virtual void showModalTooltipWithTargetViewMessage(const platform::Ref<platform::View>& target,
                                                     const std::string& message) = 0;
  virtual void showNavigationBarAnimated() = 0;
  virtual platform::Ref<VDVIP> vipInfo() const = 0;
  virtual platform::Ref<VDVIPItem> item() const = 0;
  virtual std::shared_ptr<VDVIPHorizontalItemsViewDelegate> horizontalItemsViewDelegate() = 0;
  // The screen itself, for navigation.
  virtual platform::Ref<VDViewController> screen() = 0;
};

// How the screen reports favourite outcomes to whoever shows the favourite button.
class VDVIPFavoriteMethodDelegate {
 public:
  virtual ~VDVIPFavoriteMethodDelegate() = default;
  virtual void didFailAddingFavorite() = 0;
  virtual void didFailRemovingFavorite() = 0;
  virtual void didCancelAddFavorite() = 0;
  virtual void didCancelRemoveFavorite() = 0;
  virtual void setFavoriteSelected(bool selected) = 0;
  virtual void checkFavoriteStatus() = 0;
};

using VDVIPCards = std::vector<platform::Ref<VDVIPSectionView>>;

// Favourite origins.
inline constexpr int VDVIPFavoriteOriginNavigationBar = 0;
inline constexpr int VDVIPFavoriteOriginMainInfo = 1;

class VDVIPSectionsStrategy : public platform::Object, public VDVIPFavoriteMethodDelegate {
  VD_OBJECT(VDVIPSectionsStrategy)

 public:
  using CardBuilder =
      std::function<platform::Ref<VDVIPSectionView>(VDVIPSectionsStrategy&, const platform::Ref<VDVIPSection>&)>;
  using InteractionMaker =
      std::function<std::function<void()>(VDVIPSectionsStrategy&, const platform::Ref<VDVIPSection>&)>;

  VDVIPSectionsStrategy();
  static platform::Ref<VDVIPSectionsStrategy> stategyWithVerticalForController(
      int64_t vertical, const std::shared_ptr<VDVIPController>& controller);

  std::shared_ptr<VDVIPController> controller() const { return controller_.lock(); }
  void setController(const std::shared_ptr<VDVIPController>& controller) { controller_ = controller; }
  platform::Ref<VDVIP> vipInfo() const;
  platform::Ref<VDVIPItem> item() const;

  // --- Cards ---------------------------------------------------------------------------------------------
  virtual platform::Ref<VDVIPSectionView> sectionViewForSection(const platform::Ref<VDVIPSection>& section);
  VDVIPCards sectionsViewsFromArrayCheckExistence(const VDVIPSections& sections, bool checkExistence);
  virtual VDVIPCards getSectionsViewArray() { return {}; }
  virtual VDVIPCards viewsForPreLoading() { return {}; }
  virtual void reloadPreloadedViews() {}
  virtual std::optional<InteractionMaker> actionSelectorForType(const std::optional<std::string>& type) const {
    return std::nullopt;
  }
  void reloadPlaceholderCardsWithCardViews(VDVIPCards& cards);
  static void removeSectionViewFromArrayViews(const platform::Ref<VDVIPSectionView>& card, VDVIPCards& cards);
  VDVIPCards organizeSectionViews(const VDVIPCards& cards) const;
  std::vector<std::string> sectionsForDeferredLoading() const;
  virtual bool checkDataToBuy() { return true; }
  platform::Ref<VDVIPSectionView> loadDenounceButton();
  platform::Ref<VDVIPSectionView> loadCarouselView(const platform::Ref<VDVIPSection>& section);
  virtual std::function<void(int state)> getFavoritesTappedBlock() { return {}; }
  virtual void didUpdatePurchaseModeWithDurationCurveOptionTabChangeDirection(double, unsigned, unsigned) {}

  // --- Favourites ---------------------------------------------------------------------------------------
  // A block for a favourite control of the main info: state 1 adds the item, any other state removes it.
  std::function<void(int state)> favoriteTappedBlock();
  void addToFavoritesFrom(int origin);
  void removeFromFavoritesFrom(int origin);
  void checkFavoriteStatus() override;
  void setFavoriteSelected(bool) override {}
  void didFailAddingFavorite() override {}
  void didFailRemovingFavorite() override {}
  void didCancelAddFavorite() override {}
  void didCancelRemoveFavorite() override {}

  // --- Onboarding -----------------------------------------------------------------------------------------
  // True when the page has an onboarding modal not yet shown to this user.
  bool needshowTooltip() const;
  bool needTooltipScroll() const;
  // Marks the page's onboarding as shown and sends "/VIP/ITEM/ONBOARD/" (the help screen is subsystem 16's).
  void showTooltip();

  // --- Links -------------------------------------------------------------------------------------------------
  // An in-app web page for `url` when it is https on an authorised domain; any other address is handed to
  // the system (never opened in the app, never given the user's token).
  void openWebviewWithURLTitle(const std::string& url, const std::optional<std::string>& title);
  // "kelto" links are pushed as routes; web addresses go to openWebviewWithURLTitle.
  void pushOrOpenWebViewWithURLTitle(const std::string& url, const std::optional<std::string>& title);
  // The item's share sheet, presented from the page.
  void shareButtonTapped();
  static void registrationPostNotificationOrigin(const std::string& flow, const std::string& origin);

  platform::Weak<platform::Object> questionDelegate;
  std::function<void(const std::vector<std::string>&, const std::vector<std::string>&)> variationBlock;
  std::map<std::string, platform::Ref<VDVIPSectionView>> placeholdersDict;
  std::set<std::string> addedCardsArray;

 protected:
  std::map<std::string, CardBuilder> viewsCreationDict;
  // Pushes `url` (a "kelto" link) on the screen's stack.
  void pushURL(const std::string& url, bool animated = true);

 private:
  std::weak_ptr<VDVIPController> controller_;
};
