#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Foundation/Files/Files.h"
#include "OnDemandTestSupport.h"

namespace odrtest {
namespace {

struct Outcome {
  std::optional<platform::Image> image;
  std::optional<platform::Error> error;
  int calls = 0;
  bool done() const { return calls > 0; }
};

class OnDemandImageTest : public OnDemandTest {
 protected:
  std::shared_ptr<Outcome> get(const std::string& name, const platform::Ref<platform::ImageView>& view = nullptr) {
    auto outcome = std::make_shared<Outcome>();
    resources->getImageWithNamePlaceItInSuccessFailure(
        name, view,
        [outcome](const platform::Image& image) {
          EXPECT_TRUE(platform::MainLoop::isMainThread());
          outcome->image = image;
          ++outcome->calls;
        },
        [outcome](const platform::Error& error) {
          EXPECT_TRUE(platform::MainLoop::isMainThread());
          outcome->error = error;
          ++outcome->calls;
        });
    return outcome;
  }

  static const std::string imagePath(const std::string& name) { return "/remote_resources/image/" + name; }
};

TEST_F(OnDemandImageTest, DownloadsOnceInTheScreensVariantThenServesFromTheCache) {
  server.route("GET", imagePath("flag_ar"), Answer(200, png(64, 32)).withHeader("Content-Type", "image/png"));
  auto view = std::make_shared<platform::ImageView>();

  auto first = get("flag_ar", view);
  ASSERT_TRUE(runUntil([&] { return first->done(); }));
  ASSERT_TRUE(first->image) << first->error->debugDescription();
  EXPECT_EQ(first->image->name, "flag_ar");
  EXPECT_EQ(first->image->width, 64);
  EXPECT_EQ(first->image->height, 32);
  EXPECT_EQ(view->image(), first->image);
  EXPECT_TRUE(resources->cache()->existsImageWithImageId("flag_ar"));
  auto request = server.lastRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->params, (testserver::Fields{{"type", "image"}, {"density", "2x"}, {"locale", "es_AR"}}));
  EXPECT_FALSE(request->header("Authorization"));

  auto otherView = std::make_shared<platform::ImageView>();
  auto second = get("flag_ar", otherView);
  ASSERT_TRUE(runUntil([&] { return second->done(); }));
  EXPECT_EQ(second->image, first->image);
  EXPECT_EQ(otherView->image(), first->image);
  EXPECT_EQ(server.requestCount(), 1u);

  // The cache outlives the facade: a new one reads the same file.
  auto cached = VDODCache().loadImageWithId("flag_ar");
  EXPECT_EQ(cached, first->image);
}

TEST_F(OnDemandImageTest, NamesThatAreNotPlainAreRefusedBeforeAnyFileOrRequest) {
  // A file beside the cache folder that a climbing name would reach.
  auto outside = resources->cache()->dataPath().parent_path() / "secret";
  ASSERT_TRUE(platform::files::writeAtomically(outside, "x"));
  for (const char* name : {"", "..", "../secret", "a/b", "/etc/passwd"}) {
    auto view = std::make_shared<platform::ImageView>();
    auto outcome = get(name, view);
    ASSERT_TRUE(runUntil([&] { return outcome->done(); })) << name;
    ASSERT_TRUE(outcome->error) << name;
    EXPECT_EQ(outcome->error->code, platform::URLError::kBadURL) << name;
    EXPECT_FALSE(view->image()) << name;
  }
  EXPECT_TRUE(drain());
  EXPECT_EQ(server.requestCount(), 0u);
  EXPECT_TRUE(platform::files::exists(outside));
}

TEST_F(OnDemandImageTest, FailuresReachTheCallerAndCacheNothing) {
  server.route("GET", imagePath("missing"), Answer::json(R"({"message":"not found"})", 404));
  server.route("GET", imagePath("garbage"), Answer::text("<html>not a picture</html>"));
  for (auto [name, code] : {std::pair<const char*, int64_t>{"missing", 404},
                            std::pair<const char*, int64_t>{"garbage", platform::URLError::kCannotDecodeContentData}}) {
    auto view = std::make_shared<platform::ImageView>();
    auto outcome = get(name, view);
    ASSERT_TRUE(runUntil([&] { return outcome->done(); })) << name;
    ASSERT_TRUE(outcome->error) << name;
    EXPECT_EQ(outcome->error->code, code) << name;
    EXPECT_FALSE(outcome->image) << name;
    EXPECT_FALSE(view->image()) << name;
    EXPECT_FALSE(resources->cache()->existsImageWithImageId(name)) << name;
  }
  EXPECT_TRUE(drain());
  EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(OnDemandImageTest, WithoutViewOrCallbacksTheImageIsStillCached) {
  server.route("GET", imagePath("banner%20one"), Answer(200, png(10, 10)));
  resources->getImageWithNamePlaceItInSuccessFailure("banner one", nullptr, nullptr, nullptr);
  EXPECT_TRUE(drain());
  EXPECT_TRUE(resources->cache()->existsImageWithImageId("banner one"));
  EXPECT_EQ(server.lastRequest()->path, "/remote_resources/image/banner%20one");
}

TEST_F(OnDemandImageTest, AReusedViewShowsOnlyTheImageItLastAskedFor) {
  server.route("GET", imagePath("old"), Answer(200, png(1, 1)).withDelay(150));
  server.route("GET", imagePath("new"), Answer(200, png(2, 2)));
  auto view = std::make_shared<platform::ImageView>();
  auto old = get("old", view);
  auto fresh = get("new", view);
  ASSERT_TRUE(runUntil([&] { return old->done() && fresh->done(); }));
  ASSERT_TRUE(old->image);
  ASSERT_TRUE(view->image());
  EXPECT_EQ(view->image()->name, "new");
}

TEST_F(OnDemandImageTest, AnUnreadableCacheFileIsFetchedAgain) {
  ASSERT_TRUE(platform::files::writeAtomically(resources->cache()->dataPath() / "flag_uy", "damaged"));
  server.route("GET", imagePath("flag_uy"), Answer(200, png(8, 4)));
  auto outcome = get("flag_uy");
  ASSERT_TRUE(runUntil([&] { return outcome->done(); }));
  ASSERT_TRUE(outcome->image);
  EXPECT_EQ(outcome->image->width, 8);
  EXPECT_TRUE(drain());
  EXPECT_EQ(resources->cache()->loadImageWithId("flag_uy"), outcome->image);
}

TEST_F(OnDemandImageTest, TwoRequestsForTheSameUncachedNameBothDownload) {
  server.route("GET", imagePath("logo"), Answer(200, png(3, 3)));
  auto a = get("logo");
  auto b = get("logo");
  ASSERT_TRUE(runUntil([&] { return a->done() && b->done(); }));
  EXPECT_TRUE(a->image && b->image);
  EXPECT_EQ(server.requestCount(), 2u);
}

TEST(OnDemandSetup, OnlyTheFirstInitializationCountsAndTheDefaultsFollowTheSettings) {
  testserver::TestServer server;
  ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
  EXPECT_EQ(VDODRemoteResources::sharedInstance()->baseURL(), server.baseUrl() + "/remote_resources");

  auto locale = std::make_shared<FixedLocaleProvider>("es_MX");
  VDODRemoteResources::initializeWithBaseURLDensityProviderLocaleProvider(
      "http://127.0.0.1:1/first", VDODDefaultDensityProvider::provider(), locale);
  VDODRemoteResources::initializeWithBaseURLDensityProviderLocaleProvider(
      "http://127.0.0.1:1/second", VDODDefaultDensityProvider::provider(), std::make_shared<FixedLocaleProvider>("x"));
  auto shared = VDODRemoteResources::sharedInstance();
  EXPECT_EQ(shared->baseURL(), "http://127.0.0.1:1/first");
  EXPECT_EQ(shared->localeProvider(), locale);
  EXPECT_EQ(shared->cache()->dataPath(), platform::files::documentsDirectory() / "vdOnDemandImages");
}

}  // namespace
}  // namespace odrtest
