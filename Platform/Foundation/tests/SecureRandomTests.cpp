#include <gtest/gtest.h>

#include <set>

#include "Foundation/Security/SecureRandom.h"

namespace {

TEST(SecureRandom, HexHasTwoLowerCaseDigitsPerByteAndDoesNotRepeat) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    auto id = platform::secureRandomHex(20);
    ASSERT_TRUE(id.ok()) << id.error().debugDescription();
    ASSERT_EQ(id->size(), 40u);
    EXPECT_EQ(id->find_first_not_of("0123456789abcdef"), std::string::npos) << *id;
    seen.insert(*id);
  }
  EXPECT_EQ(seen.size(), 1000u);
}

TEST(SecureRandom, FillsLargeAndEmptyRequests) {
  auto none = platform::secureRandomBytes(0);
  ASSERT_TRUE(none.ok());
  EXPECT_TRUE(none->empty());
  // Larger than one getrandom call may answer at once; every byte value turns up.
  auto many = platform::secureRandomBytes(1 << 20);
  ASSERT_TRUE(many.ok());
  ASSERT_EQ(many->size(), size_t{1} << 20);
  std::set<uint8_t> values(many->begin(), many->end());
  EXPECT_EQ(values.size(), 256u);
}

}  // namespace
