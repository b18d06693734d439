#pragma once
// The reviews of one item under one filter (serviceType: 0 all, 1 positive, 2 negative), paged by offset
// while the user scrolls, with like and dislike votes. Made by the tabbed reviews screen, one per filter.
//
// Paging: the first page (offset 0) fills the list; showing the last row while reviews remain below the
// paging total adds three skeleton rows and asks the next page at the number of reviews held (actualPage).
// An empty page ends the list. A failed page shows the retry button and the connection snackbar.
// Votes: PUT like/dislike as the signed-in user; a success replaces the review, counts its id and is posted
// as the notification named after this list's filter ("0", "1", "2") with the review as its object, which
// the sibling lists of the same screen (same principalController) take. A 403 shows the server's "message".
// Pages and votes use separate service objects, so a page never stops a vote in flight.
// Main loop.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Controls/Button.h"
#include "UI/Lists/TableView.h"
#include "VDVIP/Model/Review/VDVIPReviewModels.h"
#include "VDVIP/Screen/Reviews/VDVIPReviewsTableSource.h"
#include "VDVIP/Services/VDVIPReviewsService.h"

class VDVIPReviewsViewController : public VDViewController, public VDVIPReviewsTableDelegate {
  VD_OBJECT(VDVIPReviewsViewController)
 public:
  VDVIPReviewsViewController() = default;
  ~VDVIPReviewsViewController() override;
  void initWithDictionary(const platform::json::Object& parameters) override;

  void loadFirstPage();
  void userDidSelectTabWithIndex(int64_t index);
  // The retry button's action.
  void reloadDataDidTouch();

  // VDVIPReviewsTableDelegate
  void userScrollToEndTable() override;
  void userTouchLikeWithId(const std::string& reviewId) override;
  void userTouchDislikeWithId(const std::string& reviewId) override;
  int64_t totalReview() override;
  std::optional<std::string> getItemId() override { return itemId; }
  std::optional<VDVIPReviewsTrackInfo> getReviewsTrackInfo() override;
  std::string getServiceType() override;

  platform::Ref<VDVIPReviewsInformation> information;
  int64_t serviceType = 0;
  std::optional<std::string> vertical;
  platform::Weak<platform::Object> principalController;
  std::optional<std::string> itemId;
  platform::json::Object dataQueryInfo;
  int64_t actualPage = -1;
  std::vector<std::string> totalActionVoteUpSuccessful;
  std::vector<std::string> totalActionVoteDownSuccessful;

  const platform::Ref<platform::TableView>& tableViewReviews() const { return tableViewReviews_; }
  const platform::Ref<VDVIPReviewsTableSource>& tableReviewsDelegate() const { return tableSource_; }
  const platform::Ref<platform::Button>& retryButton() const { return retryButton_; }
  // The empty state, when it is shown.
  const platform::Ref<platform::View>& noContentView() const { return noContentView_; }
  // The notification name of a filter's votes.
  static std::string voteNotificationName(int64_t filter) { return std::to_string(filter); }

 protected:
  void viewDidLoad() override;

 private:
  void callToPaggingService();
  void requestPage(int64_t offset, bool first);
  void chargeReviewsInTable();
  std::optional<size_t> updateReviewValueWithModel(const platform::Ref<VDVIPReviewModel>& review);
  void vote(const std::string& reviewId, bool like);
  void voteSucceeded(const platform::Ref<VDVIPReviewModel>& review, bool like);
  void pageFailed();
  void showInformationWhenIsEmpltyAndPositive(int64_t filter);
  void showFeedSnackBarWithMessage(const std::string& message);
  void loadNotifications();
  void reloadRow(size_t row);

  platform::Ref<platform::TableView> tableViewReviews_;
  platform::Ref<VDVIPReviewsTableSource> tableSource_;
  platform::Ref<VDVIPReviewsService> pageService_;
  std::vector<platform::Ref<VDVIPReviewsService>> voteServices_;
  platform::Ref<platform::Button> retryButton_;
  platform::Ref<platform::View> noContentView_;
  std::vector<platform::Ref<platform::Object>> observers_;
};
