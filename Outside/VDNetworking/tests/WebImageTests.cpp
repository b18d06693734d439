#include <gtest/gtest.h>

#include <filesystem>

#include "NetworkingTestSupport.h"
#include "VDNetworking/Images/VDImageDecoding.h"
#include "VDNetworking/Images/VDWebImageCache.h"
#include "VDNetworking/Images/VDWebImageCacheManager.h"
#include "VDNetworking/Images/VDWebImageLoading.h"
#include "VDNetworking/Transport/VDNetworkingSessionManager.h"

namespace vdtest {
namespace {

std::string png(uint32_t width, uint32_t height, size_t padding = 16) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
  }
  return bytes + std::string(padding, '\0');
}

std::string jpeg(uint16_t width, uint16_t height) {
  std::string bytes("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
  bytes += std::string("\xFF\xFF\xC2\x00\x11\x08", 6);  // a fill byte, then a progressive frame header
  for (uint16_t v : {height, width}) {
    bytes.push_back(static_cast<char>(v >> 8));
    bytes.push_back(static_cast<char>(v & 0xFF));
  }
  return bytes + std::string(10, '\0');
}

TEST(VDImageDecoding, ReadsTheSizeFromPictureHeaders) {
  struct Case {
    std::string name, bytes;
    std::optional<VDImageFormat> format;
    double width = 0, height = 0;
  };
  const std::vector<Case> cases = {
      {"png", png(640, 480), VDImageFormat::PNG, 640, 480},
      {"jpeg", jpeg(1200, 900), VDImageFormat::JPEG, 1200, 900},
      {"gif", std::string("GIF89a\x20\x03\x58\x02", 10) + "rest", VDImageFormat::GIF, 800, 600},
      {"png truncated", png(640, 480).substr(0, 20), std::nullopt},
      {"png zero width", png(0, 10), std::nullopt},
      {"jpeg without a frame", std::string("\xFF\xD8\xFF\xD9", 4), std::nullopt},
      {"jpeg with a bad segment length", std::string("\xFF\xD8\xFF\xE0\x00\x01xxxx", 10), std::nullopt},
      {"jpeg cut inside the frame header", jpeg(10, 10).substr(0, 28), std::nullopt},
      {"html", "<html><body>Not found</body></html>", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const auto& c : cases) {
    auto header = vdReadImageHeader(c.bytes);
    ASSERT_EQ(header.has_value(), c.format.has_value()) << c.name;
    if (!header) continue;
    EXPECT_EQ(header->format, *c.format) << c.name;
    EXPECT_EQ(header->width, c.width) << c.name;
    EXPECT_EQ(header->height, c.height) << c.name;
  }
  EXPECT_EQ(vdImageFromData("webp bytes", "https://i/x.webp", true)->width, 0);  // said to be a picture
  EXPECT_FALSE(vdImageFromData("webp bytes", "https://i/x.webp", false));
}

class WebImageCacheTest : public ::testing::Test {
 protected:
  platform::Image image(const std::string& url, double side) { return platform::Image{{}, side, side, url}; }
  std::filesystem::path directory = platform::files::cachesDirectory() / "cache-under-test";
};

TEST_F(WebImageCacheTest, MemoryKeepsTheMostRecentlyUsedWithinItsCost) {
  auto cache = std::make_shared<VDWebImageCache>(directory);
  cache->setMemoryCostLimit(3 * 400);  // three 10x10 pictures (10 * 10 * 4 each)
  for (const char* url : {"u1", "u2", "u3"}) cache->storeImage(url, image(url, 10), "b");
  EXPECT_EQ(cache->memoryCost(), 1200u);
  ASSERT_TRUE(cache->imageFromMemory("u1"));  // u1 becomes the most recent; u2 is now the oldest
  cache->storeImage("u4", image("u4", 10), "b");
  EXPECT_FALSE(cache->imageFromMemory("u2"));
  for (const char* url : {"u1", "u3", "u4"}) EXPECT_TRUE(cache->imageFromMemory(url)) << url;

  cache->storeImage("huge", image("huge", 100), "b");  // costs more than the whole limit: not kept
  EXPECT_FALSE(cache->imageFromMemory("huge"));
  EXPECT_EQ(cache->memoryCount(), 3u);
  cache->setMemoryCostLimit(400);
  EXPECT_EQ(cache->memoryCount(), 1u);
  EXPECT_TRUE(cache->imageFromMemory("u4"));
  cache->waitForDisk();
}

TEST_F(WebImageCacheTest, DiskEvictsTheLeastRecentlyUsedAndRemembersTheOrderAcrossARestart) {
  const std::string bytes = png(4, 4, 100);  // each entry's file holds the magic, the URL and the bytes
  auto cache = std::make_shared<VDWebImageCache>(directory);
  auto time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (const char* url : {"https://i/a", "https://i/b", "https://i/c"}) {
    cache->storeImage(url, image(url, 4), bytes);
    cache->waitForDisk();
    time += std::chrono::seconds(1);  // distinct times of use, oldest first
    std::filesystem::last_write_time(directory / VDWebImageCache::fileNameForURL(url), time);
  }
  const size_t entry = cache->diskUsage() / 3;
  cache->clearMemory();
  // Reading "a" from disk makes it the most recent.
  std::optional<platform::Image> found;
  bool answered = false;
  cache->queryDisk("https://i/a", [&](std::optional<platform::Image> image) {
    found = image;
    answered = true;
  });
  ASSERT_TRUE(platform::MainLoop::main().runUntil([&] { return answered; }));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->width, 4);
  EXPECT_EQ(found->url, "https://i/a");
  EXPECT_TRUE(cache->imageFromMemory("https://i/a"));  // a disk hit is kept in memory too

  // A restarted cache over the same folder keeps the order: shrinking evicts "b" first, then "c".
  auto restarted = std::make_shared<VDWebImageCache>(directory);
  restarted->setDiskByteLimit(2 * entry);
  EXPECT_FALSE(restarted->diskContains("https://i/b"));
  EXPECT_TRUE(restarted->diskContains("https://i/a"));
  EXPECT_TRUE(restarted->diskContains("https://i/c"));
  restarted->setDiskByteLimit(entry);
  EXPECT_FALSE(restarted->diskContains("https://i/c"));
  EXPECT_TRUE(restarted->diskContains("https://i/a"));
  EXPECT_EQ(restarted->diskUsage(), entry);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory), {}), 1);

  // A file under another URL's name is a miss, never a wrong picture.
  std::filesystem::rename(directory / VDWebImageCache::fileNameForURL("https://i/a"),
                          directory / VDWebImageCache::fileNameForURL("https://i/z"));
  auto third = std::make_shared<VDWebImageCache>(directory);
  answered = false;
  third->queryDisk("https://i/z", [&](std::optional<platform::Image> image) {
    found = image;
    answered = true;
  });
  ASSERT_TRUE(platform::MainLoop::main().runUntil([&] { return answered; }));
  EXPECT_FALSE(found);
  EXPECT_TRUE(std::filesystem::is_empty(directory));
  EXPECT_EQ(third->diskUsage(), 0u);
}

TEST_F(WebImageCacheTest, TheManagerSetsTheLimitsOfTheSharedCache) {
  auto manager = std::make_shared<VDWebImageCacheManager>();
  manager->setMemoryCacheCostLimit(6000000);
  manager->setDiskCacheByteLimit(41943040);
  manager.reset();
  EXPECT_EQ(VDWebImageCache::shared()->memoryCostLimit(), 6000000u);
  EXPECT_EQ(VDWebImageCache::shared()->diskByteLimit(), 41943040u);
  EXPECT_EQ(VDWebImageCache::shared()->directory(), platform::files::cachesDirectory() / "VDWebImageCache");
}

// ---- Loading into image views -----------------------------------------------------------------------------------

class WebImageLoadingTest : public NetworkingTest {
 protected:
  struct Recorder {
    std::vector<VDWebImageResult> results;
    VDWebImageCompletionBlock block() {
      return [this](const VDWebImageResult& result) {
        EXPECT_TRUE(platform::MainLoop::isMainThread());
        results.push_back(result);
      };
    }
  };
  void TearDown() override { VDWebImageCache::shared()->waitForDisk(); }
};

TEST_F(WebImageLoadingTest, DownloadsOnceThenServesFromMemoryAndDisk) {
  server.route("GET", "/pics/lamp.png", Answer(200, png(320, 240)).withHeader("Content-Type", "image/png"));
  const std::string url = server.url("/pics/lamp.png");
  auto view = std::make_shared<platform::ImageView>();
  Recorder recorder;
  VDNetworkingSessionManager::sharedInstance()->addInterceptor(
      [](platform::HttpRequest& request) { request.setHeader("X-Location", "private"); });
  signIn();

  vd_setImageFromURL(view, url, platform::Image::named("placeholder"), recorder.block());
  EXPECT_EQ(view->imageURL(), url);
  EXPECT_EQ(view->imageName(), "placeholder");
  EXPECT_TRUE(recorder.results.empty());  // never inside the call
  ASSERT_TRUE(runUntil([&] { return !recorder.results.empty(); }));
  ASSERT_EQ(recorder.results.size(), 1u);
  const auto& first = recorder.results[0];
  ASSERT_TRUE(first.image) << (first.error ? first.error->debugDescription() : "");
  EXPECT_FALSE(first.error);
  EXPECT_EQ(first.cacheType, VDWebImageCacheType::None);
  EXPECT_EQ(*view->image(), (platform::Image{{}, 320, 240, url}));
  auto seen = server.lastRequest();
  EXPECT_EQ(seen->header("X-Location"), std::nullopt);  // no API interceptors on picture hosts
  EXPECT_EQ(seen->header("Authorization"), std::nullopt);

  auto other = std::make_shared<platform::ImageView>();
  vd_setImageFromURL(other, url, recorder.block());
  ASSERT_TRUE(runUntil([&] { return recorder.results.size() == 2; }));
  EXPECT_EQ(recorder.results[1].cacheType, VDWebImageCacheType::Memory);
  EXPECT_EQ(other->image()->width, 320);

  VDWebImageCache::shared()->waitForDisk();
  VDWebImageCache::shared()->clearMemory();
  vd_setImageFromURL(other, url, recorder.block());
  ASSERT_TRUE(runUntil([&] { return recorder.results.size() == 3; }));
  EXPECT_EQ(recorder.results[2].cacheType, VDWebImageCacheType::Disk);
  EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(WebImageLoadingTest, AReusedViewShowsOnlyThePictureItLastAskedFor) {
  server.route("GET", "/slow.png", Answer(200, png(10, 10)).withHeader("Content-Type", "image/png").withDelay(200));
  server.route("GET", "/fast.png", Answer(200, png(20, 20)).withHeader("Content-Type", "image/png"));
  auto cell = std::make_shared<platform::ImageView>();
  Recorder slow, fast;

  vd_setImageFromURL(cell, server.url("/slow.png"), slow.block());
  ASSERT_TRUE(runUntil([&] { return server.requestCount() == 1; }));  // the download has started
  vd_setImageFromURL(cell, server.url("/fast.png"), fast.block());
  ASSERT_TRUE(runUntil([&] { return !slow.results.empty() && !fast.results.empty(); }));

  ASSERT_EQ(slow.results.size(), 1u);
  ASSERT_TRUE(slow.results[0].error);
  EXPECT_EQ(slow.results[0].error->code, VDNetworkingOperationErrorCodeCancelled);
  EXPECT_FALSE(slow.results[0].image);
  ASSERT_EQ(fast.results.size(), 1u);
  EXPECT_TRUE(fast.results[0].image);
  EXPECT_EQ(cell->imageURL(), server.url("/fast.png"));
  EXPECT_EQ(cell->image()->width, 20);
  EXPECT_FALSE(vd_isLoadingImage(cell));

  // Superseding a memory hit before it is delivered still reports a cancellation, not the old picture.
  Recorder hit, latest;
  vd_setImageFromURL(cell, server.url("/fast.png"), hit.block());
  vd_setImageFromURL(cell, server.url("/slow.png"), platform::Image::named("loading"), latest.block());
  ASSERT_TRUE(runUntil([&] { return !hit.results.empty(); }));
  EXPECT_TRUE(hit.results[0].error && !hit.results[0].image);
  EXPECT_EQ(cell->imageName(), "loading");
  vd_cancelCurrentImageLoad(cell);
  ASSERT_TRUE(runUntil([&] { return !latest.results.empty(); }));
  EXPECT_EQ(latest.results[0].error->code, VDNetworkingOperationErrorCodeCancelled);
  EXPECT_EQ(cell->imageName(), "loading");  // cancel leaves the view as it is
  EXPECT_EQ(latest.results.size(), 1u);
}

TEST_F(WebImageLoadingTest, FailuresAreReportedOnce) {
  server.route("GET", "/missing.png", Answer::json(R"({"error":"not_found"})", 404));
  server.route("GET", "/page.png", Answer::text("<html>oops</html>"));
  struct Case {
    std::string url;
    int64_t code;
  };
  const std::vector<Case> cases = {
      {server.url("/missing.png"), 404},
      {server.url("/page.png"), platform::URLError::kCannotDecodeContentData},
      {"file:///etc/passwd", platform::URLError::kBadURL},
      {"", platform::URLError::kBadURL},
  };
  for (const auto& c : cases) {
    auto view = std::make_shared<platform::ImageView>();
    Recorder recorder;
    vd_setImageFromURL(view, c.url, platform::Image::named("placeholder"), recorder.block());
    ASSERT_TRUE(runUntil([&] { return !recorder.results.empty(); })) << c.url;
    ASSERT_EQ(recorder.results.size(), 1u);
    ASSERT_TRUE(recorder.results[0].error) << c.url;
    EXPECT_EQ(recorder.results[0].error->code, c.code) << c.url;
    EXPECT_EQ(view->imageName(), "placeholder") << c.url;
  }
  EXPECT_FALSE(VDWebImageCache::shared()->diskContains(server.url("/page.png")));
}

}  // namespace
}  // namespace vdtest
