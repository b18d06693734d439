#include "VDSearch/Views/VDSearchViewController.h"

#include <cctype>
#include <cmath>
#include <iterator>
#include <utility>

#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/GA/VDSiteConfigManager.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryManager.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Application/DeviceSettings.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDReachability/Reachability/VDReachability.h"
#include "VDSearch/Commons/VDSearchBundle.h"
#include "VDSearch/Commons/VDSearchSiteManager.h"
#include "VDSearch/Commons/VDSearchUtils.h"
#include "VDSearch/Tracking/VDSearchAdvertoService.h"
#include "VDSearch/Tracking/VDSearchAnalyticsCustomDimensionsBuilder.h"
#include "VDUI/Extensions/VDColorExtensions.h"

VD_REGISTER_CLASS(VDSearchViewController, VDViewController);

namespace {

constexpr platform::TimeInterval kFadeOutListDuration = 0.4;
constexpr platform::TimeInterval kLoadingMessageDuration = 0.2;
constexpr platform::TimeInterval kZeroResultsFadeDuration = 0.2;
constexpr double kListFadedAlpha = 0.1;
constexpr double kListLoadingAlpha = 0.5;
constexpr double kPagingDistanceInScreens = 3.5;
constexpr double kBreadCrumbHeight = 44;
constexpr int64_t kCodeTimedOut = -1001;
constexpr int64_t kCodeServiceError = 404;
const std::string kErrorDomain = "Vendaro";
const std::string kMetadataVersion = "v1";

// The link's query parameters, in their order, as the criteria take them.
VDSearchOrderedParams paramsFromQuery(const platform::json::Object& parameters) {
  VDSearchOrderedParams params;
  const auto* query = platform::json::objectFor(parameters, "query");
  if (!query) return params;
  for (const auto& [key, value] : *query) {
    if (auto text = platform::json::asStringLike(value)) params.setValueForKey(*text, std::string(key));
  }
  return params;
}

}  // namespace

VDSearchViewController::VDSearchViewController()
    : cellsWidth_(VDSearchItem::kViewModeCount, 0),
      imageCellsWidth_(VDSearchItem::kViewModeCount, 0),
      userDefaultService_(VDSearchUserDefaultService::sharedServiceInstance()),
      filtersCache_(std::make_shared<VDSearchFiltersCache>()),
      filtersLocationCache_(std::make_shared<VDSearchFiltersLocationCache>(filtersCache_)) {
  setTitle(VDSearchLocalizedString("SEARCH_RESULTS"));
  // Until this screen has results, its searches run on the core site.
  VDSearchSiteManager::sharedSiteManagerInstance()->resetCurrentSearchSiteId();
}

VDSearchViewController::~VDSearchViewController() {
  if (searchService_) searchService_->invalidate();
}

void VDSearchViewController::initWithDictionary(const platform::json::Object& parameters) {
  VDViewController::initWithDictionary(parameters);
  routeParameters_ = parameters;
  searchCriteria_ = VDSearchCriteria::initWithDictionary(paramsFromQuery(parameters));
}

// --- Life cycle ------------------------------------------------------------------------------------------------

void VDSearchViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  buildViews();
  activitySpinnerView_->setUpSpinnerWithConfig(VDSpinnerConfig(0, vd_kelto_blue(), vd_kelto_yellow()));
  loadSearchConfiguraction();
  loadGalleryUserDefault();
}

void VDSearchViewController::buildViews() {
  auto root = view();
  // Before the screen is in a window its view may have no size yet: it is laid out for the screen's size,
  // and the subviews follow the view's later size through their autoresizing masks.
  if (root->bounds().size.width <= 0 || root->bounds().size.height <= 0) {
    auto device = platform::DeviceSettings::shared();
    root->setFrame({{0, 0}, {device->screenBoundsWidth(), device->screenBoundsHeight()}});
  }
  const auto bounds = root->bounds();
  categoryBreadCrumbView_ = std::make_shared<VDSearchCategoriesBreadCrumbView>();
  categoryBreadCrumbView_->setFrame({{0, 0}, {bounds.size.width, kBreadCrumbHeight}});
  categoryBreadCrumbView_->setAutoresizingMask(platform::Autoresizing::kFlexibleWidth);
  categoryBreadCrumbView_->setAlpha(0);
  categoryBreadCrumbView_->setDelegate(self<VDSearchViewController>());

  auto layout = std::make_shared<platform::FlowLayout>();
  collectionView_ = std::make_shared<platform::CollectionView>(
      platform::Rect{{0, kBreadCrumbHeight}, {bounds.size.width, bounds.size.height - kBreadCrumbHeight}}, layout);
  collectionView_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  collectionView_->setAccessibilityIdentifier("search_results");
  collectionView_->registerCellClass<VDSearchCell>(kVDSearchCellIdentifier);
  collectionView_->setDataSource(weakSelf<VDSearchViewController>());
  collectionView_->setDelegate(weakSelf<VDSearchViewController>());

  activitySpinnerView_ = std::make_shared<VDSpinner>();
  activitySpinnerView_->setFrame(bounds);
  activitySpinnerView_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);

  root->addSubview(collectionView_);
  root->addSubview(categoryBreadCrumbView_);
  root->addSubview(activitySpinnerView_);
}

void VDSearchViewController::viewWillAppear(bool animated) {
  VDViewController::viewWillAppear(animated);
  calculateCellsWidth();
  calculateImageWidthForEveryGallery();
  setupCurrentSiteId();
  if (items_.empty() || wasRefined_) runServiceWithSaveHistory(!wasRefined_);
  if (searchResults_) categoryBreadCrumbView_->setAlpha(1);
  collectionView_->setUserInteractionEnabled(true);
}

void VDSearchViewController::viewWillDisappear(bool animated) {
  VDViewController::viewWillDisappear(animated);
  isLoadingNextPage_ = false;
  if (mustCancelPendingRequestWhenViewDisappear_ && searchService_) {
    searchService_->invalidate();
    searchService_ = nullptr;
  }
  if (breadCrumbAnimationHandler_->isCollapsed()) categoryBreadCrumbView_->setAlpha(0);
}

void VDSearchViewController::setupCurrentSiteId() {
  if (searchResults_) VDSearchSiteManager::sharedSiteManagerInstance()->setCurrentSiteId(searchResults_->siteId);
}

// --- Starting a search --------------------------------------------------------------------------------------------

void VDSearchViewController::runServiceWithSaveHistory(bool saveHistory) {
  platform::assertOnMainLoop();
  auto reachability = VDReachability::reachabilityWithHostname(kVDSearchReachabilityHost);
  if (reachability->currentReachabilityStatus() != VDNetworkStatus::NotReachable) {
    runSearchServiceWithSaveHistoryFlagAndIsBackCategory(saveHistory, false);
    return;
  }
  if (!smallConnectionErrorView_ && !connectionErrorView_) loadErrorConnectionView();
  isLoadingNextPage_ = false;
}

void VDSearchViewController::runSearchServiceWithSaveHistoryFlagAndIsBackCategory(bool saveHistory,
                                                                                  bool isBackCategory) {
  platform::assertOnMainLoop();
  // The previous service is given up, so that its late answer never overwrites this one's.
  if (searchService_) searchService_->invalidate();
  searchService_ = std::make_shared<VDSearchService>();
  searchService_->setDelegate(self<VDSearchViewController>());
  if (searchCriteria_->offset() == 0 && !isBackCategory) showLoadingMessageAnimated();
  searchCriteria_->setImageListWidth(imageCellsWidth_[VDSearchGalleryViewTypeList]);
  searchCriteria_->setImageMosaicWidth(imageCellsWidth_[VDSearchGalleryViewTypeMosaic]);
  searchCriteria_->setImageGalleryWidth(imageCellsWidth_[VDSearchGalleryViewTypeGallery]);
  searchService_->setSearchCriteria(*searchCriteria_);
  auto query = searchCriteria_->searchQuery();
  if (saveHistory && !VDSearchUtils::isNullOrEmpty(query)) {
    VDNavigationHistoryManager::sharedNavigationHistoryInstance()->addSearchWithQuery(query);
  }
  searchService_->start();
}

// --- Taking a response ----------------------------------------------------------------------------------------------

void VDSearchViewController::searchServiceDidEndWithSearchResults(const platform::Ref<VDSearchService>& service,
                                                                  const platform::Ref<VDSearchResults>& results) {
  platform::assertOnMainLoop();
  if (service != searchService_ || !results) return;
  if (isBackCategoryTouchedInBreadcrumb_) {
    searchResults_ = results;
    if (results->itemOffset != 0) return;
    categoryBreadCrumbView_->updateCategoriesBreadCrumbViewWithCategoriesBreadCrumb(results->categoryBreadCrumb);
    categoryBreadCrumbView_->setUserInteractionEnabled(true);
    categoryBreadCrumbView_->setAlpha(1);
    addTrackPageViewOnGA();
    addTrackPageInKeltodata();
    isBackCategoryTouchedInBreadcrumb_ = false;
    hideLoadingMessage();
    return;
  }

  platform::Weak<VDSearchViewController> weak = weakSelf<VDSearchViewController>();
  view()->animate(kZeroResultsFadeDuration, [weak] {
    auto self = weak.lock();
    if (!self) return;
    if (self->zrpView_) self->zrpView_->removeFromSuperview();
    self->collectionView_->setHidden(false);
  });
  // Definition filters, once a response brought some, stay for the life of the screen.
  if (searchResults_ && !searchResults_->definitionFilters.empty()) {
    results->definitionFilters = searchResults_->definitionFilters;
  }
  searchResults_ = results;
  VDSearchSiteManager::sharedSiteManagerInstance()->setCurrentSiteId(results->siteId);
  if (results->itemOffset == 0) {
    categoryBreadCrumbView_->updateCategoriesBreadCrumbViewWithCategoriesBreadCrumb(results->categoryBreadCrumb);
    categoryBreadCrumbView_->setUserInteractionEnabled(true);
    categoryBreadCrumbView_->setAlpha(1);
    addTrackPageViewOnGA();
    addTrackPageInKeltodata();
  }
  auto officialStore = searchCriteria_->officialStore();
  searchCriteria_ = VDSearchCriteria::initWithSearchResults(*results);
  searchCriteria_->setOfficialStore(officialStore);
  setupTitleNavBar();

  if (isLoadingNextPage_ && results->itemOffset > 0 && results->items.empty()) {
    // An empty further page ends the paging of this search; the list stays as it is.
    pagingEnded_ = true;
    isLoadingNextPage_ = false;
    hideLoadingMessageAnimated();
    return;
  }
  if (results->itemOffset == 0) pagingEnded_ = false;
  if (results->itemTotalResults > 0 && !results->items.empty()) {
    dismissErrorViews();
    if (!wasRefined_) calculateForcedGalleryMode();
    wasRefined_ = false;
    updateViewWithNewSearchResult();
    return;
  }
  hideLoadingMessageAnimated();
  loadZRPPageView();
  if (wasRefined_) {
    showFilterButton();
  } else {
    hideFilterButton();
  }
}

void VDSearchViewController::updateViewWithNewSearchResult() {
  precalculateCellsDataForEveryGalleryModeWithSearchInformation(searchResults_->items);
  precalculateCellsDataForEveryGalleryModeWithSearchInformation(searchResults_->itemsBillboard);
  if (isLoadingNextPage_) {
    addCellsToCollectionViewWithNewItemsWithItemOffsetAndItemsBillboard(
        searchResults_->items, searchResults_->itemOffset, searchResults_->itemsBillboard);
  } else {
    setupTitleNavBar();
    updateCollecionViewWithNewItemsWithItemOffset(searchResults_->items, searchResults_->itemOffset);
  }
  isLoadingNextPage_ = false;
  isServiceCallCancelled_ = false;
  showFilterButton();
}

void VDSearchViewController::updateCollecionViewWithNewItemsWithItemOffset(
    const std::vector<platform::Ref<VDSearchItem>>& /*items*/, int64_t offset) {
  platform::Weak<VDSearchViewController> weak = weakSelf<VDSearchViewController>();
  collectionView_->animate(
      kFadeOutListDuration,
      [weak] {
        if (auto self = weak.lock()) self->collectionView_->setAlpha(kListFadedAlpha);
      },
      [weak, offset](bool) {
        auto self = weak.lock();
        if (!self) return;
        self->hideLoadingMessageAnimated();
        self->addCellsToCollectionViewWithNewItemsWithItemOffsetAndItemsBillboard(self->searchResults_->items, offset,
                                                                                  self->searchResults_->itemsBillboard);
      });
}

void VDSearchViewController::addCellsToCollectionViewWithNewItemsWithItemOffsetAndItemsBillboard(
    const std::vector<platform::Ref<VDSearchItem>>& newItems, int64_t offset,
    const std::vector<platform::Ref<VDSearchItem>>& billboard) {
  if (offset == 0) {
    items_.clear();
    collectionView_->reloadData();
    itemsBillboard_.clear();
    hasInteractive_ = false;
  }
  if (!billboard.empty()) {
    itemsBillboard_.insert(itemsBillboard_.end(), billboard.begin(), billboard.end());
    hasInteractive_ = true;
  }
  int start = static_cast<int>(items_.size());
  int end = start + static_cast<int>(newItems.size());
  collectionView_->performBatchUpdates([&] {
    std::vector<platform::IndexPath> paths;
    for (int row = start; row < end; ++row) paths.push_back({0, row});
    items_.insert(items_.end(), newItems.begin(), newItems.end());
    collectionView_->insertItems(paths);
  });
}

void VDSearchViewController::searchServiceDidFailWithError(const platform::Ref<VDSearchService>& service,
                                                           const VDNetworkingOperationError& error) {
  platform::assertOnMainLoop();
  if (service != searchService_) return;
  hideLoadingMessageAnimated();
  if (error.code == kCodeTimedOut) {
    loadErrorConnectionView();
  } else {
    loadServiceErrorView();
  }
}

void VDSearchViewController::searchServiceDidCancel() { isServiceCallCancelled_ = true; }

// --- Next pages
// -------------------------------------------------------------------------------------------------------

void VDSearchViewController::didScroll(platform::ScrollView& scrollView) {
  if (ignoreScrolling_) return;
  double remaining = scrollView.contentSize().height - scrollView.contentOffset().y;
  double visibleHeight = scrollView.bounds().size.height;
  if (!(isLoadingNextPage_ && remaining <= visibleHeight)) {
    breadCrumbAnimationHandler_->animateCollapsibleViewsWithScrollView(scrollView);
  }
  if (isLoadingNextPage_ || pagingEnded_ || items_.empty() || !searchResults_) return;
  if (remaining > kPagingDistanceInScreens * visibleHeight) return;
  if (static_cast<uint64_t>(items_.size()) >= static_cast<uint64_t>(searchResults_->itemTotalResults)) return;
  isLoadingNextPage_ = true;
  searchCriteria_->setOffset(static_cast<int64_t>(items_.size()));
  runServiceWithSaveHistory(false);
}

// --- Loading message
// ----------------------------------------------------------------------------------------------------

void VDSearchViewController::showLoadingMessage() {
  collectionView_->setAlpha(kListLoadingAlpha);
  activitySpinnerView_->showSpinner();
}

void VDSearchViewController::hideLoadingMessage() {
  collectionView_->setAlpha(1.0);
  collectionView_->setUserInteractionEnabled(true);
  activitySpinnerView_->hideSpinner();
}

void VDSearchViewController::showLoadingMessageAnimated() {
  platform::Weak<VDSearchViewController> weak = weakSelf<VDSearchViewController>();
  activitySpinnerView_->animate(kLoadingMessageDuration, [weak] {
    if (auto self = weak.lock()) self->showLoadingMessage();
  });
}

void VDSearchViewController::hideLoadingMessageAnimated() {
  platform::Weak<VDSearchViewController> weak = weakSelf<VDSearchViewController>();
  activitySpinnerView_->animate(kLoadingMessageDuration, [weak] {
    if (auto self = weak.lock()) self->hideLoadingMessage();
  });
}

// --- Leaving the list
// -----------------------------------------------------------------------------------------------------

void VDSearchViewController::didSelectItem(const platform::Ref<VDSearchItem>& item) {
  auto url = item && item->url ? platform::Url::parse(*item->url) : std::nullopt;
  if (!url) {
    platform::log::warning("VDSearch", "A result without a usable link was tapped");
    return;
  }
  collectionView_->setUserInteractionEnabled(false);
  pushViewControllerForURLWithAnimationType(*url, 0);
  // A link that opens no screen leaves the list where it was, and usable.
  auto navigation = navigationController();
  if (!navigation || navigation->topViewController().get() == this) collectionView_->setUserInteractionEnabled(true);
}

void VDSearchViewController::billboardTapOnItem(const platform::Ref<VDSearchItem>& item) {
  auto url = item && item->url ? platform::Url::parse(*item->url) : std::nullopt;
  if (url) pushViewControllerForURLWithAnimationType(*url, 0);
}

void VDSearchViewController::runSearchServiceWithProductLink(const std::string& link) {
  if (auto url = platform::Url::parse(link)) pushViewControllerForURLAnimated(*url, true);
}

void VDSearchViewController::didTapAtCatalogButtonHeader(const platform::Url& url) { pushViewControllerForURL(url); }

// --- Navigation bar
// ------------------------------------------------------------------------------------------------------

void VDSearchViewController::setupTitleNavBar() {
  auto query = searchCriteria_->searchQuery();
  setTitle(VDSearchUtils::isNullOrEmpty(query) ? VDSearchLocalizedString("SEARCH_RESULTS") : *query);
}

void VDSearchViewController::showFilterButton() {
  filterButtonShown_ = true;
  categoryBreadCrumbView_->showFilterButton();
}

void VDSearchViewController::hideFilterButton() {
  filterButtonShown_ = false;
  categoryBreadCrumbView_->hideFilterButton();
}

// --- View modes and cell geometry
// -------------------------------------------------------------------------------------------

void VDSearchViewController::loadSearchConfiguraction() {
  auto manager = VDSearchMetadataManager::sharedInstance();
  dictionaryWithAllSegmentMetadata_ = {manager->searchSegmentMetadataForListModeWithVersion(kMetadataVersion),
                                       manager->searchSegmentMetadataForMosaictModeWithVersion(kMetadataVersion),
                                       manager->searchSegmentMetadataForGalleryModeWithVersion(kMetadataVersion)};
  const auto& list = metadataOf(galleryModeSelected_);
  collectionView_->layout()->setMinimumLineSpacing(static_cast<double>(list.interitemSpacing));
  collectionView_->layout()->setMinimumInteritemSpacing(static_cast<double>(list.columnSpacing));
}

const VDSearchSegmentMetadata& VDSearchViewController::metadataOf(int64_t mode) const {
  static const VDSearchSegmentMetadata kNone;
  if (mode < 0 || static_cast<size_t>(mode) >= dictionaryWithAllSegmentMetadata_.size()) return kNone;
  return *dictionaryWithAllSegmentMetadata_[static_cast<size_t>(mode)];
}

void VDSearchViewController::calculateCellsWidth() {
  auto width = static_cast<int64_t>(platform::DeviceSettings::shared()->screenBoundsWidth());
  for (size_t mode = 0; mode < cellsWidth_.size(); ++mode) {
    cellsWidth_[mode] =
        vd_calculateExpectedCellSizeWithCollectionViewWidth(metadataOf(static_cast<int64_t>(mode)), width);
  }
}

void VDSearchViewController::calculateImageWidthForEveryGallery() {
  double scale = platform::DeviceSettings::shared()->screenScale;
  for (size_t mode = 0; mode < imageCellsWidth_.size(); ++mode) {
    const auto& metadata = metadataOf(static_cast<int64_t>(mode));
    auto base = static_cast<double>(metadata.imageWidthAuto ? cellsWidth_[mode] : metadata.imageWidth);
    imageCellsWidth_[mode] = static_cast<int64_t>(std::trunc(scale * base));
  }
}

platform::Size VDSearchViewController::calculateImageTargetSizeForItemWithGalleryViewMode(const VDSearchItem& item,
                                                                                        int64_t mode) const {
  constexpr double kMaxScreenShare = 0.6;
  constexpr double kMinWidthShare = 0.5;
  if (mode < 0 || static_cast<size_t>(mode) >= imageCellsWidth_.size()) return {};
  auto device = platform::DeviceSettings::shared();
  double scale = device->screenScale;
  auto width = static_cast<double>(imageCellsWidth_[static_cast<size_t>(mode)]);
  const auto& metadata = metadataOf(mode);
  double height = metadata.heightFixed
                      ? static_cast<double>(metadata.height.value_or(0)) * scale
                      : std::trunc(std::ceil(static_cast<double>(item.aspect * static_cast<float>(width))));
  double maxHeight = device->screenBoundsHeight() * scale * kMaxScreenShare;
  double minHeight = width * kMinWidthShare;
  if (height > maxHeight) {
    height = maxHeight;
  } else if (height < minHeight) {
    height = minHeight;
  }
  return {width, height};
}

void VDSearchViewController::precalculateCellsDataForEveryGalleryModeWithSearchInformation(
    const std::vector<platform::Ref<VDSearchItem>>& items) {
  for (const auto& item : items) {
    if (!item) continue;
    item->cellSizeByGallery.assign(VDSearchItem::kViewModeCount, {});
    item->targetImgSize.assign(VDSearchItem::kViewModeCount, {});
    for (size_t mode = 0; mode < VDSearchItem::kViewModeCount; ++mode) {
      item->targetImgSize[mode] = calculateImageTargetSizeForItemWithGalleryViewMode(*item, static_cast<int64_t>(mode));
      const auto& metadata = metadataOf(static_cast<int64_t>(mode));
      auto width = static_cast<double>(cellsWidth_[mode]);
      double height = metadata.heightFixed && metadata.height
                          ? static_cast<double>(*metadata.height)
                          : VDSearchCell::heightForItem(*item, static_cast<int64_t>(mode), width);
      item->cellSizeByGallery[mode] = {width, height};
    }
  }
}

// --- Collection
// ---------------------------------------------------------------------------------------------------------------

int VDSearchViewController::numberOfItemsInSection(platform::CollectionView&, int) {
  return static_cast<int>(items_.size());
}

platform::Ref<platform::CollectionViewCell> VDSearchViewController::cellForItemAt(
    platform::CollectionView& collection, const platform::IndexPath& indexPath) {
  auto cell =
      std::dynamic_pointer_cast<VDSearchCell>(collection.dequeueReusableCell(kVDSearchCellIdentifier, indexPath));
  if (!cell) return collection.dequeueReusableCell(kVDSearchCellIdentifier, indexPath);
  cell->setItem(items_.at(static_cast<size_t>(indexPath.row)), galleryModeSelected_);
  cell->setDelegate(self<VDSearchViewController>());
  return cell;
}

std::optional<platform::Size> VDSearchViewController::sizeForItemAt(platform::CollectionView&,
                                                                    const platform::IndexPath& indexPath) {
  if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= items_.size()) return std::nullopt;
  const auto& sizes = items_[static_cast<size_t>(indexPath.row)]->cellSizeByGallery;
  auto mode = static_cast<size_t>(galleryModeSelected_);
  return mode < sizes.size() ? std::optional<platform::Size>(sizes[mode]) : std::nullopt;
}

std::optional<platform::EdgeInsets> VDSearchViewController::insetForSectionAt(platform::CollectionView&, int) {
  const auto& metadata = metadataOf(galleryModeSelected_);
  return platform::EdgeInsets{static_cast<double>(metadata.top), static_cast<double>(metadata.left),
                              static_cast<double>(metadata.botton), static_cast<double>(metadata.right)};
}

void VDSearchViewController::didSelectItemAt(platform::CollectionView&, const platform::IndexPath& indexPath) {
  if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= items_.size()) return;
  const auto& item = items_[static_cast<size_t>(indexPath.row)];
  if (item->isPad.value_or(false) && item->destinationUrl) {
    auto click = std::make_shared<VDSearchAdvertoService>();
    click->setUrl(*item->destinationUrl);
    click->dispatch();
  }
  didSelectItem(item);
}

// --- Zero results, errors and retry
// ------------------------------------------------------------------------------------------

void VDSearchViewController::loadZRPPageView() {
  if (zrpView_) zrpView_->removeFromSuperview();
  zrpView_ = VDSearchZeroResultPageView::loadFromSearchBundle();
  collectionView_->setHidden(true);
  zrpView_->labelMainMessage()->setText(VDSearchLocalizedString("SEARCH_ZERO_RESULT_MESSAGE"));
  zrpView_->labelSecondaryMessage()->setText(VDSearchLocalizedString("SEARCH_ZERO_RESULT_SECONDARY_MESSAGE"));
  hideLoadingMessageAnimated();
  zrpView_->setFrame(view()->bounds());
  zrpView_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  view()->addSubview(zrpView_);
}

void VDSearchViewController::loadErrorConnectionView() {
  if (isLoadingNextPage_) {
    showSmallConnectionErrorView();
  } else {
    showConnectionErrorView();
  }
}

void VDSearchViewController::loadServiceErrorView() {
  if (isLoadingNextPage_) {
    showSmallServiceErrorView();
  } else {
    showServiceErrorView();
  }
}

template <class ErrorView>
void VDSearchViewController::presentErrorView(const platform::Ref<ErrorView>& errorView,
                                              const platform::Ref<ErrorView>& replaced) {
  // The view it replaces leaves the screen, so that no retry of an older view is left behind.
  if (replaced) vd_dismissGenericErrorAnimated(replaced, false);
  platform::Weak<VDSearchViewController> weak = weakSelf<VDSearchViewController>();
  errorView->setActionButtonBlock([weak] {
    if (auto self = weak.lock()) self->retryAfterConnectionError();
  });
  vd_presentGenericErrorAnimated(errorView, true);
}

void VDSearchViewController::showConnectionErrorView() {
  auto replaced = std::exchange(connectionErrorView_, VDFullScreenGenericErrorView::fullScreenGenericErrorView());
  connectionErrorView_->setError(platform::Error(kErrorDomain, kCodeTimedOut));
  hideLoadingMessageAnimated();
  presentErrorView(connectionErrorView_, replaced);
}

void VDSearchViewController::showServiceErrorView() {
  auto replaced = std::exchange(serviceErrorView_, VDFullScreenGenericErrorView::fullScreenGenericErrorView());
  serviceErrorView_->setError(platform::Error(kErrorDomain, kCodeServiceError));
  hideLoadingMessageAnimated();
  presentErrorView(serviceErrorView_, replaced);
}

void VDSearchViewController::showSmallConnectionErrorView() {
  auto replaced = std::exchange(smallConnectionErrorView_, VDGenericBannerErrorView::smallGenericErrorView());
  smallConnectionErrorView_->setErrorMessage(VDSearchLocalizedString("CONNECTION_ERROR_TITLE"));
  presentErrorView(smallConnectionErrorView_, replaced);
}

void VDSearchViewController::showSmallServiceErrorView() {
  auto replaced = std::exchange(smallServiceErrorView_, VDGenericBannerErrorView::smallGenericErrorView());
  presentErrorView(smallServiceErrorView_, replaced);
}

void VDSearchViewController::retryAfterConnectionError() { hideErrorView(); }

void VDSearchViewController::hideErrorView() {
  if (connectionErrorView_ || smallConnectionErrorView_) {
    hideConnectionErrorView();
    hideSmallConnectionErrorView();
  }
  if (serviceErrorView_ || smallServiceErrorView_) {
    hideServiceErrorView();
    hideSmallServiceErrorView();
  }
}

template <class ErrorView>
void VDSearchViewController::hideErrorViewAndRetry(platform::Ref<ErrorView>& errorView, bool banner) {
  if (!errorView) return;
  bool refined = wasRefined_;
  if (banner) {
    isLoadingNextPage_ = true;
    hideLoadingMessageAnimated();
  }
  vd_dismissGenericErrorAnimated(errorView, true);
  errorView = nullptr;
  runServiceWithSaveHistory(!refined);
}

void VDSearchViewController::dismissErrorViews() {
  auto dismiss = [this](auto& errorView) {
    if (!errorView) return;
    vd_dismissGenericErrorAnimated(errorView, true);
    errorView = nullptr;
  };
  dismiss(connectionErrorView_);
  dismiss(smallConnectionErrorView_);
  dismiss(serviceErrorView_);
  dismiss(smallServiceErrorView_);
}

void VDSearchViewController::hideConnectionErrorView() { hideErrorViewAndRetry(connectionErrorView_, false); }
void VDSearchViewController::hideSmallConnectionErrorView() { hideErrorViewAndRetry(smallConnectionErrorView_, true); }
void VDSearchViewController::hideServiceErrorView() { hideErrorViewAndRetry(serviceErrorView_, false); }
void VDSearchViewController::hideSmallServiceErrorView() { hideErrorViewAndRetry(smallServiceErrorView_, true); }

// --- Tracking
// ----------------------------------------------------------------------------------------------------------------

namespace {

constexpr uint64_t kTrackModeDeferred = 1;
constexpr uint64_t kTrackModeReload = 2;
constexpr long long kDimensionBusiness = 7;
constexpr long long kDimensionOfficialStore = 9;
constexpr long long kDimensionRefined = 50;
const long long kCategoryDimensions[] = {3, 4, 5, 11};
const std::string kPageTrackPath = "/search";

std::string landingScreenName(const std::string& filterName) {
  std::string name;
  for (char c : filterName) name += c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return "/SEARCH/LANDING/" + name + "/";
}

}  // namespace

uint64_t VDSearchViewController::getKeltodataTrackMode() {
  return searchResults_ ? kTrackModeReload : kTrackModeDeferred;
}

void VDSearchViewController::completeTrackBuilder(const platform::Ref<VDKeltodataTrackBuilder>& builder) {
  if (builder) builder->withPath(kPageTrackPath);
}

std::string VDSearchViewController::getScreenName() {
  std::string name = kVDSearchAnalyticsDefaultScreenName;
  auto render = searchResults_ ? searchResults_->renderOptions : nullptr;
  if (render && render->filter && render->header && render->header->isDealHeader()) {
    name = landingScreenName(render->filter->name.value_or(""));
  }
  if (searchResults_ && searchResults_->itemTotalResults == 0) name = kVDSearchAnalyticsZRPScreenName;
  return name;
}

std::optional<VDAnalyticsCustomDimensions> VDSearchViewController::getCustomDimensions() {
  VDAnalyticsCustomDimensions dimensions;
  if (!searchResults_) return dimensions;
  if (!searchResults_->items.empty() && searchResults_->items.front()) {
    if (auto business = VDSearchAnalyticsCustomDimensionsBuilder::businessFromItem(*searchResults_->items.front())) {
      dimensions[kDimensionBusiness] = *business;
    }
  }
  if (const auto& crumb = searchResults_->categoryBreadCrumb) {
    auto texts = VDSearchAnalyticsCustomDimensionsBuilder::categoriesJsonFromCategoryFilter(crumb->appliedCategories);
    for (size_t level = 0; level < texts.size() && level < std::size(kCategoryDimensions); ++level) {
      dimensions[kCategoryDimensions[level]] = texts[level];
    }
  }
  dimensions[kDimensionRefined] = wasRefined_ ? "YES" : "NO";
  std::vector<platform::Ref<VDSearchFilter>> stores;
  for (const auto& filter : searchResults_->filters) {
    if (filter && filter->identifier == "official_store") stores.push_back(filter);
  }
  if (stores.size() == 1 && stores.front()->values.size() == 1 && stores.front()->values.front()->name) {
    dimensions[kDimensionOfficialStore] = *stores.front()->values.front()->name;
  }
  return dimensions;
}

void VDSearchViewController::addTrackPageViewOnGA() {
  auto name = getScreenName();
  setScreenName(name);
  auto site = VDCoreUserDefaults::coreUserDefaults()->siteId().value_or("");
  auto config = VDSiteConfigManager::sharedInstance()->siteConfigForSiteId(site);
  auto sent = VDAnalyticsFacade::sharedInstance()->trackScreenWithPath(
      name, site, VDRestClientManager::sharedInstance()->authenticatedUserId(),
      config ? config->sampleRate() : std::nullopt, getCustomDimensions());
  if (!sent.ok()) platform::log::debug("VDSearch", "screen hit not sent: " + sent.error().localizedDescription());
}

void VDSearchViewController::addTrackPageInKeltodata() {
  auto builder = keltodataPageTrackBuilder();
  if (!builder || !searchResults_) return;
  builder->withDataForKey(boost::json::value(searchResults_->searchQuery.value_or("")), "query");
  builder->withNumberForKey(boost::json::value(searchResults_->limit), "limit");
  builder->withNumberForKey(boost::json::value(searchResults_->itemOffset), "offset");
  builder->withNumberForKey(boost::json::value(searchResults_->itemTotalResults), "total");
  builder->send();
}

// --- View modes
// ------------------------------------------------------------------------------------------------------------------

void VDSearchViewController::loadGalleryUserDefault() {
  auto lastSeen = userDefaultService_->lastSeenViewMode();
  if (lastSeen && *lastSeen >= VDSearchGalleryViewTypeList && *lastSeen <= VDSearchGalleryViewTypeGallery) {
    changeGalleryModeToMode(*lastSeen);
    return;
  }
  setGalleryModeToDefaultMode();
}

void VDSearchViewController::setGalleryModeToDefaultMode() { galleryModeSelected_ = VDSearchGalleryViewTypeList; }

std::optional<std::string> VDSearchViewController::categoryL2() const {
  if (!searchResults_ || !searchResults_->categoryBreadCrumb) return std::nullopt;
  const auto& applied = searchResults_->categoryBreadCrumb->appliedCategories;
  if (applied.size() >= 2) return applied[1] ? applied[1]->valueId() : std::nullopt;
  if (applied.size() == 1) return applied[0] ? applied[0]->valueId() : std::nullopt;
  return std::nullopt;
}

void VDSearchViewController::calculateForcedGalleryMode() {
  auto category = categoryL2();
  auto stored = category ? userDefaultService_->preferedViewMode(*category) : std::nullopt;
  const int64_t* storedMode = stored && !stored->empty() ? stored->front().get<int64_t>() : nullptr;
  if (storedMode) {
    if (*storedMode != galleryModeSelected_) {
      auto viewMode = std::make_shared<VDSearchRenderViewMode>();
      viewMode->force = true;
      viewMode->galleryType = VDSearchGalleryType::initWithGalleryViewType(*storedMode);
      setGalleryMode(viewMode);
    }
    return;
  }
  auto render = searchResults_ ? searchResults_->renderOptions : nullptr;
  auto viewMode = render ? render->viewMode : nullptr;
  if (!viewMode || !viewMode->galleryType) return;
  bool differs = viewMode->galleryType->galleryViewType != galleryModeSelected_;
  if (differs && (viewMode->force || !userDefaultService_->lastSeenViewMode())) setGalleryMode(viewMode);
}

void VDSearchViewController::setGalleryMode(const platform::Ref<VDSearchRenderViewMode>& viewMode) {
  const auto& type = viewMode ? viewMode->galleryType : nullptr;
  if (!type) return;
  if (type->isListViewMode()) {
    changeGalleryModeToMode(VDSearchGalleryViewTypeList);
  } else if (type->isMosaicViewMode()) {
    changeGalleryModeToMode(VDSearchGalleryViewTypeMosaic);
  } else if (type->isGalleryViewMode()) {
    changeGalleryModeToMode(VDSearchGalleryViewTypeGallery);
  }
}

void VDSearchViewController::changeGalleryModeToMode(int64_t mode) {
  if (mode < VDSearchGalleryViewTypeList || mode > VDSearchGalleryViewTypeGallery) return;
  galleryModeSelected_ = mode;
  auto keep = indexPathFromCellCurrent();
  ignoreScrolling_ = true;
  const auto& metadata = metadataOf(mode);
  auto layout = collectionView_->layout();
  layout->setMinimumLineSpacing(static_cast<double>(metadata.interitemSpacing));
  layout->setMinimumInteritemSpacing(static_cast<double>(metadata.columnSpacing));
  collectionView_->reloadData();
  if (keep && collectionView_->isValid(*keep)) collectionView_->scrollToItem(*keep, false);
  ignoreScrolling_ = false;
  if (auto category = categoryL2()) userDefaultService_->addPreferedViewModeToCategory(mode, *category);
  userDefaultService_->addLastSeenView(mode);
  userDefaultService_->synchronyze();
}

std::optional<platform::IndexPath> VDSearchViewController::indexPathFromCellCurrent() const {
  auto offset = collectionView_->contentOffset();
  if (offset.y < 0) return std::nullopt;
  platform::Rect visible{offset, collectionView_->bounds().size};
  std::optional<platform::IndexPath> best;
  double bestTop = 0;
  for (const auto& cell : collectionView_->visibleCells()) {
    const auto& frame = cell->frame();
    bool inside = frame.y() >= visible.y() && frame.maxY() <= visible.maxY();
    if (!inside || (best && frame.y() >= bestTop)) continue;
    best = collectionView_->indexPathForCell(*cell);
    bestTop = frame.y();
  }
  if (best) return best;
  double bestShare = -1;
  for (const auto& cell : collectionView_->visibleCells()) {
    const auto& frame = cell->frame();
    double shown = frame.y() > visible.y() ? visible.maxY() - frame.y() : frame.maxY() - visible.y();
    double share = visible.size.height > 0 ? shown / visible.size.height : 0;
    if (share <= bestShare) continue;
    bestShare = share;
    best = collectionView_->indexPathForCell(*cell);
  }
  return best;
}
