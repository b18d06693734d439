#pragma once
// The results screen: the listings that one search of the search API finds on the current site, in a
// collection, with further pages fetched as the user scrolls towards the end.
//
// The router makes it for "kelto://search?<query>" (VDSearchRouteHandler); the link's query parameters
// become the first criteria. Nothing is sent until the screen first appears; then:
//
//   appear ──► runServiceWithSaveHistory ──reachable──► VDSearchService ──► searchServiceDidEnd…
//                    │ not reachable                         │ failed            │ total 0 / no items
//                    ▼                                       ▼                   ▼
//              connection error view            connection (-1001) or     zero-results page
//                                               service error view
//
// A first page (offset 0) replaces the list: the list fades to 0.1 over 0.4 s, then the rows are inserted in
// one batch. A further page (offset = the number of items shown, asked for once the end of the content is
// within 3.5 visible heights) is appended with one batch update, no reload. Where the rows go is decided by
// the offset that the answer reports. Each new request drops the previous service, whose late answers are
// then never delivered. A failed further page shows a banner and keeps the list; its retry asks for the same
// offset. Every error view's retry dismisses the view and searches again with the criteria as they stand.
//
// Main loop only. The screen holds only the service it started last; it gives it up when it disappears
// behind a pushed screen and when it is released.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "KeltoSDK/LibraryComponents/ErrorView/VDFullScreenGenericErrorView.h"
#include "KeltoSDK/LibraryComponents/ErrorView/VDGenericBannerErrorView.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Lists/CollectionView.h"
#include "VDSearch/Cells/VDSearchCell.h"
#include "VDSearch/Cells/VDSearchMetadataManager.h"
#include "VDSearch/Filters/VDSearchFiltersCache.h"
#include "VDSearch/LocationFilter/VDSearchFiltersLocationCache.h"
#include "VDSearch/Preferences/VDSearchUserDefaultService.h"
#include "VDSearch/Services/VDSearchService.h"
#include "VDSearch/Views/VDSearchCategoriesBreadCrumbView.h"
#include "VDSearch/Views/VDSearchCategoriesBreadCrumbViewAnimatorHandler.h"
#include "VDSearch/Views/VDSearchZeroResultPageView.h"
#include "VDUI/Spinner/VDSpinner.h"

// The host whose reachability is tested before each search that the screen starts itself.
inline const std::string kVDSearchReachabilityHost = "www.vendaro.com";
// The reuse identifier of the result cells.
inline const std::string kVDSearchCellIdentifier = "VDSearchCell";
inline const std::string kVDSearchAnalyticsDefaultScreenName = "/SEARCH/LISTING/";
inline const std::string kVDSearchAnalyticsZRPScreenName = "/SEARCH/ZRP/";

class VDSearchViewController : public VDViewController,
                               public VDSearchServiceDelegate,
                               public VDSearchCellDelegate,
                               public VDSearchCategoriesBreadCrumbViewDelegate,
                               public platform::CollectionViewDataSource,
                               public platform::FlowLayoutDelegate {
  VD_OBJECT(VDSearchViewController)

 public:
  VDSearchViewController();
  ~VDSearchViewController() override;

  // The link's query parameters (the entry "query") become the criteria; nothing is sent yet.
  void initWithDictionary(const platform::json::Object& parameters) override;
  const platform::json::Object& routeParameters() const { return routeParameters_; }

  // --- Search cycle ----------------------------------------------------------------------------------------
  void runServiceWithSaveHistory(bool saveHistory);
  void runSearchServiceWithSaveHistoryFlagAndIsBackCategory(bool saveHistory, bool isBackCategory);
  void searchServiceDidEndWithSearchResults(const platform::Ref<VDSearchService>& service,
                                            const platform::Ref<VDSearchResults>& results) override;
  void searchServiceDidFailWithError(const platform::Ref<VDSearchService>& service,
                                     const VDNetworkingOperationError& error) override;
  void searchServiceDidCancel() override;
  void updateViewWithNewSearchResult();
  void updateCollecionViewWithNewItemsWithItemOffset(const std::vector<platform::Ref<VDSearchItem>>& items,
                                                     int64_t offset);
  void addCellsToCollectionViewWithNewItemsWithItemOffsetAndItemsBillboard(
      const std::vector<platform::Ref<VDSearchItem>>& newItems, int64_t offset,
      const std::vector<platform::Ref<VDSearchItem>>& billboard);
  void setupCurrentSiteId();

  // --- Loading message -------------------------------------------------------------------------------------
  void showLoadingMessage();
  void hideLoadingMessage();
  void showLoadingMessageAnimated();
  void hideLoadingMessageAnimated();

  // --- Zero results, errors and retry ------------------------------------------------------------------------
  void loadZRPPageView();
  void loadErrorConnectionView();
  void loadServiceErrorView();
  void showConnectionErrorView();
  void showSmallConnectionErrorView();
  void showServiceErrorView();
  void showSmallServiceErrorView();
  void retryAfterConnectionError();
  void hideErrorView();
  void hideConnectionErrorView();
  void hideSmallConnectionErrorView();
  void hideServiceErrorView();
  void hideSmallServiceErrorView();
  // Takes every error view off the screen without searching again (a response with items arrived).
  void dismissErrorViews();

  // --- Leaving the list ------------------------------------------------------------------------------------------
  void didSelectItem(const platform::Ref<VDSearchItem>& item);
  void billboardTapOnItem(const platform::Ref<VDSearchItem>& item);
  void runSearchServiceWithProductLink(const std::string& link) override;
  void didTapAtCatalogButtonHeader(const platform::Url& url);

  // --- Tracking ------------------------------------------------------------------------------------------------
  // Every first page is reported as an analytics screen hit and a first-party page track "/search"; the base
  // screen's automatic screen hit is off, and its page track waits (deferred) until the screen has results.
  bool shouldTrackPageView() override { return false; }
  bool shouldKeltodataTrackPageView() override { return true; }
  uint64_t getKeltodataTrackMode() override;
  void completeTrackBuilder(const platform::Ref<VDKeltodataTrackBuilder>& builder) override;
  std::optional<VDAnalyticsCustomDimensions> getCustomDimensions() override;
  std::string getScreenName();
  void addTrackPageViewOnGA();
  void addTrackPageInKeltodata();

  // --- Navigation bar (the least of it: the title and the filter button) ------------------------------------------
  void setupTitleNavBar();
  void showFilterButton();
  void hideFilterButton();

  // --- View modes and cell geometry --------------------------------------------------------------------------
  void calculateCellsWidth();
  void calculateImageWidthForEveryGallery();
  void precalculateCellsDataForEveryGalleryModeWithSearchInformation(
      const std::vector<platform::Ref<VDSearchItem>>& items);
  // The picture size in pixels of an item in a mode: the mode's image width, and the fixed height or
  // aspect × width, kept between half the width and 0.6 × the screen height.
  platform::Size calculateImageTargetSizeForItemWithGalleryViewMode(const VDSearchItem& item, int64_t mode) const;
  // The mode at load: the last seen one (0, 1 or 2), else list.
  void loadGalleryUserDefault();
  void setGalleryModeToDefaultMode();
  // After a response: the user's choice for the category, else a mode the server forces, else one it suggests
  // to a user who never chose one.
  void calculateForcedGalleryMode();
  void setGalleryMode(const platform::Ref<VDSearchRenderViewMode>& viewMode);
  // Switches mode (also to the current one), keeps the same item in view and stores the choice.
  void changeGalleryModeToMode(int64_t mode);
  // The second applied category's value id, else the only one's, else nothing.
  std::optional<std::string> categoryL2() const;
  // The topmost wholly visible item, else the one most visible; nothing above the top or without cells.
  std::optional<platform::IndexPath> indexPathFromCellCurrent() const;

  // --- Collection ------------------------------------------------------------------------------------------------
  int numberOfItemsInSection(platform::CollectionView& collection, int section) override;
  platform::Ref<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& collection,
                                                            const platform::IndexPath& indexPath) override;
  std::optional<platform::Size> sizeForItemAt(platform::CollectionView& collection,
                                              const platform::IndexPath& indexPath) override;
  std::optional<platform::EdgeInsets> insetForSectionAt(platform::CollectionView& collection, int section) override;
  void didSelectItemAt(platform::CollectionView& collection, const platform::IndexPath& indexPath) override;
  void didScroll(platform::ScrollView& scrollView) override;

  // --- State ---------------------------------------------------------------------------------------------------
  const platform::Ref<VDSearchCriteria>& searchCriteria() const { return searchCriteria_; }
  const platform::Ref<VDSearchService>& searchService() const { return searchService_; }
  const platform::Ref<VDSearchResults>& searchResults() const { return searchResults_; }
  const std::vector<platform::Ref<VDSearchItem>>& items() const { return items_; }
  const std::vector<platform::Ref<VDSearchItem>>& itemsBillboard() const { return itemsBillboard_; }
  bool hasInteractive() const { return hasInteractive_; }
  bool isLoadingNextPage() const { return isLoadingNextPage_; }
  bool isServiceCallCancelled() const { return isServiceCallCancelled_; }
  bool wasRefined() const { return wasRefined_; }
  void setWasRefined(bool refined) { wasRefined_ = refined; }
  bool mustCancelPendingRequestWhenViewDisappear() const { return mustCancelPendingRequestWhenViewDisappear_; }
  void setMustCancelPendingRequestWhenViewDisappear(bool cancel) {
    mustCancelPendingRequestWhenViewDisappear_ = cancel;
  }
  bool isBackCategoryTouchedInBreadcrumb() const { return isBackCategoryTouchedInBreadcrumb_; }
  void setIsBackCategoryTouchedInBreadcrumb(bool touched) { isBackCategoryTouchedInBreadcrumb_ = touched; }
  bool isIgnoreScrolling() const { return ignoreScrolling_; }
  void setIgnoreScrolling(bool ignore) { ignoreScrolling_ = ignore; }
  bool isFilterButtonShown() const { return filterButtonShown_; }
  int64_t galleryModeSelected() const { return galleryModeSelected_; }
  const std::vector<int64_t>& cellsWidth() const { return cellsWidth_; }
  const std::vector<int64_t>& imageCellsWidth() const { return imageCellsWidth_; }

  const platform::Ref<platform::CollectionView>& collectionView() const { return collectionView_; }
  const platform::Ref<VDSearchCategoriesBreadCrumbView>& categoryBreadCrumbView() const {
    return categoryBreadCrumbView_;
  }
  const platform::Ref<VDSpinner>& activitySpinnerView() const { return activitySpinnerView_; }
  const platform::Ref<VDSearchCategoriesBreadCrumbViewAnimatorHandler>& breadCrumbAnimationHandler() const {
    return breadCrumbAnimationHandler_;
  }
  const platform::Ref<VDSearchZeroResultPageView>& zrpView() const { return zrpView_; }
  const platform::Ref<VDFullScreenGenericErrorView>& connectionErrorView() const { return connectionErrorView_; }
  const platform::Ref<VDFullScreenGenericErrorView>& serviceErrorView() const { return serviceErrorView_; }
  const platform::Ref<VDGenericBannerErrorView>& smallConnectionErrorView() const { return smallConnectionErrorView_; }
  const platform::Ref<VDGenericBannerErrorView>& smallServiceErrorView() const { return smallServiceErrorView_; }
  const platform::Ref<VDSearchFiltersCache>& filtersCache() const { return filtersCache_; }
  const platform::Ref<VDSearchFiltersLocationCache>& filtersLocationCache() const { return filtersLocationCache_; }

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

 private:
  void buildViews();
  void loadSearchConfiguraction();
  const VDSearchSegmentMetadata& metadataOf(int64_t mode) const;
  platform::Ref<VDSearchSegmentMetadata> currentMetadata() const;
  // Presents an error view with the retry as its action.
  template <class ErrorView>
  void presentErrorView(const platform::Ref<ErrorView>& view, const platform::Ref<ErrorView>& replaced);
  // Dismisses a full-screen (banner = false) or banner error view and searches again.
  template <class ErrorView>
  void hideErrorViewAndRetry(platform::Ref<ErrorView>& view, bool banner);

  platform::json::Object routeParameters_;
  platform::Ref<VDSearchCriteria> searchCriteria_ = std::make_shared<VDSearchCriteria>();
  platform::Ref<VDSearchService> searchService_;
  platform::Ref<VDSearchResults> searchResults_;
  std::vector<platform::Ref<VDSearchItem>> items_;
  std::vector<platform::Ref<VDSearchItem>> itemsBillboard_;
  bool hasInteractive_ = false;
  bool isLoadingNextPage_ = false;
  bool isServiceCallCancelled_ = false;
  bool mustCancelPendingRequestWhenViewDisappear_ = true;
  bool wasRefined_ = false;
  bool isBackCategoryTouchedInBreadcrumb_ = false;
  bool presentedFilterViewController_ = false;
  bool ignoreScrolling_ = false;
  bool filterButtonShown_ = false;
  // An empty further page arrived: no more pages are asked for until the next first page.
  bool pagingEnded_ = false;

  int64_t galleryModeSelected_ = VDSearchGalleryViewTypeList;
  std::vector<int64_t> cellsWidth_;
  std::vector<int64_t> imageCellsWidth_;
  std::vector<platform::Ref<VDSearchSegmentMetadata>> dictionaryWithAllSegmentMetadata_;
  platform::Ref<VDSearchUserDefaultService> userDefaultService_;

  platform::Ref<platform::CollectionView> collectionView_;
  platform::Ref<VDSearchCategoriesBreadCrumbView> categoryBreadCrumbView_;
  platform::Ref<VDSpinner> activitySpinnerView_;
  platform::Ref<VDSearchCategoriesBreadCrumbViewAnimatorHandler> breadCrumbAnimationHandler_ =
      std::make_shared<VDSearchCategoriesBreadCrumbViewAnimatorHandler>();

  platform::Ref<VDSearchZeroResultPageView> zrpView_;
  platform::Ref<VDFullScreenGenericErrorView> connectionErrorView_;
  platform::Ref<VDFullScreenGenericErrorView> serviceErrorView_;
  platform::Ref<VDGenericBannerErrorView> smallConnectionErrorView_;
  platform::Ref<VDGenericBannerErrorView> smallServiceErrorView_;

  platform::Ref<VDSearchFiltersCache> filtersCache_;
  platform::Ref<VDSearchFiltersLocationCache> filtersLocationCache_;
};
