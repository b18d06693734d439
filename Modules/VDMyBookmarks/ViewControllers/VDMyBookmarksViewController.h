#pragma once
// The favourites tab's root. Signed in: the user's favourites, a page at a time (GET the detailed
// bookmarks; the next page, from the number held, when one of the last two rows shows and the total is
// larger), with pull to refresh, an empty view, a full-screen error with retry, swipe to delete
// (VDBookmarksManager; one "DELETE_FAVORITE" event), a tap that opens "kelto://item/?id=<id>", and the cart
// button while the cart is enabled. Signed out: the login view, whose button posts the sign-up context
// ("normal", "SHOW_FAVORITE") and asks for the list, which needs a login.
//
// While the tab is hidden it records favourites added or removed elsewhere: a removed favourite it holds
// leaves the list at once; on the next appearance an addition reloads the whole list and other removals
// lower the total. Main loop only; every callback holds the screen weakly.

#include <optional>
#include <string>
#include <vector>

#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Lists/RefreshControl.h"
#include "UI/Lists/TableView.h"
#include "VDCart/Views/VDCartBarButtonItem.h"
#include "VDMyBookmarks/Services/VDMyBookmarksService.h"
#include "VDMyBookmarks/Views/VDMyBookmarksViews.h"
#include "Vendaro/Shell/VDTabBarProtocols.h"

inline const std::string kVDFavoriteCellIdentifier = "kFavoriteCellIdentifier";

class VDMyBookmarksViewController : public VDViewController,
                                    public platform::TableViewDataSource,
                                    public platform::TableViewDelegate,
                                    public VDMyBookmarksViewCellDelegate,
                                    public VDTabBarRootViewControllerDelegate {
  VD_OBJECT(VDMyBookmarksViewController)

 public:
  VDMyBookmarksViewController() = default;
  ~VDMyBookmarksViewController() override;

  std::string screenName() override { return "/MYVD/BOOKMARKS/LIST/"; }

  // ---- State ----
  const platform::Ref<platform::TableView>& tableView() const { return tableView_; }
  const platform::Ref<VDMyBookmarksStrategy>& strategy() const { return strategy_; }
  const platform::Ref<VDMyBookmarksInformation>& bookmarksInformation() const { return information_; }
  const platform::Ref<VDMyBookmarksService>& bookmarksService() const { return service_; }
  const std::vector<std::string>& deletedBookmarks() const { return deletedBookmarks_; }
  const std::vector<std::string>& addedBookmarks() const { return addedBookmarks_; }
  const platform::Ref<VDMyBookmarksLoginView>& loginView() const { return loginView_; }
  const platform::Ref<VDMyBookmarksEmptyView>& emptyView() const { return emptyView_; }
  const platform::Ref<platform::View>& errorView() const { return errorView_; }
  const platform::Ref<VDCartBarButtonItem>& cartBarButtonItem() const { return cartBarButtonItem_; }

  // ---- Loading ----
  void fetchBookmarks();
  void refreshBookmarks();
  void fetchNextPage();
  void checkBookmarksChanges();
  void deleteBookmarkFromItem(const platform::Ref<VDMyBookmarksItem>& item);
  void refreshNavigationBarButton();

  // ---- Table ----
  int numberOfRowsInSection(platform::TableView& table, int section) override;
  platform::Ref<platform::TableViewCell> cellForRowAt(platform::TableView& table,
                                                     const platform::IndexPath& indexPath) override;
  void commitEditingStyle(platform::TableView& table, platform::CellEditingStyle style,
                          const platform::IndexPath& indexPath) override;
  std::optional<double> heightForRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(platform::TableView&, int) override { return 0; }
  void didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;
  void willDisplayCell(platform::TableView& table, platform::TableViewCell& cell,
                       const platform::IndexPath& indexPath) override;

  void didTapLink(const std::optional<std::string>& link) override;
  void refreshRootViewController() override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

 private:
  void registerForNotifications();
  void setupCartBarButton();
  void fetchBookmarksWithOffset(std::optional<int64_t> offset);
  void fetchBookmarksSucceeded(const platform::json::Object& answer);
  void fetchBookmarksFailed(const std::optional<platform::Error>& error);
  void showLoginView();
  void refreshEmptyView();
  void showErrorViewWithError(const std::optional<platform::Error>& error);
  void hideErrors();
  void expandFooterSpinner();
  void collapseFooterSpinner();
  void registrationPostNotification();
  void didDeleteFavoriteSuccessfully(const std::string& itemId);
  void favoriteAdded(const std::string& itemId);
  void didFailAdding(const std::string& itemId);
  void didFailDeletingFavorite(const std::string& itemId);
  void userLogin();
  void userLogout();
  bool isLoading() const;

  platform::Ref<platform::TableView> tableView_;
  platform::Ref<VDMyBookmarksService> service_;
  platform::Ref<VDMyBookmarksInformation> information_;
  platform::Ref<VDMyBookmarksStrategy> strategy_;
  std::vector<std::string> deletedBookmarks_;
  std::vector<std::string> addedBookmarks_;
  platform::Ref<VDMyBookmarksCell> prototypeCell_;
  platform::Ref<platform::RefreshControl> refreshControl_;
  platform::Ref<platform::View> footerView_;
  platform::Ref<VDMyBookmarksLoginView> loginView_;
  platform::Ref<VDMyBookmarksEmptyView> emptyView_;
  platform::Ref<platform::View> errorView_;
  std::map<std::string, double> heightCache_;
  platform::Ref<VDCartBarButtonItem> cartBarButtonItem_;
  std::optional<std::string> cartCallbackKey_;
  platform::Ref<platform::Object> observerToken_ = std::make_shared<platform::Object>();
};
