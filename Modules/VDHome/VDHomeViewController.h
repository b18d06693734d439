#pragma once
// The home tab's root: the server-composed feed in one collection, one collection section per feed section,
// laid out by the waterfall layout; each question about a section goes to the manager of its type.
//
// Loading:
//   full load      on the first appearance with a site, a site change, 30 minutes or more in the
//                  background, a login change, pull to refresh and the error view's retry: the placeholder
//                  (or the refresh control) while it runs; success shows the feed's sections that have a
//                  manager, failure the full-screen error (after a pull, the old feed stays)
//   next page      when the end of the content comes within 1.7 screen heights while a paging token is held:
//                  "feed,card_carrousel" with the token; an item mosaic that follows a shown one grows it,
//                  other sections are added; a failure turns the last footer into a retry button
//   banner refresh on the first appearance on a new day with nothing else due: "exhibitors" only, which
//                  replaces the shown section of the same type
// Without a stored site the onboarding is presented (kVDHomeTutorialClassName) and nothing is loaded until
// a site is stored.
//
// A long press on an item card opens a menu (favourite on/off, share when the item has a share link; it
// tracks "/home/contextual_menu"); share builds the system share sheet. Favourites toggled in a cell go to
// VDBookmarksManager and are tracked; a failed or cancelled change
// puts the previous state back on the first visible cell of the item. Links from the feed open through
// the router only (VDHomeUtils::routableURL). The bar shows the search bar and, while the cart is enabled,
// the cart button. Main loop only; every callback holds the screen weakly.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Time/Clock.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Lists/RefreshControl.h"
#include "UI/Lists/WaterfallLayout.h"
#include "UI/SystemScreens/ActivityViewController.h"
#include "VDCart/Views/VDCartBarButtonItem.h"
#include "VDHome/Models/VDHomeModel.h"
#include "VDHome/Services/VDHomeSectionService.h"
#include "VDHome/Views/Commons/VDHomeCommonViews.h"
#include "VDHome/Views/Sections/VDHomeBaseSectionManager.h"
#include "VDUI/ContextualMenu/VDContextualMenu.h"
#include "VDUI/ErrorView/VDGenericErrorView.h"
#include "Vendaro/Shell/VDTabBarProtocols.h"

inline const std::string kVDHomeBlankFooterIdentifier = "BlankFooterView";
inline constexpr double kVDHomeMinimumColumnSpacing = 8;
inline constexpr double kVDHomeMinimumInteritemSpacing = 8;
inline constexpr double kVDHomeLastFooterHeight = 40;
inline constexpr double kVDHomeOtherFooterHeight = 0.0001;
inline constexpr double kVDHomeReloadMinutesInBackground = 30;
inline constexpr double kVDHomePagingScreens = 1.7;
// The onboarding presented when no site is stored.
inline const std::string kVDHomeTutorialClassName = "VDHomeTutorialNavigationViewController";
// Never offered on the share sheet of an item.
inline const std::vector<std::string> kVDHomeShareExcludedActivities = {
    "ActivityTypePostToWeibo",       platform::kActivityTypePrint,   "ActivityTypeAssignToContact",
    platform::kActivityTypeSaveToCameraRoll, "ActivityTypeAddToReadingList", "ActivityTypePostToFlickr",
    "ActivityTypePostToVimeo",       "ActivityTypePostToTencentWeibo"};

class VDHomeViewController : public VDViewController,
                             public VDHomeSectionDelegate,
                             public platform::CollectionViewDataSource,
                             public platform::WaterfallLayoutDelegate,
                             public VDContextualMenuDataSource,
                             public VDContextualMenuDelegate,
                             public platform::GestureRecognizerDelegate,
                             public VDTabBarDoubleTapProtocol {
  VD_OBJECT(VDHomeViewController)

 public:
  VDHomeViewController();
  ~VDHomeViewController() override;

  std::string screenName() override { return "/HOME/MAIN/"; }
  void completeTrackBuilder(const platform::Ref<VDKeltodataTrackBuilder>& builder) override;

  // ---- State ----
  const platform::Ref<platform::CollectionView>& collectionView() const { return collectionView_; }
  const std::vector<platform::Ref<VDHomeSectionModel>>& sections() const { return sections_; }
  const std::optional<std::string>& nextPage() const { return nextPage_; }
  const std::optional<std::string>& lastSiteId() const { return lastSiteId_; }
  bool updatingViews() const { return updatingViews_; }
  bool showRetry() const { return showRetry_; }
  const platform::Ref<VDHomeSectionService>& homeSectionService() const { return homeSectionService_; }
  const platform::Ref<VDHomePlaceholderView>& placeholderView() const { return placeholderView_; }
  const platform::Ref<platform::View>& errorView() const { return errorView_; }
  const platform::Ref<platform::RefreshControl>& refreshControl() const { return refreshControl_; }
  const platform::Ref<VDCartBarButtonItem>& cartBarButtonItem() const { return cartBarButtonItem_; }
  const std::optional<platform::IndexPath>& itemSelectedIndex() const { return itemSelectedIndex_; }

  // ---- Loading ----
  void updateHomeIfNeeded();
  void loadAllSectionsFromService();
  void loadNextPageFromService();
  void processModel(const VDHomeModel& model);
  void addSectionsAndItemsWithModel(const VDHomeModel& model);
  double minutesSinceLastTimeAppEnteredBackground() const;
  void showTutorial();

  // ---- Sections ----
  platform::Ref<VDHomeBaseSectionManager> managerForSectionType(const std::optional<std::string>& type);
  platform::Ref<VDHomeBaseSectionManager> managerForSection(int section);
  void precalculateItemsHeightForSectionsWithLastHomeSection(
      const std::vector<platform::Ref<VDHomeSectionModel>>& sections,
      const platform::Ref<VDHomeSectionModel>& previousLastHomeSection);

  // ---- Actions ----
  void changeFavoriteStatusOfItemIdToSelected(const std::string& itemId, bool selected);
  void refreshNavigationBarButton();
  void routeWithUrl(const platform::Url& url) override;
  void presentWithUrl(const platform::Url& url) override;
  void vdHomeBaseSectionViewMustAddFavoriteOfItem(VDHomeBaseSectionView& view, const std::string& itemId) override;
  void vdHomeBaseSectionViewMustRemoveFavoriteOfItem(VDHomeBaseSectionView& view, const std::string& itemId) override;
  // Long-press menu on an item card: favourite on or off, and share when the item has a share link.
  const platform::Ref<VDContextualMenu>& contextualMenu() const { return contextualMenu_; }
  bool gestureRecognizerShouldBegin(platform::GestureRecognizer& recognizer) override;
  bool contextualMenuShouldShowMenuAtPoint(VDContextualMenu& menu, platform::Point point) override;
  std::vector<platform::Ref<VDContextualMenuItem>> contextualMenuItemsAtPoint(VDContextualMenu& menu,
                                                                             platform::Point point) override;
  void contextualMenuDidSelectItemAtIndexAtPoint(VDContextualMenu& menu, int index, platform::Point point) override;
  void contextualMenuDidClose(VDContextualMenu& menu) override;
  platform::Ref<platform::ActivityViewController> shareWithTitleAndUrlShareAndPicture(
      const std::string& title, const std::string& url, const std::optional<platform::Image>& picture);
  bool implementsOnDoubleTap() const override { return true; }
  void onDoubleTap() override;

  // ---- Collection ----
  int numberOfSections(platform::CollectionView& collection) override;
  int numberOfItemsInSection(platform::CollectionView& collection, int section) override;
  platform::Ref<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& collection,
                                                           const platform::IndexPath& indexPath) override;
  platform::Ref<platform::CollectionReusableView> viewForSupplementaryElement(
      platform::CollectionView& collection, const std::string& kind, const platform::IndexPath& indexPath) override;
  platform::Size sizeForItemAtIndexPath(platform::CollectionView& collection,
                                        const platform::IndexPath& indexPath) override;
  std::optional<platform::EdgeInsets> insetForSection(platform::CollectionView& collection, int section) override;
  std::optional<int> columnCountForSection(platform::CollectionView& collection, int section) override;
  std::optional<double> heightForFooterInSection(platform::CollectionView& collection, int section) override;
  void didSelectItemAt(platform::CollectionView& collection, const platform::IndexPath& indexPath) override;
  void didEndDisplayingCell(platform::CollectionView& collection, platform::CollectionViewCell& cell,
                            const platform::IndexPath& indexPath) override;
  void didScroll(platform::ScrollView& scrollView) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;

 private:
  void setupLayout();
  void setupView();
  void setupSearchBar();
  void setupCartBarButton();
  void setupBookmarksObservers();
  void setupRefreshControl();
  void setupBookmarksLongPressRecognizer();
  platform::Ref<class VDHomeItemMosaicView> itemCellAtPoint(platform::Point point) const;
  void startBannerRefresh();
  void fullLoadSucceeded(const platform::Ref<VDHomeModel>& model);
  void fullLoadFailed(const platform::Error& error);
  void nextPageSucceeded(const platform::Ref<VDHomeModel>& model);
  void nextPageFailed();
  void loadPlaceholder();
  void removePlaceholder();
  void loadErrorViewWithServiceError(const platform::Error& error);
  void removeErrorView();
  bool isRefreshing() const { return refreshControl_ && refreshControl_->isRefreshing(); }
  platform::Ref<VDHomeSectionService> makeService(const std::optional<std::vector<std::string>>& sections,
                                                  const std::optional<std::string>& nextPage);

  platform::Ref<platform::CollectionView> collectionView_;
  platform::Ref<platform::WaterfallLayout> layout_;
  platform::Ref<VDHomeSectionService> homeSectionService_;
  std::map<std::string, platform::Ref<VDHomeBaseSectionManager>> managers_;
  std::vector<platform::Ref<VDHomeSectionModel>> sections_;
  std::optional<std::string> nextPage_;
  std::optional<std::string> lastSiteId_;
  bool updatingViews_ = false;
  std::optional<platform::Date> bannerLastUpdateDate_;
  std::optional<platform::Date> homeEnteredBackgroundDate_;
  bool isUserAuthenticated_ = false;
  platform::Ref<platform::Object> searchBarHandler_;
  platform::Ref<VDHomePlaceholderView> placeholderView_;
  platform::Ref<platform::View> errorView_;
  platform::Ref<VDHomeSpinnerCollectionReusableView> spinnerReusableView_;
  bool showRetry_ = false;
  platform::Ref<platform::RefreshControl> refreshControl_;
  std::optional<platform::IndexPath> itemSelectedIndex_;
  platform::Ref<VDCartBarButtonItem> cartBarButtonItem_;
  std::optional<std::string> cartCallbackKey_;
  bool firstOfficialStoreCarousel_ = true;
  bool tutorialPending_ = false;
  platform::Ref<VDContextualMenu> contextualMenu_;
  // A token that outlives nothing: the favourites observers are removed with it.
  platform::Ref<platform::Object> observerToken_ = std::make_shared<platform::Object>();
};
