#pragma once
// The issue tracker: what a crash report would carry, kept in memory and written to the log.
//
// Class operations only, safe from any thread. Everything recorded passes through VDRedaction first, so
// tokens, passwords and one-time codes never reach memory or the log. The API key is kept but never written
// anywhere (the log says only whether one is set).
//
//   setCrashReporterApiKey / setEnabled / setUserIdentifier / setTrackingModule   the report's settings
//   leaveBreadcrumb        the last kMaxBreadcrumbs breadcrumbs, oldest first
//   logException           the last kMaxExceptions exceptions (recorded and logged, never raised), each with
//                          the breadcrumbs, module, user and custom tabs of the moment
//   addAlwaysTabWithKeyAndValue   custom information attached to every later report: tab → key → value; a
//                          missing value removes the key
// While disabled (setEnabled(false); enabled by default) breadcrumbs and exceptions are not recorded; the
// settings still are. Log category: "VDIssueTracker". The test fixture's reset clears everything.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Time/Clock.h"
#include "VDCommons/IssueTracker/VDException.h"

class VDIssueTracker {
 public:
  static constexpr size_t kMaxBreadcrumbs = 100;
  static constexpr size_t kMaxExceptions = 50;

  using Tabs = std::map<std::string, std::map<std::string, std::string>>;

  struct Breadcrumb {
    std::string text;
    platform::Date date;
  };
  struct Report {
    VDException exception;  // redacted
    platform::Date date;
    std::optional<std::string> userIdentifier;
    std::optional<std::string> trackingModule;
    std::vector<std::string> breadcrumbs;
    Tabs tabs;
  };

  static void setCrashReporterApiKey(const std::string& apiKey);
  static void setEnabled(bool enabled);
  static void setUserIdentifier(const std::optional<std::string>& userIdentifier);
  static void leaveBreadcrumb(const std::string& breadcrumb);
  static void logException(const VDException& exception);
  static void logException(const std::exception& exception);
  static void setTrackingModule(const std::string& trackingModule);
  static void addAlwaysTabWithKeyAndValue(const std::string& tab, const std::string& key,
                                          const std::optional<std::string>& value);

  // What is recorded.
  static bool hasCrashReporterApiKey();
  static std::optional<std::string> crashReporterApiKey();
  static bool isEnabled();
  static std::optional<std::string> userIdentifier();
  static std::optional<std::string> trackingModule();
  static std::vector<Breadcrumb> breadcrumbs();
  static std::vector<Report> loggedExceptions();
  static Tabs alwaysTabs();

  // Forgets everything (the test fixture's reset).
  static void reset();
};
