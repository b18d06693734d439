#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "Foundation/Http/HttpClient.h"
#include "Foundation/Threads/MainLoop.h"
#include "Testing/Fixture.h"
#include "VDSquasha/Compression/VDSquasha.h"
#include "testserver/TestServer.h"

using platform::Result;

namespace {

std::string readFixture(const std::string& name) {
  std::ifstream in(platform::testing::fixturePath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string everyByteValue() {
  std::string bytes;
  for (int round = 0; round < 3; ++round) {
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  }
  return bytes;
}

// Text that compresses but not to nothing: repeated words mixed with noise.
std::string mixedPayload(size_t size) {
  std::mt19937 rng(7);
  std::string bytes;
  while (bytes.size() < size) {
    bytes += "{\"path\":\"/vip/item\",\"id\":";
    bytes += std::to_string(rng() % 100000);
    bytes += "},";
  }
  bytes.resize(size);
  return bytes;
}

void expectFailure(const Result<std::string>& result, int64_t code, const std::string& label) {
  ASSERT_FALSE(result.ok()) << label;
  EXPECT_EQ(result.error().domain, VDSquashaErrorDomain) << label;
  EXPECT_EQ(result.error().code, code) << label << ": " << result.error().localizedDescription();
}

}  // namespace

TEST(VDSquasha, RoundTripsEveryFormat) {
  const std::vector<std::pair<std::string, std::string>> inputs = {
      {"empty", ""},
      {"one byte", "x"},
      {"every byte value", everyByteValue()},
      {"1 MiB of JSON-like text", mixedPayload(1 << 20)},
  };
  for (auto format : {VDSquashaFormat::GZip, VDSquashaFormat::Zlib, VDSquashaFormat::RawDeflate}) {
    for (int level : {VDSquasha::kDefaultLevel, 0, 1, 9}) {
      for (const auto& [label, input] : inputs) {
        SCOPED_TRACE(label + ", format " + std::to_string(static_cast<int>(format)) + ", level " +
                     std::to_string(level));
        auto compressed = VDSquasha::compressData(input, format, level);
        ASSERT_TRUE(compressed.ok()) << compressed.error().localizedDescription();
        auto restored = VDSquasha::decompressData(*compressed, input.size(), format);
        ASSERT_TRUE(restored.ok()) << restored.error().localizedDescription();
        EXPECT_EQ(*restored, input);
      }
    }
  }
}

TEST(VDSquasha, GZipOutputIsAStableGZipMember) {
  std::string text = mixedPayload(10000);
  auto first = dataByGZipCompressingWithError(text);
  auto second = dataByGZipCompressingWithError(text);
  ASSERT_TRUE(first.ok());
  ASSERT_TRUE(second.ok());
  ASSERT_GE(first->size(), 18u);
  EXPECT_EQ(static_cast<unsigned char>((*first)[0]), 0x1f);
  EXPECT_EQ(static_cast<unsigned char>((*first)[1]), 0x8b);
  EXPECT_EQ((*first)[2], 8);                             // deflate
  EXPECT_EQ(first->substr(4, 4), std::string(4, '\0'));  // no time stamp
  EXPECT_EQ(*first, *second);
  EXPECT_LT(first->size(), text.size() / 2);
  auto back = dataByGZipDecompressingDataWithError(*first);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(*back, text);
}

TEST(VDSquasha, ReadsEveryMemberWrittenByAnotherGZip) {
  // Two members written by the gzip command-line tool and joined with cat.
  auto text = dataByGZipDecompressingDataWithError(readFixture("two-members.gz"));
  ASSERT_TRUE(text.ok()) << text.error().localizedDescription();
  EXPECT_EQ(*text, "The quick brown fox jumps over the lazy dog.\nSecond member.\n");
}

TEST(VDSquasha, ServerReadsTheGZipBody) {
  testserver::TestServer server;
  server.route("POST", "/tracks", testserver::Answer::empty(204));
  // Kept small: the loopback server (cpp-httplib 0.11) answers 413 to gzip bodies of more than about 4 KB.
  std::string payload = "[" + mixedPayload(6000) + "]";
  auto body = dataByGZipCompressingWithError(payload);
  ASSERT_TRUE(body.ok());

  platform::HttpRequest request(server.url("/tracks"), "POST");
  request.setHeader("Content-Encoding", "gzip");
  request.body = *body;
  std::optional<Result<platform::HttpResponse>> answer;
  platform::HttpClient::shared()->send(std::move(request),
                                       [&](Result<platform::HttpResponse> result) { answer = std::move(result); });
  ASSERT_TRUE(platform::MainLoop::main().runUntil([&] { return answer.has_value(); }));
  ASSERT_TRUE(answer->ok()) << answer->error().debugDescription();
  EXPECT_EQ((*answer)->statusCode, 204);
  ASSERT_EQ(server.requestCount("POST", "/tracks"), 1u);
  EXPECT_EQ(server.lastRequest()->body, payload);
}

TEST(VDSquasha, BombStopsAtTheLimit) {
  const size_t memberSize = size_t{8} << 20;
  auto member = dataByGZipCompressingWithError(std::string(memberSize, '\0'));
  ASSERT_TRUE(member.ok());
  ASSERT_LT(member->size(), 16u * 1024);

  expectFailure(dataByGZipDecompressingDataWithError(*member, 1 << 20), kVDSquashaErrorSizeLimitExceeded, "1 MiB cap");
  expectFailure(dataByGZipDecompressingDataWithError(*member, memberSize - 1), kVDSquashaErrorSizeLimitExceeded,
                "one byte short");
  auto exact = dataByGZipDecompressingDataWithError(*member, memberSize);
  ASSERT_TRUE(exact.ok());
  EXPECT_EQ(exact->size(), memberSize);

  // Members that are each small enough still count against one total: 40 x 8 MiB passes the default cap.
  std::string bomb;
  for (int i = 0; i < 40; ++i) bomb += *member;
  ASSERT_GT(40 * memberSize, kVDSquashaDefaultMaxDecompressedSize);
  expectFailure(dataByGZipDecompressingDataWithError(bomb), kVDSquashaErrorSizeLimitExceeded, "many members");

  auto zlibBomb = VDSquasha::compressData(std::string(memberSize, 'a'), VDSquashaFormat::Zlib);
  ASSERT_TRUE(zlibBomb.ok());
  expectFailure(VDSquasha::decompressData(*zlibBomb, 4096, VDSquashaFormat::Zlib), kVDSquashaErrorSizeLimitExceeded,
                "zlib");
}

TEST(VDSquasha, EveryCutShortStreamIsRefused) {
  for (auto format : {VDSquashaFormat::GZip, VDSquashaFormat::Zlib, VDSquashaFormat::RawDeflate}) {
    auto whole = VDSquasha::compressData(mixedPayload(3000), format);
    ASSERT_TRUE(whole.ok());
    for (size_t length = 0; length < whole->size(); ++length) {
      expectFailure(
          VDSquasha::decompressData(std::string_view(*whole).substr(0, length), 1 << 20, format),
          kVDSquashaErrorTruncatedData,
          "format " + std::to_string(static_cast<int>(format)) + ", first " + std::to_string(length) + " bytes");
    }
  }
}

TEST(VDSquasha, DamagedOrForeignInputIsRefused) {
  std::string text = mixedPayload(5000);
  std::string gzip = *dataByGZipCompressingWithError(text);
  std::string zlib = *VDSquasha::compressData(text, VDSquashaFormat::Zlib);
  auto flipped = [](std::string bytes, size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x55);
    return bytes;
  };

  struct Case {
    std::string label;
    std::string bytes;
    VDSquashaFormat format;
  };
  const std::vector<Case> cases = {
      {"plain text as gzip", "not compressed at all, just text", VDSquashaFormat::GZip},
      {"plain text as zlib", "not compressed at all, just text", VDSquashaFormat::Zlib},
      {"zlib read as gzip", zlib, VDSquashaFormat::GZip},
      {"gzip read as zlib", gzip, VDSquashaFormat::Zlib},
      {"wrong method byte", flipped(gzip, 2), VDSquashaFormat::GZip},
      {"wrong CRC", flipped(gzip, gzip.size() - 6), VDSquashaFormat::GZip},
      {"wrong length", flipped(gzip, gzip.size() - 1), VDSquashaFormat::GZip},
      {"wrong Adler-32", flipped(zlib, zlib.size() - 1), VDSquashaFormat::Zlib},
      {"garbage after the gzip member", gzip + "garbage", VDSquashaFormat::GZip},
      {"zero padding after the gzip member", gzip + std::string(8, '\0'), VDSquashaFormat::GZip},
      {"bytes after the zlib stream", zlib + "x", VDSquashaFormat::Zlib},
  };
  for (const auto& c : cases) {
    expectFailure(VDSquasha::decompressData(c.bytes, 1 << 20, c.format), kVDSquashaErrorCorruptData, c.label);
  }

  // Damage inside the deflate data is caught one way or another, wherever it is.
  for (size_t at = 10; at < gzip.size() - 8; at += 7) {
    auto result = dataByGZipDecompressingDataWithError(flipped(gzip, at));
    EXPECT_FALSE(result.ok() && *result == text) << "flip at " << at;
    if (!result.ok()) {
      EXPECT_TRUE(result.error().code == kVDSquashaErrorCorruptData ||
                  result.error().code == kVDSquashaErrorTruncatedData)
          << result.error().code;
    }
  }

  std::mt19937 rng(42);
  for (int i = 0; i < 300; ++i) {
    std::string noise(1 + rng() % 400, '\0');
    for (auto& c : noise) c = static_cast<char>(rng());
    if (i % 2 == 0) noise[0] = '\x1f', noise[1 % noise.size()] = '\x8b';  // half of them look like gzip at first
    EXPECT_FALSE(dataByGZipDecompressingDataWithError(noise, 1 << 20).ok()) << "noise " << i;
  }
}

TEST(VDSquasha, LevelOutsideTheRangeIsRefused) {
  for (int level : {-2, 10, 100}) {
    expectFailure(VDSquasha::compressData("abc", VDSquashaFormat::GZip, level), kVDSquashaErrorInvalidArgument,
                  "level " + std::to_string(level));
  }
}
