#include "VDHome/HistoryNavigation/VDHomeNavigationHistoryViewController.h"

#include "Foundation/Notifications/NotificationCenter.h"
#include "KeltoSDK/LibraryComponents/VC+LoadingMessage/VDLoadingMessage.h"
#include "KeltoSDK/LibraryComponents/VDErrorHandling/VDErrorHandler.h"
#include "UI/Alerts/AlertController.h"
#include "VDBookmarks/Bookmarks/VDBookmarksItemId.h"
#include "VDBookmarks/Bookmarks/VDBookmarksManager.h"
#include "VDHome/Price/VDHomePriceService.h"
#include "VDHome/Utils/VDHomeUtils.h"
#include "VDNetworking/Images/VDWebImageLoading.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDUI/Extensions/VDFontExtensions.h"

VD_REGISTER_CLASS(VDHomeNavigationHistoryItemViewCell, TableViewCell);
VD_REGISTER_CLASS(VDHomeNavigationHistoryViewController, VDViewController);

namespace {

const platform::Color kBackground = platform::Color::rgb255(245, 245, 245);
constexpr double kHeaderHeight = 64;

// A price of the page: formatted when it has a symbol and a positive amount, else its label, else nothing.
void showPrice(platform::Label& label, const platform::Ref<VDHomePrice>& price, bool strike) {
  label.setAttributedText({});
  label.setText("");
  label.setHidden(true);
  if (!price) return;
  if (price->symbol && !price->symbol->empty() && price->amount && *price->amount > 0) {
    auto formatter = VDHomePriceService::sharedServiceInstance()->priceFormatterWithCurrency(false, price->symbol);
    auto amount = platform::Decimal::fromJsonNumber(*price->amount);
    if (formatter && amount) {
      label.setAttributedText(
          VDHomePriceService::amountWithFormatter(*amount, *formatter, label.font().size, label.font().name, strike));
      label.setHidden(false);
    }
    return;
  }
  if (price->label && price->label->find_first_not_of(" \t\n") != std::string::npos) {
    label.setText(*price->label);
    label.setHidden(false);
  }
}

}  // namespace

// ---- Cell ----

VDHomeNavigationHistoryItemViewCell::VDHomeNavigationHistoryItemViewCell()
    : thumbnail_(std::make_shared<platform::ImageView>()),
      itemName_(std::make_shared<platform::Label>()),
      price_(std::make_shared<platform::Label>()),
      originalPrice_(std::make_shared<platform::Label>()),
      discount_(std::make_shared<platform::Label>()),
      variation_(std::make_shared<platform::Label>()),
      info_(std::make_shared<platform::Label>()),
      bookmark_(std::make_shared<platform::Button>()) {
  itemName_->setFont(vd_regularSystemFontOfSize(kVDFontsSizeXSmall));
  originalPrice_->setFont(vd_regularSystemFontOfSize(kVDFontsSizeXXSmall));
  price_->setFont(vd_regularSystemFontOfSize(kVDFontsSizeXLarge));
  discount_->setFont(vd_regularSystemFontOfSize(kVDFontsSizeXXSmall));
  info_->setNumberOfLines(0);
  bookmark_->setAccessibilityIdentifier("history.bookmark");
  bookmark_->setImageName("vdhome_ic_fav_off", platform::ControlState::Normal);
  bookmark_->setImageName("vdhome_ic_fav_on", platform::ControlState::Selected);
  for (const platform::Ref<platform::View>& view : std::initializer_list<platform::Ref<platform::View>>{
           thumbnail_, itemName_, price_, originalPrice_, discount_, variation_, info_, bookmark_})
    contentView()->addSubview(view);
  bookmark_->addAction(platform::ControlEvent::TouchUpInside, [](platform::Control& control) {
    for (auto view = control.superview(); view; view = view->superview())
      if (auto cell = std::dynamic_pointer_cast<VDHomeNavigationHistoryItemViewCell>(view)) {
        if (cell->bookmarkTapped_) cell->bookmarkTapped_();
        return;
      }
  });
}

void VDHomeNavigationHistoryItemViewCell::showItem(const VDHomeNavigationHistoryItemModel& item) {
  itemName_->setText(item.title.value_or(""));
  itemName_->setHidden(itemName_->text().empty());
  showPrice(*originalPrice_, item.originalPrice, true);
  showPrice(*price_, item.price, false);
  discount_->setText(item.discountDescripction.value_or(""));
  discount_->setHidden(discount_->text().empty());
  variation_->setText(item.variationDescription.value_or(""));
  variation_->setHidden(variation_->text().empty());
  std::string info;
  for (const auto& line : item.additionalInfo) info += (info.empty() ? "" : "\n") + line->label.value_or("");
  info_->setText(info);
  bookmark_->setSelected(item.bookmarked);
  thumbnail_->setImage(std::nullopt);
  if (item.thumbnailURL) vd_setImageFromURL(thumbnail_, item.thumbnailURL->absoluteString());
}

void VDHomeNavigationHistoryItemViewCell::layoutSubviews() {
  platform::TableViewCell::layoutSubviews();
  thumbnail_->setFrame(platform::Rect(12, 12, 96, 96));
  double x = 120, width = std::max(0.0, bounds().width() - x - 56), y = 12;
  for (const auto& label : {itemName_, originalPrice_, price_, discount_, variation_, info_}) {
    if (label->isHidden()) continue;
    double height = label->sizeThatFits(platform::Size{width, 1e9}).height;
    label->setFrame(platform::Rect(x, y, width, height));
    y += height + 4;
  }
  bookmark_->setFrame(platform::Rect(bounds().width() - 48, 12, 36, 36));
}

// ---- Screen ----

VDHomeNavigationHistoryViewController::~VDHomeNavigationHistoryViewController() {
  platform::NotificationCenter::defaultCenter()->removeObserver(observerToken_.get());
  if (service_) service_->invalidate();
}

void VDHomeNavigationHistoryViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  setTitle(VDHomeUtils::localizedString("home.navigation_history.title"));
  view()->setBackgroundColor(kBackground);
  tableView_ = std::make_shared<platform::TableView>(view()->bounds(), platform::TableViewStyle::Plain);
  tableView_->setAccessibilityIdentifier("history.table");
  tableView_->setBackgroundColor(kBackground);
  tableView_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  tableView_->setRowHeight(175);
  tableView_->registerCellClass<VDHomeNavigationHistoryItemViewCell>(kItemIdentifier);
  tableView_->registerCellClass<platform::TableViewCell>(kDeleteIdentifier);
  tableView_->setDataSource(
      std::static_pointer_cast<platform::TableViewDataSource>(self<VDHomeNavigationHistoryViewController>()));
  tableView_->setDelegate(
      std::static_pointer_cast<platform::TableViewDelegate>(self<VDHomeNavigationHistoryViewController>()));
  view()->addSubview(tableView_);
  emptyView_ = std::make_shared<platform::View>(view()->bounds());
  emptyView_->setAccessibilityIdentifier("history.empty");
  emptyView_->setBackgroundColor(kBackground);
  emptyTitle_ = std::make_shared<platform::Label>();
  emptySubtitle_ = std::make_shared<platform::Label>();
  emptyTitle_->setFrame(platform::Rect(16, 200, view()->bounds().width() - 32, 30));
  emptySubtitle_->setFrame(platform::Rect(16, 240, view()->bounds().width() - 32, 30));
  emptyView_->addSubview(emptyTitle_);
  emptyView_->addSubview(emptySubtitle_);
  emptyView_->setHidden(true);
  view()->addSubview(emptyView_);

  auto center = platform::NotificationCenter::defaultCenter();
  auto weak = weakSelf<VDHomeNavigationHistoryViewController>();
  const std::pair<const std::string*, bool> favourites[] = {
      {&VDBookmarksManager::kFavoriteCancelRemoveNotification, true},
      {&VDBookmarksManager::kFavoriteCancelAddNotification, false},
      {&VDBookmarksManager::kFavoriteFailToAddNotification, false},
      {&VDBookmarksManager::kFavoriteFailToRemoveNotification, true},
      {&VDBookmarksManager::kFavoriteAddedSuccessfullyNotification, true},
      {&VDBookmarksManager::kFavoriteRemovedSuccessfullyNotification, false}};
  for (const auto& [name, bookmarked] : favourites) {
    bool state = bookmarked;
    center->addObserver(observerToken_, *name, [weak, state](const platform::Notification& notification) {
      auto screen = weak.lock();
      auto itemId = VDBookmarksItemId::itemIdOf(notification);
      if (screen && itemId) screen->updateBookmarkForItemIdBookmarked(*itemId, state);
    });
  }
  center->addObserver(observerToken_, VDRestClientLoginEndedNotification, [weak](const platform::Notification&) {
    auto screen = weak.lock();
    if (!screen) return;
    // The running request belongs to the previous session: no answer of it counts.
    if (screen->service_) screen->service_->invalidate();
    screen->service_.reset();
    screen->loadHistory();
  });
  loadHistory();
}

void VDHomeNavigationHistoryViewController::loadHistory() {
  if (service_) return;
  auto service = VDHomeNavigationHistoryService::instance();
  if (!service) return;
  service_ = service;
  auto weak = weakSelf<VDHomeNavigationHistoryViewController>();
  service->setSuccessBlock([weak](const auto& from, const std::any& result) {
    auto screen = weak.lock();
    if (!screen || from != screen->service_) return;
    screen->service_.reset();
    const auto* page = std::any_cast<platform::Ref<VDHomeNavigationHistoryModel>>(&result);
    screen->history_ = page && *page ? *page : std::make_shared<VDHomeNavigationHistoryModel>();
    screen->emptyTitle_->setText(screen->history_->emptyTitle.value_or(""));
    screen->emptySubtitle_->setText(screen->history_->emptySubtitle.value_or(""));
    if (screen->history_->screenTitle && !screen->history_->screenTitle->empty())
      screen->setTitle(*screen->history_->screenTitle);
    if (screen->history_->groupsCount() > 0) {
      screen->showContentViews();
    } else {
      screen->showEmptyContentViews();
    }
  });
  auto failed = [weak](const auto& from, const platform::Error& error) {
    auto screen = weak.lock();
    if (!screen || from != screen->service_) return;
    screen->service_.reset();
    screen->showErrorViewsWithError(error);
  };
  service->setFailureBlock(failed);
  service->setCanceledBlock(failed);
  showLoadingViews();
  service->dispatch();
}

void VDHomeNavigationHistoryViewController::showLoadingViews() {
  if (errorView_) errorView_->removeFromSuperview();
  tableView_->setHidden(true);
  emptyView_->setHidden(true);
  vd_showCommonLoadingMessage(self<VDHomeNavigationHistoryViewController>());
}

void VDHomeNavigationHistoryViewController::showContentViews() {
  if (errorView_) errorView_->removeFromSuperview();
  vd_hideLoadingMessage(self<VDHomeNavigationHistoryViewController>());
  emptyView_->setHidden(true);
  tableView_->setHidden(false);
  tableView_->reloadData();
}

void VDHomeNavigationHistoryViewController::showEmptyContentViews() {
  if (errorView_) errorView_->removeFromSuperview();
  vd_hideLoadingMessage(self<VDHomeNavigationHistoryViewController>());
  if (!tableView_->isHidden() && emptyView_->isHidden()) {
    // The user emptied a list on screen: the empty view fades in.
    emptyView_->setAlpha(0);
    emptyView_->setHidden(false);
    auto table = tableView_;
    auto empty = emptyView_;
    emptyView_->animate(
        0.4,
        [table, empty] {
          table->setAlpha(0);
          empty->setAlpha(1);
        },
        [table](bool) {
          table->setHidden(true);
          table->setAlpha(1);
        });
    return;
  }
  tableView_->setHidden(true);
  emptyView_->setHidden(false);
}

void VDHomeNavigationHistoryViewController::showErrorViewsWithError(const platform::Error& error) {
  emptyView_->setHidden(true);
  tableView_->setHidden(true);
  vd_hideLoadingMessage(self<VDHomeNavigationHistoryViewController>());
  auto weak = weakSelf<VDHomeNavigationHistoryViewController>();
  if (errorView_) errorView_->removeFromSuperview();
  errorView_ = VDErrorHandler::showFullScreenMessageWithErrorActionBlock(error, [weak] {
    if (auto screen = weak.lock()) screen->loadHistory();
  });
  if (!errorView_) return;
  errorView_->setFrame(view()->bounds());
  view()->addSubview(errorView_);
}

// ---- Sections ----

int VDHomeNavigationHistoryViewController::numberOfGroups() const {
  if (!history_ || history_->groupsCount() <= 0) return 0;
  bool deleteRow = history_->deleteButtonTitle && !history_->deleteButtonTitle->empty();
  return static_cast<int>(history_->groupsCount()) + (deleteRow ? 1 : 0);
}

bool VDHomeNavigationHistoryViewController::isDeleteHistorySection(int section) const {
  return history_ && history_->groupsCount() > 0 && section == history_->groupsCount();
}

int VDHomeNavigationHistoryViewController::numberOfRowsInSection(platform::TableView&, int section) {
  if (numberOfGroups() == 0) return 0;
  if (isDeleteHistorySection(section)) return 1;
  auto group = history_->groupAtIndex(section);
  return group ? static_cast<int>(group->itemsCount()) : 0;
}

platform::Ref<platform::TableViewCell> VDHomeNavigationHistoryViewController::cellForRowAt(
    platform::TableView& table, const platform::IndexPath& indexPath) {
  if (isDeleteHistorySection(indexPath.section)) {
    auto cell = table.dequeueReusableCell(kDeleteIdentifier, indexPath);
    cell->textLabel()->setText(history_->deleteButtonTitle.value_or(""));
    return cell;
  }
  auto cell = table.dequeueReusableCell(kItemIdentifier, indexPath);
  auto item = history_->itemAtIndexPath(indexPath);
  if (auto row = std::dynamic_pointer_cast<VDHomeNavigationHistoryItemViewCell>(cell); row && item) {
    row->showItem(*item);
    auto weak = weakSelf<VDHomeNavigationHistoryViewController>();
    platform::Weak<VDHomeNavigationHistoryItemModel> weakItem = item;
    row->setDidTapBookmarkButtonBlock([weak, weakItem] {
      auto screen = weak.lock();
      auto tapped = weakItem.lock();
      if (screen && tapped) screen->updateBookmarkWithItem(tapped);
    });
  }
  return cell;
}

std::optional<std::string> VDHomeNavigationHistoryViewController::titleForHeaderInSection(platform::TableView&,
                                                                                         int section) {
  if (isDeleteHistorySection(section) || !history_) return std::nullopt;
  auto group = history_->groupAtIndex(section);
  return group ? group->title : std::nullopt;
}

std::optional<double> VDHomeNavigationHistoryViewController::heightForHeaderInSection(platform::TableView&,
                                                                                    int section) {
  return isDeleteHistorySection(section) ? 0 : kHeaderHeight;
}

bool VDHomeNavigationHistoryViewController::canEditRowAt(platform::TableView&, const platform::IndexPath& indexPath) {
  return !isDeleteHistorySection(indexPath.section);
}

void VDHomeNavigationHistoryViewController::commitEditingStyle(platform::TableView&, platform::CellEditingStyle style,
                                                               const platform::IndexPath& indexPath) {
  if (style == platform::CellEditingStyle::Delete) deleteItemAtIndexPath(indexPath);
}

void VDHomeNavigationHistoryViewController::didSelectRowAt(platform::TableView& table,
                                                          const platform::IndexPath& indexPath) {
  table.deselectRow(indexPath, true);
  if (isDeleteHistorySection(indexPath.section)) {
    if (!history_->deleteAlert) return deleteNavigationHistory();
    const auto& texts = *history_->deleteAlert;
    auto alert = platform::AlertController::make(texts.title, texts.subtitle);
    alert->addAction(platform::AlertAction::make(texts.cancel, platform::AlertActionStyle::Cancel));
    auto weak = weakSelf<VDHomeNavigationHistoryViewController>();
    alert->addAction(platform::AlertAction::make(texts.accept, platform::AlertActionStyle::Destructive,
                                                 [weak](platform::AlertAction&) {
                                                   if (auto screen = weak.lock()) screen->deleteNavigationHistory();
                                                 }));
    presentViewController(alert, true);
    return;
  }
  auto item = history_ ? history_->itemAtIndexPath(indexPath) : nullptr;
  if (!item || !item->permalink) return;
  if (auto url = VDHomeUtils::routableURL(item->permalink->absoluteString())) pushViewControllerForURLAnimated(*url, true);
}

// ---- Deletion and favourites ----

void VDHomeNavigationHistoryViewController::deleteItemAtIndexPath(const platform::IndexPath& indexPath) {
  auto group = history_ ? history_->groupAtIndex(indexPath.section) : nullptr;
  auto removed = group ? group->removeItemAtIndex(indexPath.row) : nullptr;
  if (!removed) return;
  if (removed->identifier && !removed->identifier->empty()) {
    if (auto service = VDHomeNavigationHistoryDeleteFactory::createDeleteItemServiceWithItemId(*removed->identifier))
      service->performDelete();
  }
  if (group->itemsCount() > 0) {
    tableView_->deleteRows({indexPath}, platform::RowAnimation::Left);
    return;
  }
  history_->removeGroupAtIndex(indexPath.section);
  if (history_->groupsCount() == 0) {
    showEmptyContentViews();
  } else {
    tableView_->deleteSections({indexPath.section}, platform::RowAnimation::Left);
  }
}

void VDHomeNavigationHistoryViewController::deleteNavigationHistory() {
  if (auto service = VDHomeNavigationHistoryDeleteFactory::createDeleteAllItemsService()) service->performDelete();
  if (history_) history_->deleteAllHistory();
  showEmptyContentViews();
}

void VDHomeNavigationHistoryViewController::updateBookmarkWithItem(
    const platform::Ref<VDHomeNavigationHistoryItemModel>& item) {
  if (!item || !item->identifier || item->identifier->empty()) return;
  auto bookmarks = VDBookmarksManager::sharedBookmarksInstance();
  if (item->bookmarked) {
    bookmarks->removeFavoriteWithId(*item->identifier);
    item->bookmarked = false;
  } else {
    bookmarks->addFavoriteWithItemId(*item->identifier);
    item->bookmarked = true;
  }
  if (auto path = history_ ? history_->indexPathForItem(item) : std::nullopt)
    tableView_->reloadRows({*path}, platform::RowAnimation::None);
}

void VDHomeNavigationHistoryViewController::updateBookmarkForItemIdBookmarked(const std::string& itemId,
                                                                            bool bookmarked) {
  if (itemId.empty() || !history_) return;
  auto item = history_->itemWithItemId(itemId);
  if (!item) return;
  item->bookmarked = bookmarked;
  if (auto path = history_->indexPathForItem(item); path && isViewLoaded())
    tableView_->reloadRows({*path}, platform::RowAnimation::None);
}
