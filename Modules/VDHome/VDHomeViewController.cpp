#include "VDHome/VDHomeViewController.h"

#include <algorithm>
#include <cstdlib>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Time/Calendar.h"
#include "KeltoSDK/LibraryComponents/Share/VDURLShareWrapper.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "KeltoSDK/LibraryComponents/VDErrorHandling/VDErrorHandler.h"
#include "UI/Application/Application.h"
#include "VDAppRater/VDAppRatingManager.h"
#include "VDBookmarks/Bookmarks/VDBookmarksItemId.h"
#include "VDBookmarks/Bookmarks/VDBookmarksManager.h"
#include "VDCart/Manager/VDCartManager.h"
#include "VDHome/Models/Sections/VDHomeCarouselModels.h"
#include "VDHome/Models/Sections/VDHomeItemMosaicModel.h"
#include "VDHome/Tracking/VDHomeKeltodataTrackManager.h"
#include "VDHome/Utils/VDHomeUtils.h"
#include "VDHome/Views/Cells/VDHomeItemMosaicView.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDSearch/Suggestions/VDSearchSuggestionsSearchBarHandler.h"

VD_REGISTER_CLASS(VDHomeViewController, VDViewController);

namespace {

const platform::Color kFeedBackground = platform::Color::rgba(0.933, 0.933, 0.933, 1);
const std::vector<std::string> kNextPageSections = {"feed", "card_carrousel"};
const std::vector<std::string> kBannerSections = {"exhibitors"};

std::optional<std::string> storedSiteId() { return VDCoreUserDefaults::coreUserDefaults()->siteId(); }
bool userAuthenticated() { return VDRestClientManager::sharedInstance()->isUserAuthenticated(); }

// The day of a date on the device's calendar (the zone of TZ, else UTC).
bool isToday(platform::Date date) {
  const char* zone = std::getenv("TZ");
  auto calendar = platform::Calendar::inTimeZone(zone && *zone ? zone : "UTC").value_or(platform::Calendar::utc());
  return calendar.startOfDay(date) == calendar.startOfDay(platform::Clock::now());
}

platform::Ref<VDHomeModel> modelOf(const std::any& result) {
  if (const auto* model = std::any_cast<platform::Ref<VDHomeModel>>(&result)) return *model;
  return std::make_shared<VDHomeModel>();
}

}  // namespace

VDHomeViewController::VDHomeViewController() { setTitle(""); }

VDHomeViewController::~VDHomeViewController() {
  platform::NotificationCenter::defaultCenter()->removeObserver(observerToken_.get());
  if (homeSectionService_) homeSectionService_->invalidate();
  if (cartCallbackKey_)
    VDCartManager::sharedVDCartManagerInstance()->removeCallbackBlockForCarEnableDidChanged(*cartCallbackKey_);
}

void VDHomeViewController::completeTrackBuilder(const platform::Ref<VDKeltodataTrackBuilder>& builder) {
  if (builder) builder->withPath("/home");
}

// ---- Life cycle ----

void VDHomeViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  lastSiteId_ = storedSiteId();
  isUserAuthenticated_ = userAuthenticated();
  setupLayout();
  setupView();
  if (lastSiteId_) {
    loadAllSectionsFromService();
  } else {
    // Presented once the screen is in its window (a screen outside one cannot present).
    tutorialPending_ = true;
  }
  setupSearchBar();
  setupCartBarButton();
  setupBookmarksObservers();
  setupBookmarksLongPressRecognizer();
  setupRefreshControl();
}

void VDHomeViewController::viewWillAppear(bool animated) {
  VDViewController::viewWillAppear(animated);
  if (refreshControl_) refreshControl_->endRefreshing();
  updateHomeIfNeeded();
}

void VDHomeViewController::viewDidAppear(bool animated) {
  VDViewController::viewDidAppear(animated);
  if (tutorialPending_) {
    tutorialPending_ = false;
    showTutorial();
  }
  VDAppRatingManager::showPromptInViewController(self<VDHomeViewController>());
  refreshNavigationBarButton();
}

void VDHomeViewController::setupLayout() {
  layout_ = std::make_shared<platform::WaterfallLayout>();
  layout_->setHeaderHeight(0);
  layout_->setFooterHeight(0);
  layout_->setMinimumColumnSpacing(kVDHomeMinimumColumnSpacing);
  layout_->setMinimumInteritemSpacing(kVDHomeMinimumInteritemSpacing);
  layout_->setItemRenderDirection(platform::WaterfallItemRenderDirection::ShortestFirst);
  collectionView_ = std::make_shared<platform::CollectionView>(view()->bounds(), layout_);
  collectionView_->setAccessibilityIdentifier("home.feed");
  collectionView_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  collectionView_->registerSupplementaryViewClass(
      platform::kCollectionElementKindSectionFooter, VDHomeSpinnerCollectionReusableView::staticClassName(),
      [] { return std::make_shared<VDHomeSpinnerCollectionReusableView>(); });
  collectionView_->registerSupplementaryViewClass(platform::kCollectionElementKindSectionFooter,
                                                  kVDHomeBlankFooterIdentifier,
                                                  [] { return std::make_shared<platform::CollectionReusableView>(); });
  collectionView_->setDataSource(
      std::static_pointer_cast<platform::CollectionViewDataSource>(self<VDHomeViewController>()));
  collectionView_->setDelegate(std::static_pointer_cast<platform::CollectionViewDelegate>(
      std::static_pointer_cast<platform::WaterfallLayoutDelegate>(self<VDHomeViewController>())));
  view()->addSubview(collectionView_);
}

void VDHomeViewController::setupView() {
  collectionView_->setBackgroundColor(kFeedBackground);
  collectionView_->setShowsVerticalScrollIndicator(false);
  auto center = platform::NotificationCenter::defaultCenter();
  auto weak = weakSelf<VDHomeViewController>();
  center->addObserver(observerToken_, platform::kApplicationDidBecomeActiveNotification,
                      [weak](const platform::Notification&) {
                        if (auto screen = weak.lock()) {
                          screen->updateHomeIfNeeded();
                          screen->homeEnteredBackgroundDate_.reset();
                        }
                      });
  center->addObserver(observerToken_, platform::kApplicationDidEnterBackgroundNotification,
                      [weak](const platform::Notification&) {
                        if (auto screen = weak.lock()) screen->homeEnteredBackgroundDate_ = platform::Clock::now();
                      });
}

void VDHomeViewController::setupRefreshControl() {
  refreshControl_ = std::make_shared<platform::RefreshControl>();
  auto weak = weakSelf<VDHomeViewController>();
  refreshControl_->addAction(platform::ControlEvent::ValueChanged, [weak](platform::Control&) {
    if (auto screen = weak.lock()) screen->loadAllSectionsFromService();
  });
  collectionView_->setBounces(true);
  collectionView_->setRefreshControl(refreshControl_);
}

void VDHomeViewController::setupSearchBar() {
  auto handler = std::make_shared<VDSearchSuggestionsSearchBarHandler>(self<VDHomeViewController>());
  searchBarHandler_ = handler;
  navigationItem()->setTitleView(vd_searchBarWithSearchSuggestionsSearchBarHandler(handler));
}

void VDHomeViewController::setupCartBarButton() {
  auto cart = VDCartManager::sharedVDCartManagerInstance();
  auto weak = weakSelf<VDHomeViewController>();
  cartBarButtonItem_ = cart->cartButtonItemTouchBlock([weak](const platform::Ref<platform::ViewController>& screen) {
    auto home = weak.lock();
    if (home && screen && home->navigationController()) home->navigationController()->pushViewController(screen, true);
  });
  cartCallbackKey_ = cart->addCallbackBlockForCarEnableDidChanged([weak](bool) {
    if (auto home = weak.lock()) home->refreshNavigationBarButton();
  });
  refreshNavigationBarButton();
}

void VDHomeViewController::refreshNavigationBarButton() {
  bool enabled = VDCartManager::sharedVDCartManagerInstance()->isCartEnable();
  navigationItem()->setRightBarButtonItem(enabled ? cartBarButtonItem_ : nullptr);
}

void VDHomeViewController::setupBookmarksObservers() {
  struct Rollback {
    const std::string* name;
    bool selected;
  };
  const Rollback rollbacks[] = {{&VDBookmarksManager::kFavoriteFailToRemoveNotification, true},
                                {&VDBookmarksManager::kFavoriteCancelRemoveNotification, true},
                                {&VDBookmarksManager::kFavoriteFailToAddNotification, false},
                                {&VDBookmarksManager::kFavoriteCancelAddNotification, false}};
  auto weak = weakSelf<VDHomeViewController>();
  for (const auto& rollback : rollbacks) {
    bool selected = rollback.selected;
    platform::NotificationCenter::defaultCenter()->addObserver(
        observerToken_, *rollback.name, [weak, selected](const platform::Notification& notification) {
          auto screen = weak.lock();
          auto itemId = VDBookmarksItemId::itemIdOf(notification);
          if (screen && itemId) screen->changeFavoriteStatusOfItemIdToSelected(*itemId, selected);
        });
  }
}

void VDHomeViewController::setupBookmarksLongPressRecognizer() {
  auto me = self<VDHomeViewController>();
  contextualMenu_ = std::make_shared<VDContextualMenu>(std::static_pointer_cast<VDContextualMenuDataSource>(me),
                                                       std::static_pointer_cast<VDContextualMenuDelegate>(me));
  collectionView_->addGestureRecognizer(contextualMenu_->gestureRecognizerWithDelegate(
      std::static_pointer_cast<platform::GestureRecognizerDelegate>(me)));
}

// ---- Long-press menu ----

platform::Ref<VDHomeItemMosaicView> VDHomeViewController::itemCellAtPoint(platform::Point point) const {
  for (const auto& cell : collectionView_->visibleCells()) {
    auto item = std::dynamic_pointer_cast<VDHomeItemMosaicView>(cell);
    if (item && item->frame().contains(point)) return item;
  }
  return nullptr;
}

bool VDHomeViewController::gestureRecognizerShouldBegin(platform::GestureRecognizer& recognizer) {
  if (!dynamic_cast<platform::LongPressGestureRecognizer*>(&recognizer)) return true;
  return !collectionView_->isDragging() && !collectionView_->isDecelerating();
}

bool VDHomeViewController::contextualMenuShouldShowMenuAtPoint(VDContextualMenu&, platform::Point point) {
  collectionView_->setScrollEnabled(false);
  return itemCellAtPoint(point) != nullptr;
}

std::vector<platform::Ref<VDContextualMenuItem>> VDHomeViewController::contextualMenuItemsAtPoint(
    VDContextualMenu&, platform::Point point) {
  auto cell = itemCellAtPoint(point);
  if (!cell) return {};
  VDHomeKeltodataTrackManager::trackEventWithPathAndItemId("/home/contextual_menu", cell->itemId());
  std::vector<platform::Ref<VDContextualMenuItem>> items;
  bool favourite = cell->bookmark();
  items.push_back(VDContextualMenuItem::initWithTextImageSelected(
      VDHomeUtils::localizedString(favourite ? "home.longpress_action_fav_OFF" : "home.longpress_action_fav_ON"),
      favourite ? "vdhome_ic_fav_on" : "vdhome_ic_fav_off", favourite));
  if (cell->urlShare()) {
    items.push_back(VDContextualMenuItem::initWithTextImageSelected(
        VDHomeUtils::localizedString("home.longpress_action_fav_SHARE"), "vdhome_ic_share", false));
  }
  return items;
}

void VDHomeViewController::contextualMenuDidSelectItemAtIndexAtPoint(VDContextualMenu&, int index,
                                                                     platform::Point point) {
  auto cell = itemCellAtPoint(point);
  if (!cell) return;
  if (index == 0) {
    cell->changeBookmark();
  } else if (index == 1 && cell->urlShare()) {
    VDHomeKeltodataTrackManager::trackEventWithPathAndItemId("/home/contextual_menu/share", cell->itemId());
    presentViewController(
        shareWithTitleAndUrlShareAndPicture(cell->title().value_or(""), *cell->urlShare(), cell->imageView()->image()),
        true);
  }
}

void VDHomeViewController::contextualMenuDidClose(VDContextualMenu&) { collectionView_->setScrollEnabled(true); }

platform::Ref<platform::ActivityViewController> VDHomeViewController::shareWithTitleAndUrlShareAndPicture(
    const std::string& title, const std::string& url, const std::optional<platform::Image>& picture) {
  auto source = VDURLShareWrapper::activityItemSourceUrlWithItemUrlMainPictureAndItemTitle(url, picture, title);
  auto share = std::make_shared<platform::ActivityViewController>(source->shareSheetItems());
  share->setExcludedActivityTypes(kVDHomeShareExcludedActivities);
  return share;
}

// ---- Reload rules ----

double VDHomeViewController::minutesSinceLastTimeAppEnteredBackground() const {
  if (!homeEnteredBackgroundDate_) return 0;
  return std::chrono::duration<double>(platform::Clock::now() - *homeEnteredBackgroundDate_).count() / 60.0;
}

void VDHomeViewController::updateHomeIfNeeded() {
  auto siteId = storedSiteId();
  if (!siteId || !isViewLoaded()) return;
  bool due = siteId != lastSiteId_ || minutesSinceLastTimeAppEnteredBackground() >= kVDHomeReloadMinutesInBackground ||
             isUserAuthenticated_ != userAuthenticated();
  if (due) {
    lastSiteId_ = siteId;
    setupSearchBar();
    isUserAuthenticated_ = userAuthenticated();
    loadAllSectionsFromService();
    return;
  }
  if (bannerLastUpdateDate_ && !isToday(*bannerLastUpdateDate_)) startBannerRefresh();
}

void VDHomeViewController::showTutorial() {
  auto tutorial =
      std::dynamic_pointer_cast<platform::ViewController>(platform::Class::create(kVDHomeTutorialClassName));
  if (!tutorial) return;
  presentViewController(tutorial, false);
}

platform::Ref<VDHomeSectionService> VDHomeViewController::makeService(
    const std::optional<std::vector<std::string>>& sections, const std::optional<std::string>& nextPage) {
  return VDHomeSectionService::initWithSiteIdWithSectionsWithNextPage(lastSiteId_, sections, nextPage);
}

// ---- Full load ----

void VDHomeViewController::loadAllSectionsFromService() {
  if (updatingViews_ && homeSectionService_) homeSectionService_->invalidate();
  removeErrorView();
  if (!isRefreshing()) {
    loadPlaceholder();
    collectionView_->setHidden(true);
  } else {
    VDHomeKeltodataTrackManager::trackEventWithPath("/home/pulltorefresh");
  }
  nextPage_.reset();
  auto service = makeService(std::nullopt, std::nullopt);
  homeSectionService_ = service;
  if (!service) {
    // The site is not one the feed knows: nothing is sent.
    updatingViews_ = false;
    return;
  }
  updatingViews_ = true;
  auto weak = weakSelf<VDHomeViewController>();
  service->setSuccessBlock([weak](const auto&, const std::any& result) {
    if (auto screen = weak.lock()) screen->fullLoadSucceeded(modelOf(result));
  });
  service->setFailureBlock([weak](const auto&, const platform::Error& error) {
    if (auto screen = weak.lock()) screen->fullLoadFailed(error);
  });
  service->dispatch();
}

void VDHomeViewController::fullLoadSucceeded(const platform::Ref<VDHomeModel>& model) {
  sections_.clear();
  // The collection learns at once that the old sections are gone: scrolling up would otherwise ask for
  // cells of sections that no longer exist.
  collectionView_->reloadData();
  collectionView_->setContentOffset(platform::Point{0, 0}, true);
  if (model->sections) precalculateItemsHeightForSectionsWithLastHomeSection(*model->sections, nullptr);
  if (isRefreshing()) {
    refreshControl_->endRefreshing();
  } else {
    removePlaceholder();
    collectionView_->setHidden(false);
  }
  processModel(*model);
  // A complete first page starts paging afresh.
  showRetry_ = false;
  collectionView_->reloadData();
  bannerLastUpdateDate_ = platform::Clock::now();
  updatingViews_ = false;
}

void VDHomeViewController::fullLoadFailed(const platform::Error& error) {
  if (isRefreshing()) {
    VDHomeKeltodataTrackManager::trackEventWithPath("/home/pulltorefresh/failure");
    refreshControl_->endRefreshing();
  } else {
    VDHomeKeltodataTrackManager::trackEventWithPath("/home/failure");
    removePlaceholder();
    loadErrorViewWithServiceError(error);
  }
  updatingViews_ = false;
}

void VDHomeViewController::processModel(const VDHomeModel& model) {
  if (!model.sections) return;
  const bool wasEmpty = sections_.empty();
  for (const auto& section : *model.sections) {
    auto manager = managerForSectionType(section->type);
    if (!manager) continue;
    manager->precacheImagesForSection(*section);
    if (wasEmpty) {
      sections_.push_back(section);
      if (section->type == kVDHomeSectionTypeItemMosaic)
        if (auto mosaic = section->modelAs<VDHomeItemMosaicModel>()) nextPage_ = mosaic->nextPage;
      continue;
    }
    // A refresh replaces the first shown section of the same type.
    if (std::find(sections_.begin(), sections_.end(), section) != sections_.end()) continue;
    for (auto& shown : sections_) {
      if (shown->type == section->type) {
        shown = section;
        break;
      }
    }
  }
}

void VDHomeViewController::startBannerRefresh() {
  auto service = makeService(kBannerSections, std::nullopt);
  if (!service) return;
  updatingViews_ = true;
  homeSectionService_ = service;
  auto weak = weakSelf<VDHomeViewController>();
  service->setSuccessBlock([weak](const auto&, const std::any& result) {
    auto screen = weak.lock();
    if (!screen) return;
    screen->processModel(*modelOf(result));
    if (screen->collectionView_->numberOfSections() > 0) screen->collectionView_->reloadData();
    screen->bannerLastUpdateDate_ = platform::Clock::now();
    screen->updatingViews_ = false;
  });
  service->setFailureBlock([weak](const auto&, const platform::Error&) {
    if (auto screen = weak.lock()) screen->updatingViews_ = false;
  });
  service->dispatch();
}

// ---- Next page ----

void VDHomeViewController::loadNextPageFromService() {
  auto service = makeService(kNextPageSections, nextPage_);
  if (!service) return;
  updatingViews_ = true;
  showRetry_ = false;
  if (spinnerReusableView_) spinnerReusableView_->showSpinner();
  homeSectionService_ = service;
  auto weak = weakSelf<VDHomeViewController>();
  service->setSuccessBlock([weak](const auto&, const std::any& result) {
    if (auto screen = weak.lock()) screen->nextPageSucceeded(modelOf(result));
  });
  service->setFailureBlock([weak](const auto&, const platform::Error&) {
    if (auto screen = weak.lock()) screen->nextPageFailed();
  });
  service->dispatch();
}

void VDHomeViewController::nextPageSucceeded(const platform::Ref<VDHomeModel>& model) {
  if (spinnerReusableView_) spinnerReusableView_->activityIndicator()->stopAnimating();
  if (model->sections)
    precalculateItemsHeightForSectionsWithLastHomeSection(*model->sections,
                                                          sections_.empty() ? nullptr : sections_.back());
  addSectionsAndItemsWithModel(*model);
  updatingViews_ = false;
}

void VDHomeViewController::nextPageFailed() {
  showRetry_ = true;
  auto weak = weakSelf<VDHomeViewController>();
  if (spinnerReusableView_) {
    spinnerReusableView_->showRetryWithTarget([weak] {
      if (auto screen = weak.lock()) screen->loadNextPageFromService();
    });
  }
  VDHomeKeltodataTrackManager::trackEventWithPath("/home/scroll/failure");
  updatingViews_ = false;
}

void VDHomeViewController::addSectionsAndItemsWithModel(const VDHomeModel& model) {
  // A page without its own token ends the feed.
  nextPage_.reset();
  if (!model.sections) return;
  auto last = sections_.empty() ? nullptr : sections_.back();
  auto lastMosaic =
      last && last->type == kVDHomeSectionTypeItemMosaic ? last->modelAs<VDHomeItemMosaicModel>() : nullptr;
  std::vector<int> newSections;
  std::vector<platform::IndexPath> newRows;
  for (const auto& section : *model.sections) {
    auto mosaic = section->type == kVDHomeSectionTypeItemMosaic ? section->modelAs<VDHomeItemMosaicModel>() : nullptr;
    if (mosaic) nextPage_ = mosaic->nextPage;
    if (lastMosaic && mosaic) {
      int previousCount = static_cast<int>(lastMosaic->items.size());
      lastMosaic->items.insert(lastMosaic->items.end(), mosaic->items.begin(), mosaic->items.end());
      int index = static_cast<int>(std::find(sections_.begin(), sections_.end(), last) - sections_.begin());
      for (int row = previousCount; row < static_cast<int>(lastMosaic->items.size()); ++row)
        newRows.push_back(platform::IndexPath{index, row});
      continue;
    }
    sections_.push_back(section);
    newSections.push_back(static_cast<int>(sections_.size()) - 1);
  }
  collectionView_->performBatchUpdates([&] {
    if (!newRows.empty()) collectionView_->insertItems(newRows);
    if (!newSections.empty()) collectionView_->insertSections(newSections);
  });
}

// ---- Loading and error states ----

void VDHomeViewController::loadPlaceholder() {
  if (placeholderView_ && placeholderView_->superview()) return;
  placeholderView_ = VDHomePlaceholderView::instance();
  placeholderView_->setFrame(view()->bounds());
  placeholderView_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  view()->addSubview(placeholderView_);
}

void VDHomeViewController::removePlaceholder() {
  if (!placeholderView_ || !placeholderView_->superview()) return;
  auto placeholder = placeholderView_;
  placeholder->animate(
      0.3, [placeholder] { placeholder->setAlpha(0); }, [placeholder](bool) { placeholder->removeFromSuperview(); });
}

void VDHomeViewController::loadErrorViewWithServiceError(const platform::Error& error) {
  auto weak = weakSelf<VDHomeViewController>();
  errorView_ = VDErrorHandler::showFullScreenMessageWithErrorActionBlock(error, [weak] {
    if (auto screen = weak.lock()) screen->loadAllSectionsFromService();
  });
  if (!errorView_) return;
  errorView_->setFrame(view()->bounds());
  errorView_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  view()->addSubview(errorView_);
}

void VDHomeViewController::removeErrorView() {
  if (errorView_) errorView_->removeFromSuperview();
}

// ---- Sections ----

platform::Ref<VDHomeBaseSectionManager> VDHomeViewController::managerForSectionType(
    const std::optional<std::string>& type) {
  if (!type) return nullptr;
  if (auto found = managers_.find(*type); found != managers_.end()) return found->second;
  auto manager = VDHomeBaseSectionManager::factoryWithSectionTypeAndCollectionView(type, collectionView_);
  if (manager) managers_[*type] = manager;
  return manager;
}

platform::Ref<VDHomeBaseSectionManager> VDHomeViewController::managerForSection(int section) {
  if (section < 0 || static_cast<size_t>(section) >= sections_.size()) return nullptr;
  return managerForSectionType(sections_[static_cast<size_t>(section)]->type);
}

void VDHomeViewController::precalculateItemsHeightForSectionsWithLastHomeSection(
    const std::vector<platform::Ref<VDHomeSectionModel>>& sections,
    const platform::Ref<VDHomeSectionModel>& previousLastHomeSection) {
  for (size_t i = 0; i < sections.size(); ++i) {
    if (auto manager = managerForSectionType(sections[i]->type))
      manager->precalculateCellsHeightForSection(static_cast<int>(i), sections, *collectionView_,
                                                 previousLastHomeSection);
  }
}

// ---- Collection ----

int VDHomeViewController::numberOfSections(platform::CollectionView&) { return static_cast<int>(sections_.size()); }

int VDHomeViewController::numberOfItemsInSection(platform::CollectionView&, int section) {
  auto manager = managerForSection(section);
  return manager ? manager->numberOfItemsInSection(*sections_[static_cast<size_t>(section)]) : 0;
}

platform::Ref<platform::CollectionViewCell> VDHomeViewController::cellForItemAt(platform::CollectionView& collection,
                                                                                const platform::IndexPath& indexPath) {
  auto manager = managerForSection(indexPath.section);
  if (!manager) return std::make_shared<platform::CollectionViewCell>();  // a section the collection no longer has
  const auto& section = sections_[static_cast<size_t>(indexPath.section)];
  if (firstOfficialStoreCarousel_ && section->type == kVDHomeSectionTypeCardCarousel) {
    if (auto carousel = section->modelAs<VDHomeCardCarouselModel>()) {
      bool hasStore = std::any_of(carousel->cards.begin(), carousel->cards.end(), [](const auto& card) {
        return std::dynamic_pointer_cast<VDHomeOfficialStoreCardModel>(card) != nullptr;
      });
      if (hasStore) {
        VDHomeKeltodataTrackManager::trackEventWithPath("/home/carousel/firstTO");
        firstOfficialStoreCarousel_ = false;
      }
    }
  }
  std::weak_ptr<VDHomeSectionDelegate> delegate =
      std::static_pointer_cast<VDHomeSectionDelegate>(self<VDHomeViewController>());
  return manager->cellWithCollectionViewAndSectionAndDelegateAtIndexPath(collection, *section, delegate, indexPath);
}

platform::Ref<platform::CollectionReusableView> VDHomeViewController::viewForSupplementaryElement(
    platform::CollectionView& collection, const std::string& kind, const platform::IndexPath& indexPath) {
  if (kind != platform::kCollectionElementKindSectionFooter) return nullptr;
  if (indexPath.section + 1 != static_cast<int>(sections_.size()))
    return collection.dequeueReusableSupplementaryView(kind, kVDHomeBlankFooterIdentifier, indexPath);
  auto footer =
      std::dynamic_pointer_cast<VDHomeSpinnerCollectionReusableView>(collection.dequeueReusableSupplementaryView(
          kind, VDHomeSpinnerCollectionReusableView::staticClassName(), indexPath));
  VDHomeKeltodataTrackManager::trackEventWithPath("/home/scroll");
  spinnerReusableView_ = footer;
  if (!footer) return footer;
  if (showRetry_) {
    auto weak = weakSelf<VDHomeViewController>();
    footer->showRetryWithTarget([weak] {
      if (auto screen = weak.lock()) screen->loadNextPageFromService();
    });
  } else {
    footer->showSpinner();
  }
  return footer;
}

platform::Size VDHomeViewController::sizeForItemAtIndexPath(platform::CollectionView& collection,
                                                            const platform::IndexPath& indexPath) {
  auto manager = managerForSection(indexPath.section);
  if (!manager) return {};
  return manager->cellSizeWithCollectionViewAndSectionAtIndexPath(
      collection, *sections_[static_cast<size_t>(indexPath.section)], indexPath);
}

std::optional<platform::EdgeInsets> VDHomeViewController::insetForSection(platform::CollectionView&, int section) {
  auto manager = managerForSection(section);
  return manager ? manager->insetForSection() : platform::EdgeInsets{};
}

std::optional<int> VDHomeViewController::columnCountForSection(platform::CollectionView&, int section) {
  auto manager = managerForSection(section);
  return manager ? manager->columnCountForSection() : 0;
}

std::optional<double> VDHomeViewController::heightForFooterInSection(platform::CollectionView&, int section) {
  return section + 1 == static_cast<int>(sections_.size()) ? kVDHomeLastFooterHeight : kVDHomeOtherFooterHeight;
}

void VDHomeViewController::didSelectItemAt(platform::CollectionView& collection, const platform::IndexPath& indexPath) {
  itemSelectedIndex_ = indexPath;
  auto manager = managerForSection(indexPath.section);
  if (!manager) return;
  manager->collectionViewDidSelectItemAtIndexPathAndSectionAndDelegate(
      collection, indexPath, *sections_[static_cast<size_t>(indexPath.section)],
      std::static_pointer_cast<VDHomeSectionDelegate>(self<VDHomeViewController>()));
}

void VDHomeViewController::didEndDisplayingCell(platform::CollectionView&, platform::CollectionViewCell& cell,
                                                const platform::IndexPath&) {
  if (auto* item = dynamic_cast<VDHomeItemMosaicView*>(&cell)) item->cancelRequest();
}

void VDHomeViewController::didScroll(platform::ScrollView& scrollView) {
  if (updatingViews_ || !lastSiteId_ || showRetry_ || isRefreshing()) return;
  if (&scrollView != collectionView_.get()) return;
  // The feed ends where a page brings no token.
  if (!nextPage_ || nextPage_->empty()) return;
  double remaining = layout_->contentSize().height - collectionView_->contentOffset().y;
  double threshold = kVDHomePagingScreens * collectionView_->bounds().height();
  if (threshold >= remaining) loadNextPageFromService();
}

// ---- Actions ----

void VDHomeViewController::changeFavoriteStatusOfItemIdToSelected(const std::string& itemId, bool selected) {
  for (const auto& cell : collectionView_->visibleCells()) {
    auto item = std::dynamic_pointer_cast<VDHomeItemMosaicView>(cell);
    if (item && item->itemId() == itemId) {
      item->setBookmark(selected);
      return;
    }
  }
}

void VDHomeViewController::vdHomeBaseSectionViewMustAddFavoriteOfItem(VDHomeBaseSectionView&,
                                                                      const std::string& itemId) {
  VDBookmarksManager::sharedBookmarksInstance()->addFavoriteWithItemId(itemId);
  VDHomeKeltodataTrackManager::trackEventWithPathAndItemId("/bookmarks/action/post", itemId);
}

void VDHomeViewController::vdHomeBaseSectionViewMustRemoveFavoriteOfItem(VDHomeBaseSectionView&,
                                                                         const std::string& itemId) {
  VDBookmarksManager::sharedBookmarksInstance()->removeFavoriteWithId(itemId);
  VDHomeKeltodataTrackManager::trackEventWithPathAndItemId("/bookmarks/action/delete", itemId);
}

void VDHomeViewController::routeWithUrl(const platform::Url& url) { pushViewControllerForURLWithAnimationType(url, 0); }

void VDHomeViewController::presentWithUrl(const platform::Url& url) {
  presentViewControllerForURLAnimatedCompletion(url, true);
}

void VDHomeViewController::onDoubleTap() {
  if (collectionView_) collectionView_->setContentOffset(platform::Point{0, 0}, true);
}
