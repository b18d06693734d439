#pragma once
// The rows of a reviews list: reviews and skeleton rows (while a page loads), their measured heights
// (cached per position: collapsed, expanded, whether the text can expand), the expanded rows, the vote
// buttons and the request for the next page when the last row shows. Main loop.

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "UI/Lists/TableView.h"
#include "VDVIP/Model/Review/VDVIPReviewModels.h"
#include "VDVIP/Views/Reviews/VDVIPReviewViewCell.h"

class VDVIPReviewsTableDelegate {
 public:
  virtual ~VDVIPReviewsTableDelegate() = default;
  virtual void userScrollToEndTable() = 0;
  virtual void userTouchLikeWithId(const std::string& reviewId) = 0;
  virtual void userTouchDislikeWithId(const std::string& reviewId) = 0;
  virtual int64_t totalReview() = 0;
  virtual std::optional<std::string> getItemId() = 0;
  virtual std::optional<VDVIPReviewsTrackInfo> getReviewsTrackInfo() = 0;
  virtual std::string getServiceType() = 0;
};

class VDVIPReviewsTableSource : public platform::Object,
                                public platform::TableViewDataSource,
                                public platform::TableViewDelegate {
  VD_OBJECT(VDVIPReviewsTableSource)
 public:
  static constexpr double kSkeletonHeight = 143.0;
  static constexpr int kSkeletonRows = 3;

  // A row: a review, or nothing for a skeleton row.
  using Row = platform::Ref<VDVIPReviewModel>;

  // initWithBounds:withDictInfo:
  VDVIPReviewsTableSource(const platform::Rect& bounds, platform::json::Object dataQueryInfo);

  void addExtraValues();
  void removeExtraValues();
  void clearStateCache() { stateCache.clear(); }
  // reviewsData = a copy of the reviews (skeleton rows go).
  void setReviews(const std::vector<platform::Ref<VDVIPReviewModel>>& reviews) {
    reviewsData.assign(reviews.begin(), reviews.end());
  }

  int numberOfRowsInSection(platform::TableView& table, int section) override;
  platform::Ref<platform::TableViewCell> cellForRowAt(platform::TableView& table,
                                                      const platform::IndexPath& indexPath) override;
  std::optional<double> heightForRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;
  void didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;
  void willDisplayCell(platform::TableView& table, platform::TableViewCell& cell,
                       const platform::IndexPath& indexPath) override;

  std::vector<Row> reviewsData;
  std::weak_ptr<VDVIPReviewsTableDelegate> delegate;
  platform::json::Object dataQueryInfo;
  std::vector<int> expandedCells;
  std::map<std::string, VDVIPReviewsCellState> stateCache;
  platform::Rect tableBounds;
  std::map<std::string, std::string> reviewIdReload;

 private:
  double heightAtIndexPath(const platform::IndexPath& indexPath, bool estimate);
  void fetchNextPage();
  platform::Ref<VDVIPReviewViewCell> prototypeReviewCell_;
};
