#pragma once
// The tracking module of a screen class, for the issue tracker and the first-party tracker: the program's
// property list "VDIssueTrackerContexts.plist" (main bundle) maps class-name prefixes, under "prefixes", to
// module names. The longest prefix that begins the class name wins; no match, or no list, gives
// "mobile-ios". The list is read once, on first use, and kept for the run.

#include <cstdint>
#include <string>

inline const std::string kContextPlistName = "VDIssueTrackerContexts";
inline const std::string kPlistExtention = "plist";
inline const std::string kPrefixKey = "prefixes";
inline const std::string kVDTrackingModuleDefault = "mobile-ios";

class VDTrackingModuleMapping {
 public:
  // getModuleFromClassName:
  static std::string getModuleFromClassName(const std::string& className);
  // getModuleFromClassName:vdVertical: "<module> - <vertical name>".
  static std::string getModuleFromClassNameVdVertical(const std::string& className, int64_t vertical);
};
