#include "VDMyBookmarks/ViewControllers/VDMyBookmarksViewController.h"

#include <algorithm>

#include "Foundation/Notifications/NotificationCenter.h"
#include "KeltoSDK/LibraryComponents/URLAuthorizationManager/VDURLAuthorizationManager.h"
#include "KeltoSDK/LibraryComponents/VC+LoadingMessage/VDLoadingMessage.h"
#include "KeltoSDK/LibraryComponents/VDErrorHandling/VDErrorHandler.h"
#include "UI/Controls/ActivityIndicator.h"
#include "VDBookmarks/Bookmarks/VDBookmarksItemId.h"
#include "VDBookmarks/Bookmarks/VDBookmarksManager.h"
#include "VDCart/Manager/VDCartManager.h"
#include "VDMyBookmarks/Utils/VDMyBookmarksSupport.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDRegistration/Flow/VDRegistrationFlowConfiguration.h"

VD_REGISTER_CLASS(VDMyBookmarksViewController, VDViewController);

namespace {

const platform::Color kBackground = platform::Color::rgb255(241, 241, 241);
constexpr double kLoginFadeDuration = 0.7;
constexpr double kFooterHeight = 40;

bool contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

void erase(std::vector<std::string>& list, const std::string& id) {
  list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

}  // namespace

VDMyBookmarksViewController::~VDMyBookmarksViewController() {
  platform::NotificationCenter::defaultCenter()->removeObserver(observerToken_.get());
  if (service_) service_->invalidate();
  if (cartCallbackKey_)
    VDCartManager::sharedVDCartManagerInstance()->removeCallbackBlockForCarEnableDidChanged(*cartCallbackKey_);
}

// ---- Life cycle ----

void VDMyBookmarksViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  setTitle(VDMyBookmarksStringProvider::localizedString("FAVORITES_TITLE"));
  view()->setBackgroundColor(kBackground);
  strategy_ = VDMyBookmarksStrategy::favoriteStrategy();
  information_ = std::make_shared<VDMyBookmarksInformation>();

  tableView_ = std::make_shared<platform::TableView>(view()->bounds(), platform::TableViewStyle::Plain);
  tableView_->setBackgroundColor(kBackground);
  tableView_->setSeparatorsHidden(true);
  tableView_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  tableView_->setAccessibilityIdentifier("Bookmarks list");
  tableView_->registerCellClass<VDMyBookmarksCell>(kVDFavoriteCellIdentifier);
  tableView_->setDataSource(std::static_pointer_cast<platform::TableViewDataSource>(self<VDMyBookmarksViewController>()));
  tableView_->setDelegate(std::static_pointer_cast<platform::TableViewDelegate>(self<VDMyBookmarksViewController>()));
  view()->addSubview(tableView_);
  prototypeCell_ = std::make_shared<VDMyBookmarksCell>();

  refreshControl_ = std::make_shared<platform::RefreshControl>();
  auto weak = weakSelf<VDMyBookmarksViewController>();
  refreshControl_->addAction(platform::ControlEvent::ValueChanged, [weak](platform::Control&) {
    if (auto screen = weak.lock()) screen->refreshBookmarks();
  });
  tableView_->setRefreshControl(refreshControl_);

  footerView_ = std::make_shared<platform::View>(platform::Rect(0, 0, view()->bounds().width(), kFooterHeight));
  auto spinner = std::make_shared<platform::ActivityIndicator>();
  spinner->setCenter(platform::Point{view()->bounds().width() / 2, kFooterHeight / 2});
  spinner->startAnimating();
  footerView_->addSubview(spinner);
  registerForNotifications();
}

void VDMyBookmarksViewController::viewWillAppear(bool animated) {
  VDViewController::viewWillAppear(animated);
  refreshNavigationBarButton();
  hideErrors();
}

void VDMyBookmarksViewController::viewDidAppear(bool animated) {
  VDViewController::viewDidAppear(animated);
  if (!VDRestClientManager::sharedInstance()->isUserAuthenticated()) {
    showLoginView();
  } else if (strategy_->numberOfFavoritesItems() == 0 && !isLoading()) {
    vd_showCommonLoadingMessage(self<VDMyBookmarksViewController>());
    fetchBookmarks();
    setupCartBarButton();
    addedBookmarks_.clear();
    deletedBookmarks_.clear();
  } else {
    checkBookmarksChanges();
  }
}

void VDMyBookmarksViewController::viewWillDisappear(bool animated) {
  VDViewController::viewWillDisappear(animated);
  if (presentedViewController()) return;
  vd_hideLoadingMessage(self<VDMyBookmarksViewController>());
  if (service_) service_->invalidate();
  refreshControl_->endRefreshing();
}

bool VDMyBookmarksViewController::isLoading() const { return service_ && service_->isExecuting(); }

void VDMyBookmarksViewController::registerForNotifications() {
  auto center = platform::NotificationCenter::defaultCenter();
  auto weak = weakSelf<VDMyBookmarksViewController>();
  using Handler = void (VDMyBookmarksViewController::*)(const std::string&);
  const std::pair<const std::string*, Handler> favourites[] = {
      {&VDBookmarksManager::kFavoriteFailToRemoveNotification, &VDMyBookmarksViewController::didFailDeletingFavorite},
      {&VDBookmarksManager::kFavoriteFailToAddNotification, &VDMyBookmarksViewController::didFailAdding},
      {&VDBookmarksManager::kFavoriteRemovedSuccessfullyNotification,
       &VDMyBookmarksViewController::didDeleteFavoriteSuccessfully},
      {&VDBookmarksManager::kFavoriteAddedSuccessfullyNotification, &VDMyBookmarksViewController::favoriteAdded}};
  for (const auto& [name, handler] : favourites) {
    center->addObserver(observerToken_, *name, [weak, handler](const platform::Notification& notification) {
      auto screen = weak.lock();
      auto itemId = VDBookmarksItemId::itemIdOf(notification);
      if (screen && itemId) ((*screen).*handler)(*itemId);
    });
  }
  center->addObserver(observerToken_, VDRestClientLoginEndedNotification, [weak](const platform::Notification&) {
    if (auto screen = weak.lock()) screen->userLogin();
  });
  center->addObserver(observerToken_, VDRestClientDidUserLogoutNotification, [weak](const platform::Notification&) {
    if (auto screen = weak.lock()) screen->userLogout();
  });
}

// ---- Loading ----

void VDMyBookmarksViewController::fetchBookmarks() {
  if (tableView_->backgroundView() == emptyView_) tableView_->setBackgroundView(nullptr);
  fetchBookmarksWithOffset(std::nullopt);
}

void VDMyBookmarksViewController::refreshBookmarks() {
  heightCache_.clear();
  strategy_->clearFavoritesItems();
  // The rows the table still shows are gone from the list: redraw now rather than when the answer comes.
  tableView_->reloadData();
  fetchBookmarksWithOffset(std::nullopt);
}

void VDMyBookmarksViewController::fetchNextPage() {
  fetchBookmarksWithOffset(static_cast<int64_t>(strategy_->numberOfFavoritesItems()));
  expandFooterSpinner();
}

void VDMyBookmarksViewController::fetchBookmarksWithOffset(std::optional<int64_t> offset) {
  auto service = VDMyBookmarksService::initWithOffsetAndLimit(offset, std::nullopt);
  if (service_) service_->invalidate();
  service_ = service;
  auto weak = weakSelf<VDMyBookmarksViewController>();
  service->setSuccessBlock([weak](const auto&, const platform::json::Object& answer) {
    if (auto screen = weak.lock()) screen->fetchBookmarksSucceeded(answer);
  });
  service->setFailureBlock([weak](const auto&, const std::optional<platform::Error>& error) {
    if (auto screen = weak.lock()) screen->fetchBookmarksFailed(error);
  });
  service->setCancelledBlock([](const auto&, const std::optional<platform::Error>&) {});
  service->dispatch();
}

void VDMyBookmarksViewController::fetchBookmarksSucceeded(const platform::json::Object& answer) {
  refreshControl_->endRefreshing();
  collapseFooterSpinner();
  hideErrors();
  information_->setDictionaryInformation(answer);
  if (information_->itemDictionariesArray) {
    for (const auto& entry : *information_->itemDictionariesArray)
      if (const auto* object = platform::json::asObject(entry))
        strategy_->addItemToFavoritesItems(std::make_shared<VDMyBookmarksItem>(object));
  }
  vd_hideLoadingMessage(self<VDMyBookmarksViewController>());
  refreshEmptyView();
  tableView_->reloadData();
}

void VDMyBookmarksViewController::fetchBookmarksFailed(const std::optional<platform::Error>& error) {
  refreshControl_->endRefreshing();
  collapseFooterSpinner();
  vd_hideLoadingMessage(self<VDMyBookmarksViewController>());
  showErrorViewWithError(error);
}

void VDMyBookmarksViewController::checkBookmarksChanges() {
  if (!addedBookmarks_.empty()) {
    vd_showCommonLoadingMessage(self<VDMyBookmarksViewController>());
    refreshBookmarks();
  } else if (!deletedBookmarks_.empty()) {
    strategy_->removeFavoritesFromItemsIdArray(deletedBookmarks_);
    information_->totalOfFavorites -= static_cast<int64_t>(deletedBookmarks_.size());
    tableView_->reloadData();
    refreshEmptyView();
  }
  addedBookmarks_.clear();
  deletedBookmarks_.clear();
}

// ---- States ----

void VDMyBookmarksViewController::showLoginView() {
  if (!loginView_) {
    loginView_ = std::make_shared<VDMyBookmarksLoginView>();
    auto weak = weakSelf<VDMyBookmarksViewController>();
    loginView_->setLoginAction([weak] {
      auto screen = weak.lock();
      if (!screen) return;
      vd_showCommonLoadingMessage(screen);
      screen->registrationPostNotification();
      screen->fetchBookmarks();
    });
  }
  if (!loginView_->superview()) {
    loginView_->setAlpha(1);
    loginView_->setFrame(view()->bounds());
    loginView_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
    view()->addSubview(loginView_);
  }
  navigationItem()->setRightBarButtonItem(nullptr);
}

void VDMyBookmarksViewController::refreshEmptyView() {
  bool exist = strategy_->numberOfFavoritesItems() > 0;
  if (auto right = navigationItem()->rightBarButtonItem()) right->setEnabled(exist);
  tableView_->reloadData();
  if (!exist && tableView_->isEditing()) tableView_->setEditing(false, true);
  if (exist) {
    tableView_->setBackgroundView(nullptr);
  } else {
    if (!emptyView_) emptyView_ = VDMyBookmarksEmptyView::emptyView();
    tableView_->setBackgroundView(emptyView_);
  }
  refreshNavigationBarButton();
}

void VDMyBookmarksViewController::showErrorViewWithError(const std::optional<platform::Error>& error) {
  auto weak = weakSelf<VDMyBookmarksViewController>();
  if (errorView_) errorView_->removeFromSuperview();
  errorView_ = VDErrorHandler::showFullScreenMessageWithErrorActionBlock(error, [weak] {
    auto screen = weak.lock();
    if (!screen) return;
    screen->hideErrors();
    vd_showCommonLoadingMessage(screen);
    screen->refreshBookmarks();
  });
  if (!errorView_) return;
  errorView_->setFrame(view()->bounds());
  view()->addSubview(errorView_);
}

void VDMyBookmarksViewController::hideErrors() {
  if (errorView_) errorView_->removeFromSuperview();
  if (isViewLoaded()) vd_dismissAllGenericErrors();
}

void VDMyBookmarksViewController::expandFooterSpinner() { tableView_->setTableFooterView(footerView_); }

void VDMyBookmarksViewController::collapseFooterSpinner() {
  tableView_->setTableFooterView(std::make_shared<platform::View>());
}

void VDMyBookmarksViewController::registrationPostNotification() {
  platform::NotificationCenter::defaultCenter()->postNotificationName(
      kVDRegistrationFlowConfigurationNotification, nullptr,
      {{VDRegistrationFlowConfiguration::kFlowKey, "normal"},
       {VDRegistrationFlowConfiguration::kOriginKey, "SHOW_FAVORITE"}});
}

// ---- Cart ----

void VDMyBookmarksViewController::setupCartBarButton() {
  auto cart = VDCartManager::sharedVDCartManagerInstance();
  auto weak = weakSelf<VDMyBookmarksViewController>();
  cartBarButtonItem_ = cart->cartButtonItemTouchBlock([weak](const platform::Ref<platform::ViewController>& screen) {
    auto self = weak.lock();
    if (self && screen && self->navigationController()) self->navigationController()->pushViewController(screen, true);
  });
  if (!cartCallbackKey_) {
    cartCallbackKey_ = cart->addCallbackBlockForCarEnableDidChanged([weak](bool) {
      if (auto self = weak.lock()) self->refreshNavigationBarButton();
    });
  }
  refreshNavigationBarButton();
}

void VDMyBookmarksViewController::refreshNavigationBarButton() {
  bool enabled = VDCartManager::sharedVDCartManagerInstance()->isCartEnable() && cartBarButtonItem_ &&
                 VDRestClientManager::sharedInstance()->isUserAuthenticated();
  navigationItem()->setRightBarButtonItem(enabled ? cartBarButtonItem_ : nullptr);
}

// ---- Favourites changed elsewhere ----

void VDMyBookmarksViewController::didDeleteFavoriteSuccessfully(const std::string& itemId) {
  if (auto item = strategy_->itemForId(itemId)) {
    strategy_->removeItem(item);
    information_->totalOfFavorites -= 1;
    refreshEmptyView();
    tableView_->reloadData();
    return;
  }
  if (contains(addedBookmarks_, itemId)) {
    erase(addedBookmarks_, itemId);
  } else {
    deletedBookmarks_.push_back(itemId);
  }
}

void VDMyBookmarksViewController::favoriteAdded(const std::string& itemId) {
  if (contains(deletedBookmarks_, itemId)) {
    erase(deletedBookmarks_, itemId);
  } else {
    addedBookmarks_.push_back(itemId);
  }
}

void VDMyBookmarksViewController::didFailAdding(const std::string& itemId) {
  if (!contains(addedBookmarks_, itemId) && !contains(deletedBookmarks_, itemId)) {
    deletedBookmarks_.push_back(itemId);
  } else if (contains(addedBookmarks_, itemId)) {
    erase(addedBookmarks_, itemId);
  }
}

void VDMyBookmarksViewController::didFailDeletingFavorite(const std::string& itemId) {
  if (!contains(addedBookmarks_, itemId) && !contains(deletedBookmarks_, itemId)) {
    addedBookmarks_.push_back(itemId);
  } else if (contains(deletedBookmarks_, itemId)) {
    erase(deletedBookmarks_, itemId);
  }
}

void VDMyBookmarksViewController::userLogin() {
  if (!loginView_ || !loginView_->superview()) return;
  auto login = loginView_;
  login->animate(
      kLoginFadeDuration, [login] { login->setAlpha(0); }, [login](bool) { login->removeFromSuperview(); });
}

void VDMyBookmarksViewController::userLogout() {
  if (!isViewLoaded()) return;
  showLoginView();
  heightCache_.clear();
  strategy_->clearFavoritesItems();
  tableView_->reloadData();
}

// ---- Table ----

int VDMyBookmarksViewController::numberOfRowsInSection(platform::TableView&, int) {
  return static_cast<int>(strategy_->numberOfFavoritesItems());
}

platform::Ref<platform::TableViewCell> VDMyBookmarksViewController::cellForRowAt(platform::TableView& table,
                                                                                const platform::IndexPath& indexPath) {
  auto cell = table.dequeueReusableCell(kVDFavoriteCellIdentifier, indexPath);
  if (auto favourite = std::dynamic_pointer_cast<VDMyBookmarksCell>(cell)) {
    favourite->setupCellForItem(strategy_->itemForIndex(indexPath.row));
    favourite->setDelegate(std::static_pointer_cast<VDMyBookmarksViewCellDelegate>(self<VDMyBookmarksViewController>()));
  }
  return cell;
}

std::optional<double> VDMyBookmarksViewController::heightForRowAt(platform::TableView& table,
                                                                 const platform::IndexPath& indexPath) {
  auto item = strategy_->itemForIndex(indexPath.row);
  if (!item) return std::nullopt;
  std::string key = item->itemId.value_or("");
  if (auto cached = heightCache_.find(key); !key.empty() && cached != heightCache_.end()) return cached->second;
  prototypeCell_->setupCellForItem(item);
  double height = static_cast<float>(prototypeCell_->fittingHeight(table.bounds().width()) + 1);
  if (!key.empty()) heightCache_[key] = height;
  return height;
}

void VDMyBookmarksViewController::didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) {
  auto item = strategy_->itemForIndex(indexPath.row);
  table.deselectRow(indexPath, false);
  if (!item || !item->itemId) return;
  platform::UrlComponents components;
  components.scheme = "kelto";
  components.host = "item";
  components.path = "/";
  components.queryItems = {{"id", *item->itemId}};
  if (auto url = components.url()) pushViewControllerForURLAnimated(*url, true);
}

void VDMyBookmarksViewController::commitEditingStyle(platform::TableView&, platform::CellEditingStyle style,
                                                     const platform::IndexPath& indexPath) {
  if (style == platform::CellEditingStyle::Delete) deleteBookmarkFromItem(strategy_->itemForIndex(indexPath.row));
}

void VDMyBookmarksViewController::deleteBookmarkFromItem(const platform::Ref<VDMyBookmarksItem>& item) {
  if (!item || !item->itemId) return;
  VDBookmarksManager::sharedBookmarksInstance()->removeFavoriteWithId(*item->itemId);
  VDMyBookmarksAnalyticsTracker::trackDeleteFavoriteForItem(*item);
  if (strategy_->numberOfFavoritesItems() == 0) refreshEmptyView();
}

void VDMyBookmarksViewController::willDisplayCell(platform::TableView&, platform::TableViewCell&,
                                                  const platform::IndexPath& indexPath) {
  auto held = static_cast<int64_t>(strategy_->numberOfFavoritesItems());
  if (held == 0 || isLoading()) return;
  if (indexPath.row >= held - 2 && information_->totalOfFavorites > held) fetchNextPage();
}

void VDMyBookmarksViewController::didTapLink(const std::optional<std::string>& link) {
  if (!link) return;
  // A link from the server opens through the router only: a "kelto" link or an authorised https page.
  auto url = platform::Url::parse(*link);
  if (!url) return;
  if (url->scheme() == "kelto" || (url->scheme() == "https" && VDURLAuthorizationManager::isURLAuthorized(url)))
    pushViewControllerForURL(*url);
}

void VDMyBookmarksViewController::refreshRootViewController() {
  setTitle(VDMyBookmarksStringProvider::localizedString("FAVORITES_TITLE"));
  if (emptyView_) emptyView_->setupView();
  if (loginView_) loginView_->configureTexts();
}
