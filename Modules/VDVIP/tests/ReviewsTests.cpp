#include <gtest/gtest.h>

#include "Foundation/Http/HttpClient.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "VDUI/Snackbar/VDSnackbar.h"
#include "VDVIP/Model/Review/VDVIPReviewModels.h"
#include "VDVIP/Screen/Reviews/VDVIPReviewsViewController.h"
#include "VDVIP/Screen/Reviews/VDVIPTabReviewsViewController.h"
#include "VDVIP/Services/VDVIPReviewsService.h"
#include "VDVIP/Utils/VDVIPUtils.h"
#include "VIPTestSupport.h"

namespace {

using platform::Ref;
using testserver::Answer;

using viptest::jsonOf;

std::string page(int first, int count, int total) {
  std::string reviews;
  for (int id = first; id < first + count; ++id) {
    if (!reviews.empty()) reviews += ",";
    reviews += R"({"id": )" + std::to_string(id) + R"(, "title": "T", "content": "Bien", "likes": 3, "dislikes": 0})";
  }
  return R"({"paging": {"offset": 0, "limit": 10, "total": )" + std::to_string(total) + R"(}, "reviews": [)" +
         reviews + "]}";
}

TEST(ReviewModelTest, PagesAlwaysHaveTheirNestedRecords) {
  VDVIPReviewsInformation empty(jsonOf("{}"));
  EXPECT_TRUE(empty.reviews.empty());
  EXPECT_FALSE(empty.trackInfo);
  ASSERT_TRUE(empty.mainModel && empty.mainModel->summary && empty.mainModel->bestReview);
  EXPECT_EQ(empty.total(), 0);

  VDVIPReviewsInformation full(jsonOf(R"({"main": {"summary": {"rating_levels": "3,1,0,7,22"}},
    "paging": {"total": 15}, "track_info": {"enable": true, "min_time": 1500},
    "reviews": [{"id": "7", "likes": 7, "state": 2}]})"));
  EXPECT_EQ(full.mainModel->summary->ratingLevels, (std::vector<std::string>{"3", "1", "0", "7", "22"}));
  EXPECT_EQ(full.total(), 15);
  ASSERT_TRUE(full.trackInfo);
  EXPECT_EQ(full.trackInfo->minTime, 1500);
  ASSERT_EQ(full.reviews.size(), 1u);
  EXPECT_EQ(full.reviews[0]->state, 0) << "the answer never sets the user's vote";
  EXPECT_EQ(vdvip::reviewText(full.reviews[0]->likes), "7");

  VDVIPReviewsShown shown(jsonOf(R"({"review_id": "7", "position": 2, "time": 1532.9, "filter": "all"})"));
  EXPECT_EQ(shown.toDictionary().at("time").as_int64(), 1532);

  VDVIPReviewsCardModel card(jsonOf(R"({"stars": 4.5, "attribute": {"title": "Talle <b>justo</b>"}})"));
  ASSERT_TRUE(card.attributeTitle);
  ASSERT_EQ(card.attributeTitle->size(), 2u);
  EXPECT_EQ((*card.attributeTitle)[1].font->size, 12) << "bold is one size step smaller";
}

TEST(ReviewsServiceTest, FiltersPickThePathAndIdsStayOneSegment) {
  const struct {
    int64_t filter;
    const char* path;
  } cases[] = {{0, "/vips/VDA%2F1/reviews"}, {1, "/vips/VDA%2F1/reviews/positive"},
               {2, "/vips/VDA%2F1/reviews/negative"}, {5, "/vips/VDA%2F1/reviews/negative"}};
  for (const auto& c : cases) {
    VDVIPReviewsService service("VDA/1");
    service.callToReviewsServiceWithPageWithType(20, c.filter);
    EXPECT_EQ(service.config()->path(), c.path) << c.filter;
    EXPECT_EQ(platform::json::stringify(service.config()->queryParams()), R"({"offset":20})");
  }
  VDVIPReviewsService vote;
  vote.postDislikeToReview("1/../../like");
  EXPECT_EQ(vote.config()->path(), "/vips/reviews/1%2F..%2F..%2Flike/dislike");
  EXPECT_EQ(vote.config()->httpMethod(), 2);
  EXPECT_EQ(vote.authenticationMode(), 1);
}

class ReviewsListTest : public viptest::VIPServerTest {
 protected:
  void SetUp() override {
    VIPServerTest::SetUp();
    viptest::signIn();
  }
  // A list of the filter, with its view loaded in a navigation stack, sharing `principal` with its siblings.
  Ref<VDVIPReviewsViewController> makeList(int64_t filter) {
    auto list = std::make_shared<VDVIPReviewsViewController>();
    list->initWithDictionary({{"params", platform::json::Object{{"itemId", "VDA123"}}}});
    list->serviceType = filter;
    list->principalController = principal;
    // A short table: only the rows scrolled to are shown.
    list->view()->setFrame({{0, 0}, {375, 100}});
    list->tableViewReviews()->setFrame({{0, 0}, {375, 100}});
    return list;
  }
  bool idle() { return waitFor([] { return platform::HttpClient::requestsInFlight() == 0; }); }

  Ref<platform::Object> principal = std::make_shared<platform::Object>();
};

TEST_F(ReviewsListTest, PagesLoadByOffsetUntilTheTotal) {
  server.route("GET", "/vips/VDA123/reviews?offset=0", Answer::json(page(100, 10, 15)));
  server.route("GET", "/vips/VDA123/reviews?offset=10", Answer::json(page(110, 5, 15)));
  auto list = makeList(0);
  auto& table = *list->tableViewReviews();
  EXPECT_EQ(list->tableReviewsDelegate()->reviewsData.size(), 3u) << "three skeleton rows while loading";
  EXPECT_EQ(list->tableReviewsDelegate()->heightForRowAt(table, platform::IndexPath::forRow(0, 0)), 143.0);

  list->loadFirstPage();
  ASSERT_TRUE(waitFor([&] { return list->actualPage == 10; }));
  EXPECT_EQ(list->tableReviewsDelegate()->reviewsData.size(), 10u);

  // Showing the last row asks for the next page behind three skeleton rows.
  table.scrollToRow(platform::IndexPath::forRow(9, 0), platform::ScrollPosition::Bottom);
  table.layoutIfNeeded();
  ASSERT_TRUE(server.waitForRequests(2));
  EXPECT_EQ(server.lastRequest()->query, "offset=10");
  EXPECT_EQ(list->tableReviewsDelegate()->reviewsData.size(), 13u);
  ASSERT_TRUE(waitFor([&] { return list->actualPage == 15; }));
  EXPECT_EQ(list->information->reviews.size(), 15u);

  table.scrollToRow(platform::IndexPath::forRow(14, 0), platform::ScrollPosition::Bottom);
  table.layoutIfNeeded();
  list->userScrollToEndTable();
  ASSERT_TRUE(idle());
  EXPECT_EQ(server.requestCount(), 2u) << "at the total nothing more is asked";
}

TEST_F(ReviewsListTest, AnEmptyPageBelowTheTotalEndsTheList) {
  server.route("GET", "/vips/VDA123/reviews/positive?offset=0", Answer::json(page(100, 2, 9)));
  server.route("GET", "/vips/VDA123/reviews/positive?offset=2", Answer::json(page(0, 0, 9)));
  auto list = makeList(1);
  list->loadFirstPage();
  ASSERT_TRUE(waitFor([&] { return list->actualPage == 2; }));
  EXPECT_EQ(server.lastRequest()->path, "/vips/VDA123/reviews/positive");
  list->userScrollToEndTable();
  ASSERT_TRUE(server.waitForRequests(2));
  ASSERT_TRUE(idle());
  list->userScrollToEndTable();
  ASSERT_TRUE(idle());
  EXPECT_EQ(server.requestCount(), 2u);
  EXPECT_EQ(list->tableReviewsDelegate()->reviewsData.size(), 2u);
}

TEST_F(ReviewsListTest, AVoteReachesTheSiblingListsOfItsScreen) {
  server.route("GET", "/vips/VDA123/reviews?offset=0", Answer::json(page(120, 5, 5)));
  server.route("GET", "/vips/VDA123/reviews/positive?offset=0", Answer::json(page(121, 3, 3)));
  server.route("PUT", "/vips/reviews/123/like", Answer::json(R"({"id": "123", "likes": 4})"));
  auto all = makeList(0);
  auto positive = makeList(1);
  auto stranger = makeList(1);
  stranger->principalController = std::make_shared<platform::Object>();  // the list of another screen
  for (const auto& list : {all, positive, stranger}) list->loadFirstPage();
  ASSERT_TRUE(waitFor([&] { return all->actualPage == 5 && positive->actualPage == 3 && stranger->actualPage == 3; }));

  std::vector<Ref<VDVIPReviewModel>> posted;
  auto token = platform::NotificationCenter::defaultCenter()->addObserverForName(
      "0", nullptr, [&](const platform::Notification& n) {
        posted.push_back(std::dynamic_pointer_cast<VDVIPReviewModel>(n.object));
      });
  all->userTouchLikeWithId("123");
  ASSERT_TRUE(waitFor([&] { return !all->totalActionVoteUpSuccessful.empty(); }));
  platform::NotificationCenter::defaultCenter()->removeObserver(token.get());

  auto request = server.lastRequest();
  EXPECT_EQ(request->method, "PUT");
  EXPECT_EQ(request->body, "{}");
  EXPECT_EQ(request->header("Authorization"), "Bearer test-token");
  ASSERT_EQ(posted.size(), 1u);
  ASSERT_TRUE(posted[0]);
  EXPECT_EQ(posted[0]->state, VDVIPReviewStateLiked);
  EXPECT_EQ(all->totalActionVoteUpSuccessful, (std::vector<std::string>{"123"}));
  EXPECT_EQ(positive->information->reviews[2]->state, VDVIPReviewStateLiked) << "ids compare as text";
  EXPECT_EQ(stranger->information->reviews[2]->state, VDVIPReviewStateNone);
  auto cell = std::dynamic_pointer_cast<VDVIPReviewViewCell>(positive->tableReviewsDelegate()->cellForRowAt(
      *positive->tableViewReviews(), platform::IndexPath::forRow(2, 0)));
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->buttonLike()->isSelected());
  EXPECT_FALSE(cell->buttonDislike()->isSelected());
  EXPECT_EQ(cell->buttonLike()->title(), " 4");

  // A post that is not a review, or that comes from no list, changes nothing.
  platform::NotificationCenter::defaultCenter()->postNotificationName("0", std::make_shared<platform::Object>());
  EXPECT_EQ(positive->information->reviews.size(), 3u);
}

TEST_F(ReviewsListTest, AForbiddenVoteShowsTheServersMessageAndOtherFailuresNothing) {
  server.route("GET", "/vips/VDA123/reviews?offset=0", Answer::json(page(120, 5, 5)));
  server.route("PUT", "/vips/reviews/123/like", Answer::json(R"({"message": "No"})", 403));
  server.route("PUT", "/vips/reviews/124/dislike", Answer::json("{}", 500));
  auto list = makeList(0);
  navigation = platform::NavigationController::withRoot(list);  // on screen, where snackbars show
  driver.emplace(platform::testing::UIDriver::forRoot(navigation));
  list->loadFirstPage();
  ASSERT_TRUE(waitFor([&] { return list->actualPage == 5; }));
  list->userTouchDislikeWithId("124");
  ASSERT_TRUE(server.waitForRequests(2));
  ASSERT_TRUE(idle());
  EXPECT_FALSE(VDSnackbar::currentSnackbar());
  list->userTouchLikeWithId("123");
  ASSERT_TRUE(waitFor([] { return VDSnackbar::currentSnackbar() != nullptr; }));
  EXPECT_EQ(VDSnackbar::currentSnackbar()->title(), "No");
  EXPECT_TRUE(list->totalActionVoteUpSuccessful.empty());
  EXPECT_EQ(list->information->reviews[3]->state, VDVIPReviewStateNone);
}

TEST_F(ReviewsListTest, TheReviewsRouteOpensThreeListsThatLoadWhenTheirTabIsSelected) {
  server.route("GET", "/vips/VDA123/reviews?offset=0", Answer::json(page(120, 5, 5)));
  server.route("GET", "/vips/VDA123/reviews/negative?offset=0", Answer::json(page(0, 0, 0)));
  auto screen = std::dynamic_pointer_cast<VDVIPTabReviewsViewController>(VDRouter::router()->viewControllerForURLIsPublic(
      platform::Url::parse("kelto://item/VDA123/reviews?vertical=srv"), false));
  ASSERT_TRUE(screen);
  navigation = platform::NavigationController::withRoot(screen);
  driver.emplace(platform::testing::UIDriver::forRoot(navigation));
  driver->settle();
  EXPECT_EQ(screen->title(), VDVIPUtils::vipLocalizedString("VDVIP_reviews_title_controller_service"));
  ASSERT_TRUE(waitFor([&] { return screen->reviewControllerAll()->actualPage == 5; }));
  EXPECT_EQ(server.requestCount(), 1u) << "only the first tab loads at once";
  EXPECT_EQ(screen->reviewControllerNegative()->principalController.lock(), screen);

  screen->moveToTab(2);
  ASSERT_TRUE(waitFor([&] { return screen->reviewControllerNegative()->noContentView() != nullptr; }));
  EXPECT_EQ(server.lastRequest()->path, "/vips/VDA123/reviews/negative");
  EXPECT_TRUE(screen->reviewControllerAll()->view()->isHidden());
  EXPECT_FALSE(screen->reviewControllerNegative()->view()->isHidden());
}

}  // namespace
