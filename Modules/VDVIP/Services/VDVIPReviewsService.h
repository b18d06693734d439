#pragma once
// The reviews requests, on the front-end API; one service object per request (VDVIPBaseService: the caller
// sets the callbacks and dispatch()es):
//   GET /vips/<itemId>/reviews?offset=N             filter 0, all reviews
//   GET /vips/<itemId>/reviews/positive?offset=N    filter 1
//   GET /vips/<itemId>/reviews/negative?offset=N    any other filter
//       the result is a platform::Ref<VDVIPReviewsInformation>; default authentication mode.
//   PUT /vips/reviews/<reviewId>/like (or /dislike), body {}, authentication mode 1 (the signed-in user)
//       the result is the updated review, a platform::Ref<VDVIPReviewModel> with state 0.
// Item and review ids are single encoded path segments: an id never changes which endpoint is called.
// An answer that is not a JSON object is a failure (kCannotParseResponse).

#include <cstdint>
#include <string>

#include "VDVIP/Model/Review/VDVIPReviewModels.h"
#include "VDVIP/Services/VDVIPBaseService.h"

class VDVIPReviewsService : public VDVIPBaseService {
  VD_OBJECT(VDVIPReviewsService)

 public:
  VDVIPReviewsService() = default;
  // initWithItemId:
  explicit VDVIPReviewsService(std::string itemId) : itemId_(std::move(itemId)) {}

  // callToReviewsServiceWithPage:withType:
  void callToReviewsServiceWithPageWithType(int64_t offset, int64_t filter);
  void postLikeToReview(const std::string& reviewId);
  void postDislikeToReview(const std::string& reviewId);

  const std::string& itemId() const { return itemId_; }

 private:
  void configureVote(const std::string& reviewId, const char* vote);
  std::string itemId_;
};
