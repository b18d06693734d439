#include "KeltoSDK/LibraryComponents/IssueTracker/VDIssueTrackerVerticalMapping.h"

std::string VDIssueTrackerVerticalMapping::verticalName(int64_t vertical) {
  switch (vertical) {
    case 1:
      return "CORE";
    case 2:
      return "MOTORS";
    case 3:
      return "REAL_ESTATE";
    case 4:
      return "SERVICES";
    default:
      return "NONE";
  }
}
