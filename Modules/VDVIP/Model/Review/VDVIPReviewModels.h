#pragma once
// The product reviews: the page card's model, one page of full reviews of the reviews screen, a review (also
// the answer of a vote), a reading record and a row's cached heights. Made once from decoded JSON; only the
// reviews list changes them afterwards (a review's state, the first page's growing reviews). Main loop.
//
// Values "as sent" keep the JSON value (string or number); readers use its text (reviewText) or its number.
// Nested records of a page (main, summary, best and worst review, paging) are made even from missing objects.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "UI/Text/AttributedText.h"
#include "VDUI/Html/VDHtml.h"
#include "VDVIP/Model/VDVIPSection.h"
#include "VDVIP/Placeholders/VDVIPPaging.h"

namespace vdvip {
// The text form of a value as sent: a string as it is, an integral number without fraction, else nothing.
std::optional<std::string> reviewText(const std::optional<platform::json::Value>& value);
// Its integer value: a number, or a string that reads as one; 0 otherwise.
int64_t reviewInteger(const std::optional<platform::json::Value>& value);
}  // namespace vdvip

struct VDVIPReviewInfoModel {
  explicit VDVIPReviewInfoModel(platform::json::ObjectView record);
  std::optional<double> rating;
  std::optional<std::string> title;
  std::optional<std::string> content;
};

// The model of the page's "reviews" card; its own tag mapping makes "b" the semibold extra-small font.
class VDVIPReviewsCardModel : public VDVIPSectionModel, public VDHtmlAttributeProvider {
  VD_OBJECT(VDVIPReviewsCardModel)
 public:
  explicit VDVIPReviewsCardModel(platform::json::ObjectView record);
  void processAttributesForTagAttributes(const std::string& tag, VDHtmlTagAttributes& attributes) override;

  std::optional<platform::json::Value> ranking;  // "rating"
  double stars = 0;
  std::optional<platform::json::Value> infoReview;  // "info"
  std::optional<platform::json::Value> url;
  std::optional<platform::AttributedText> attributeTitle;  // "attribute" "title", from HTML
  std::vector<VDVIPReviewInfoModel> reviews;  // "preview_reviews"
};

inline constexpr int64_t VDVIPReviewStateNone = 0;
inline constexpr int64_t VDVIPReviewStateLiked = 1;
inline constexpr int64_t VDVIPReviewStateDisliked = 2;

class VDVIPReviewModel : public VDVIPSectionModel {
  VD_OBJECT(VDVIPReviewModel)
 public:
  explicit VDVIPReviewModel(platform::json::ObjectView record);
  // The id as text ("123" for the number 123 and for the text "123").
  std::string idText() const { return vdvip::reviewText(idReview).value_or(""); }

  std::optional<platform::json::Value> idReview;  // "id"
  std::optional<platform::json::Value> createdTimeReview;  // "created_time_message"
  std::optional<platform::json::Value> title;
  std::optional<platform::json::Value> fullContent;  // "content"
  std::optional<platform::json::Value> rate;
  std::optional<platform::json::Value> likes;
  std::optional<platform::json::Value> dislikes;
  std::optional<platform::json::Value> valorization;
  std::optional<platform::json::Value> display;
  int64_t state = VDVIPReviewStateNone;  // the user's vote on this screen; never read from the answer
};

class VDVIPSummaryReviewsModel : public VDVIPSectionModel {
  VD_OBJECT(VDVIPSummaryReviewsModel)
 public:
  explicit VDVIPSummaryReviewsModel(platform::json::ObjectView record);
  std::optional<platform::json::Value> rating;
  std::optional<platform::json::Value> stars;
  std::optional<platform::json::Value> avgLabel;
  std::optional<std::vector<std::string>> ratingLevels;  // "rating_levels" split at every ","
};

class VDVIPMainReviewModel : public VDVIPSectionModel {
  VD_OBJECT(VDVIPMainReviewModel)
 public:
  explicit VDVIPMainReviewModel(platform::json::ObjectView record);
  std::optional<platform::json::Value> vertical;
  platform::Ref<VDVIPSummaryReviewsModel> summary;
  platform::Ref<VDVIPReviewModel> bestReview;
  platform::Ref<VDVIPReviewModel> worstReview;
};

struct VDVIPReviewsTrackInfo {
  explicit VDVIPReviewsTrackInfo(platform::json::ObjectView record);
  bool enable = false;
  int64_t minTime = 0;  // milliseconds
};

// One page of reviews.
class VDVIPReviewsInformation : public VDVIPSectionModel {
  VD_OBJECT(VDVIPReviewsInformation)
 public:
  explicit VDVIPReviewsInformation(platform::json::ObjectView record);
  // The number of reviews under the page's filter (0 when the answer has none).
  int64_t total() const { return paging->total ? static_cast<int64_t>(*paging->total) : 0; }

  platform::Ref<VDVIPMainReviewModel> mainModel;
  platform::Ref<VDVIPPaging> paging;
  std::vector<platform::Ref<VDVIPReviewModel>> reviews;
  std::optional<VDVIPReviewsTrackInfo> trackInfo;  // only when "track_info" is an object
};

// The reading of one review, sent by the read tracking.
struct VDVIPReviewsShown {
  explicit VDVIPReviewsShown(platform::json::ObjectView record);
  // The six keys; "time" truncated to whole milliseconds.
  platform::json::Object toDictionary() const;

  std::optional<std::string> reviewId;
  int64_t position = 0;
  double time = 0;
  int64_t length = 0;
  std::optional<std::string> filter;
  int64_t words = 0;
};

// The measured heights of one row of the reviews list.
struct VDVIPReviewsCellState {
  double cellHeight = 0;
  double cellExpandedHeight = 0;
  bool canExpand = false;
};
