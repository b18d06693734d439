#pragma once
// Names of the business verticals for the issue tracker: 1 "CORE", 2 "MOTORS", 3 "REAL_ESTATE",
// 4 "SERVICES", anything else "NONE".

#include <cstdint>
#include <string>

class VDIssueTrackerVerticalMapping {
 public:
  // verticalName:
  static std::string verticalName(int64_t vertical);
};
