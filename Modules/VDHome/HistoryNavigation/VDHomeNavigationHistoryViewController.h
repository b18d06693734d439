#pragma once
// The history of visited items as a grouped table: one section per group the server formed (its label as a
// 64-point header), one row per item, and a last row that deletes everything when the page names one.
// Reached by "kelto://home/navigation".
//
// Loading shows the loading message; an empty page shows the page's empty texts; a failure shows the
// full-screen error with retry. A row opens the item's link (only a link the router may open); swiping a row
// deletes that visit (VDHomeNavigationHistoryDeleteFactory); the delete-all row asks with the page's alert
// when it has one. The favourite button of a row adds or removes the favourite; the six favourites
// notifications keep the rows in step. A login that ends invalidates the running request and loads again.
// Main loop only.

#include <optional>
#include <string>

#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Controls/Button.h"
#include "UI/Controls/Label.h"
#include "UI/Lists/TableView.h"
#include "VDHome/HistoryNavigation/VDHomeNavigationHistory.h"

class VDHomeNavigationHistoryItemViewCell : public platform::TableViewCell {
  VD_OBJECT(VDHomeNavigationHistoryItemViewCell)

 public:
  VDHomeNavigationHistoryItemViewCell();
  void showItem(const VDHomeNavigationHistoryItemModel& item);
  void setDidTapBookmarkButtonBlock(std::function<void()> block) { bookmarkTapped_ = std::move(block); }
  const platform::Ref<platform::Label>& itemName() const { return itemName_; }
  const platform::Ref<platform::Label>& price() const { return price_; }
  const platform::Ref<platform::Label>& originalPrice() const { return originalPrice_; }
  const platform::Ref<platform::Button>& bookmark() const { return bookmark_; }
  void layoutSubviews() override;

 private:
  platform::Ref<platform::ImageView> thumbnail_;
  platform::Ref<platform::Label> itemName_, price_, originalPrice_, discount_, variation_, info_;
  platform::Ref<platform::Button> bookmark_;
  std::function<void()> bookmarkTapped_;
};

class VDHomeNavigationHistoryViewController : public VDViewController,
                                              public platform::TableViewDataSource,
                                              public platform::TableViewDelegate {
  VD_OBJECT(VDHomeNavigationHistoryViewController)

 public:
  static inline const std::string kItemIdentifier = "VDHomeNavigationHistoryItemViewIdentifier";
  static inline const std::string kDeleteIdentifier = "VDHomeNavigationHistoryDeleteItemsViewIdentifier";

  VDHomeNavigationHistoryViewController() = default;
  ~VDHomeNavigationHistoryViewController() override;
  std::string screenName() override { return "/home/navigation"; }

  const platform::Ref<platform::TableView>& tableView() const { return tableView_; }
  const platform::Ref<platform::View>& emptyHistoryView() const { return emptyView_; }
  const platform::Ref<VDHomeNavigationHistoryModel>& history() const { return history_; }
  const platform::Ref<VDHomeNavigationHistoryService>& service() const { return service_; }

  void loadHistory();
  int numberOfGroups() const;
  bool isDeleteHistorySection(int section) const;
  void deleteItemAtIndexPath(const platform::IndexPath& indexPath);
  void deleteNavigationHistory();
  void updateBookmarkWithItem(const platform::Ref<VDHomeNavigationHistoryItemModel>& item);

  int numberOfSections(platform::TableView& table) override { return numberOfGroups(); }
  int numberOfRowsInSection(platform::TableView& table, int section) override;
  platform::Ref<platform::TableViewCell> cellForRowAt(platform::TableView& table,
                                                     const platform::IndexPath& indexPath) override;
  std::optional<std::string> titleForHeaderInSection(platform::TableView& table, int section) override;
  std::optional<double> heightForHeaderInSection(platform::TableView& table, int section) override;
  bool canEditRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;
  void commitEditingStyle(platform::TableView& table, platform::CellEditingStyle style,
                          const platform::IndexPath& indexPath) override;
  void didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;

 protected:
  void viewDidLoad() override;

 private:
  void showLoadingViews();
  void showContentViews();
  void showEmptyContentViews();
  void showErrorViewsWithError(const platform::Error& error);
  void updateBookmarkForItemIdBookmarked(const std::string& itemId, bool bookmarked);

  platform::Ref<platform::TableView> tableView_;
  platform::Ref<platform::View> emptyView_;
  platform::Ref<platform::Label> emptyTitle_, emptySubtitle_;
  platform::Ref<platform::View> errorView_;
  platform::Ref<VDHomeNavigationHistoryService> service_;
  platform::Ref<VDHomeNavigationHistoryModel> history_;
  platform::Ref<platform::Object> observerToken_ = std::make_shared<platform::Object>();
};
