#include <gtest/gtest.h>

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "OnDemandTestSupport.h"
#include "Testing/Fixture.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"
#include "VDOnDemandResources/RemoteResources/VDODImageRequestHandler.h"

namespace odrtest {
namespace {

const double kStart = platform::timeIntervalSince1970(platform::testing::kStartDate);
const std::string kSearch = "/remote_resources/search";

class OnDemandRefreshTest : public OnDemandTest {
 protected:
  // A refresh was recorded an hour ago; the clock is now.
  void SetUp() override {
    OnDemandTest::SetUp();
    VDODRemoteResources::saveLastCacheUpdate(platform::dateByAdding(platform::testing::kStartDate, -3600));
  }

  void cache(std::initializer_list<const char*> names) {
    for (const char* name : names)
      ASSERT_TRUE(resources->cache()->storeImageWithId(platform::Image::named(name), name));
  }
  bool cached(const std::string& name) const { return resources->cache()->existsImageWithImageId(name); }

  // The first page's URL, as the refresh builds it.
  std::string firstPageUrl() const {
    return VDODImageRequestHandler::buildUrlWithBase(resources->baseURL(), "/search", kStart - 3600, VDODDensity(1),
                                                     "es_AR");
  }

  // Runs the refresh until the date moves or `ended` holds, then lets every task finish.
  bool refresh(const std::function<bool()>& ended = [] { return false; }) {
    resources->cleanCache();
    bool ok = runUntil([&] { return VDODRemoteResources::lastCacheUpdateDate() == kStart || ended(); });
    return drain() && ok;
  }
};

TEST_F(OnDemandRefreshTest, TheFirstRefreshEverOnlyRecordsTheDate) {
  platform::UserDefaults::standard()->removeObject(VDODLastUpdateKey);
  EXPECT_EQ(VDODRemoteResources::lastCacheUpdateDate(), 0);
  resources->cleanCache();
  EXPECT_EQ(VDODRemoteResources::lastCacheUpdateDate(), kStart);
  EXPECT_TRUE(drain());
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(OnDemandRefreshTest, DeletesWhatChangedPageByPage) {
  cache({"flag_ar", "flag_br", "unchanged"});
  auto outside = resources->cache()->dataPath().parent_path() / "secret";
  ASSERT_TRUE(platform::files::writeAtomically(outside, "x"));
  std::string second = server.url(kSearch + "?page=2");
  server.route("GET", kSearch, Answer::json(R"({"links": {"self": "x", "next": ")" + second + R"("},
                                "data": [{"name": "flag_ar"}, {"name": "never_cached"}, {"name": "../secret"},
                                         {"compound_name": "nameless"}]})"));
  server.route("GET", kSearch + "?page=2",
               Answer::json(R"({"links": {"self": ")" + second + R"(", "last": ")" + second + R"("},
                                "data": [{"name": "flag_br"}]})"));

  ASSERT_TRUE(refresh());
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].params, (testserver::Fields{{"type", "image"},
                                                    {"density", "2x"},
                                                    {"locale", "es_AR"},
                                                    {"updated_at", std::to_string(int64_t(kStart) - 3600)}}));
  EXPECT_EQ(requests[1].query, "page=2");
  EXPECT_FALSE(cached("flag_ar"));
  EXPECT_FALSE(cached("flag_br"));
  EXPECT_TRUE(cached("unchanged"));
  EXPECT_TRUE(platform::files::exists(outside));
  EXPECT_TRUE(
      platform::log::containsText("Successfully removed " + resources->cache()->dataPath().string() + "/flag_ar"));
  EXPECT_FALSE(platform::log::containsText("never_cached"));
  EXPECT_TRUE(VDIssueTracker::loggedExceptions().empty());
}

struct PagingCase {
  const char* label;
  std::string firstLinks;  // the "links" member of the first page (after "{")
  size_t requests;
};

class OnDemandPagingTest : public OnDemandRefreshTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(OnDemandPagingTest, EndsWhenThereIsNoNewPageToRead) {
  const auto& c = GetParam();
  auto replace = [&](std::string text) {
    for (auto [token, value] : {std::pair<std::string, std::string>{"FIRST", firstPageUrl()},
                                {"P2", server.url(kSearch + "?page=2")},
                                {"P3", server.url(kSearch + "?page=3")}}) {
      for (size_t at; (at = text.find(token)) != std::string::npos;) text.replace(at, token.size(), value);
    }
    return text;
  };
  server.route("GET", kSearch, Answer::json(replace("{" + c.firstLinks + "}")));
  // Page 2 names itself differently from its "last" link, which points to page 3; page 3 leads back to page 2.
  server.route("GET", kSearch + "?page=2", Answer::json(replace(R"({"links": {"self": "P2-alias", "last": "P3"}})")));
  server.route("GET", kSearch + "?page=3", Answer::json(replace(R"({"links": {"next": "P2"}})")));
  ASSERT_TRUE(refresh());
  EXPECT_EQ(server.requestCount(), c.requests);
  EXPECT_EQ(VDODRemoteResources::lastCacheUpdateDate(), kStart);
}

INSTANTIATE_TEST_SUITE_P(
    Links, OnDemandPagingTest,
    ::testing::Values(PagingCase{"NoLinks", "", 1},
                      PagingCase{"LastIsThisPage", R"("links": {"self": "FIRST", "last": "FIRST"})", 1},
                      PagingCase{"NoNextNoLast", R"("links": {"self": "FIRST"})", 1},
                      PagingCase{"NextIsThisPage", R"("links": {"next": "FIRST"})", 1},
                      PagingCase{"LastLoopsBack", R"("links": {"self": "FIRST", "last": "P2"})", 3}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(OnDemandRefreshTest, AFailedPageIsReportedAndLeavesTheDate) {
  double before = VDODRemoteResources::lastCacheUpdateDate();
  cache({"flag_ar"});
  server.route("GET", kSearch,
               Answer::json(R"({"links": {"next": ")" + server.url(kSearch + "?page=2") +
                            R"("}, "data": [{"name": "flag_ar"}]})"));
  server.route("GET", kSearch + "?page=2", Answer::json(R"({"message":"boom"})", 500));
  ASSERT_TRUE(refresh([] { return !VDIssueTracker::loggedExceptions().empty(); }));
  EXPECT_EQ(server.requestCount(), 2u);
  EXPECT_FALSE(cached("flag_ar"));  // the pages read before the failure still count
  EXPECT_EQ(VDODRemoteResources::lastCacheUpdateDate(), before);
  auto reports = VDIssueTracker::loggedExceptions();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].exception.name, "VDODResourcesException");
  EXPECT_EQ(reports[0].exception.reason, "Failure performing api call to get updated elements of on-demand-resources");
  EXPECT_EQ(platform::json::stringFor(reports[0].exception.userInfo, "response"), R"({"message":"boom"})");

  // A body that is not a page is reported the same way.
  for (const char* body : {"not json", R"(["flag_ar"])", R"({"data": "flag_ar"})"}) {
    server.route("GET", kSearch, Answer::json(body));
    size_t reported = VDIssueTracker::loggedExceptions().size();
    ASSERT_TRUE(refresh([&] { return VDIssueTracker::loggedExceptions().size() > reported; })) << body;
    EXPECT_EQ(VDIssueTracker::loggedExceptions().size(), reported + 1) << body;
    EXPECT_EQ(VDODRemoteResources::lastCacheUpdateDate(), before) << body;
  }
}

TEST(OnDemandRefreshFailure, NoNetworkAndTimeOutAreNotReported) {
  for (int64_t code : {platform::URLError::kNotConnectedToInternet, platform::URLError::kTimedOut}) {
    VDODRemoteResources::updatedResourcesFailureWithError(vdnetworking::makeError(code, "offline"));
  }
  EXPECT_TRUE(VDIssueTracker::loggedExceptions().empty());
  VDODRemoteResources::updatedResourcesFailureWithError(
      vdnetworking::makeError(platform::URLError::kCannotConnectToHost, "refused"));
  EXPECT_EQ(VDIssueTracker::loggedExceptions().size(), 1u);
}

}  // namespace
}  // namespace odrtest
