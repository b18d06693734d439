#pragma once
// The per-test environment every library's tests run in. Before each test: a fresh data directory,
// the virtual clock at kStartDate, an empty main loop, every registered shared object reset (user
// defaults empty, singletons fresh), the log and failed assertions cleared. After each test the data
// directory is removed. The test main installs it, so plain TEST()s get it too.

#include <filesystem>
#include <string>

#include "Foundation/Bundles/SourceTree.h"
#include "Foundation/Time/Clock.h"

namespace platform::testing {

// 2026-01-15 12:00:00 UTC: where the virtual clock starts in every test.
inline const Date kStartDate = dateFromTimeIntervalSince1970(1768478400);

void setUpTestEnvironment();
void tearDownTestEnvironment();

// The test's own data directory.
std::filesystem::path testDataDirectory();
// A fixture file shipped with the calling library's tests (its tests/fixtures folder).
inline std::filesystem::path fixturePath(const std::string& relative) {
#ifdef VD_TEST_FIXTURES
  return sourceTreePath(VD_TEST_FIXTURES) / relative;
#else
  return relative;
#endif
}

}  // namespace platform::testing
