#include "VDCommons/IssueTracker/VDIssueTracker.h"

#include <deque>
#include <mutex>

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "VDCommons/IssueTracker/VDRedaction.h"

namespace {

const std::string kLogCategory = "VDIssueTracker";

struct State {
  std::mutex mutex;
  std::optional<std::string> apiKey;
  bool enabled = true;
  std::optional<std::string> userIdentifier;
  std::optional<std::string> trackingModule;
  std::deque<VDIssueTracker::Breadcrumb> breadcrumbs;
  std::deque<VDIssueTracker::Report> reports;
  VDIssueTracker::Tabs tabs;
};

State& state() {
  static State* s = [] {
    auto* made = new State();
    platform::registerReset("VDIssueTracker", [] { VDIssueTracker::reset(); });
    return made;
  }();
  return *s;
}

std::string describe(const std::optional<std::string>& value) { return value ? "\"" + *value + "\"" : "nil"; }

}  // namespace

void VDIssueTracker::setCrashReporterApiKey(const std::string& apiKey) {
  auto& s = state();
  {
    std::lock_guard lock(s.mutex);
    s.apiKey = apiKey.empty() ? std::nullopt : std::optional<std::string>(apiKey);
  }
  platform::log::info(kLogCategory, apiKey.empty() ? "API key cleared" : "API key set");
}

void VDIssueTracker::setEnabled(bool enabled) {
  auto& s = state();
  {
    std::lock_guard lock(s.mutex);
    s.enabled = enabled;
  }
  platform::log::info(kLogCategory, enabled ? "enabled" : "disabled");
}

void VDIssueTracker::setUserIdentifier(const std::optional<std::string>& userIdentifier) {
  std::optional<std::string> redacted;
  if (userIdentifier) redacted = VDRedaction::redactedText(*userIdentifier);
  auto& s = state();
  {
    std::lock_guard lock(s.mutex);
    s.userIdentifier = redacted;
  }
  platform::log::info(kLogCategory, "user identifier " + describe(redacted));
}

void VDIssueTracker::setTrackingModule(const std::string& trackingModule) {
  std::string redacted = VDRedaction::redactedText(trackingModule);
  auto& s = state();
  {
    std::lock_guard lock(s.mutex);
    s.trackingModule = redacted;
  }
  platform::log::debug(kLogCategory, "tracking module \"" + redacted + "\"");
}

void VDIssueTracker::leaveBreadcrumb(const std::string& breadcrumb) {
  std::string redacted = VDRedaction::redactedText(breadcrumb);
  auto& s = state();
  {
    std::lock_guard lock(s.mutex);
    if (!s.enabled) return;
    s.breadcrumbs.push_back(Breadcrumb{redacted, platform::Clock::now()});
    while (s.breadcrumbs.size() > kMaxBreadcrumbs) s.breadcrumbs.pop_front();
  }
  platform::log::debug(kLogCategory, "breadcrumb: " + redacted);
}

void VDIssueTracker::logException(const VDException& exception) {
  VDException redacted{VDRedaction::redactedText(exception.name), VDRedaction::redactedText(exception.reason),
                       VDRedaction::redactedObject(exception.userInfo)};
  auto& s = state();
  {
    std::lock_guard lock(s.mutex);
    if (!s.enabled) return;
    Report report{redacted, platform::Clock::now(), s.userIdentifier, s.trackingModule, {}, s.tabs};
    for (const auto& crumb : s.breadcrumbs) report.breadcrumbs.push_back(crumb.text);
    s.reports.push_back(std::move(report));
    while (s.reports.size() > kMaxExceptions) s.reports.pop_front();
  }
  std::string line = "exception " + redacted.name + ": " + redacted.reason;
  if (!redacted.userInfo.empty()) line += " " + platform::json::stringify(redacted.userInfo);
  platform::log::error(kLogCategory, line);
}

void VDIssueTracker::logException(const std::exception& exception) {
  logException(VDException::fromStdException(exception));
}

void VDIssueTracker::addAlwaysTabWithKeyAndValue(const std::string& tab, const std::string& key,
                                                 const std::optional<std::string>& value) {
  std::optional<std::string> redacted;
  if (value) {
    redacted = VDRedaction::isSensitiveKey(key) ? kVDRedacted : VDRedaction::redactedText(*value);
  }
  auto& s = state();
  {
    std::lock_guard lock(s.mutex);
    if (redacted) {
      s.tabs[tab][key] = *redacted;
    } else if (auto it = s.tabs.find(tab); it != s.tabs.end()) {
      it->second.erase(key);
      if (it->second.empty()) s.tabs.erase(it);
    }
  }
  platform::log::debug(kLogCategory, "tab \"" + tab + "\" " + key + " = " + describe(redacted));
}

bool VDIssueTracker::hasCrashReporterApiKey() { return crashReporterApiKey().has_value(); }

std::optional<std::string> VDIssueTracker::crashReporterApiKey() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return s.apiKey;
}

bool VDIssueTracker::isEnabled() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return s.enabled;
}

std::optional<std::string> VDIssueTracker::userIdentifier() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return s.userIdentifier;
}

std::optional<std::string> VDIssueTracker::trackingModule() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return s.trackingModule;
}

std::vector<VDIssueTracker::Breadcrumb> VDIssueTracker::breadcrumbs() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return {s.breadcrumbs.begin(), s.breadcrumbs.end()};
}

std::vector<VDIssueTracker::Report> VDIssueTracker::loggedExceptions() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return {s.reports.begin(), s.reports.end()};
}

VDIssueTracker::Tabs VDIssueTracker::alwaysTabs() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return s.tabs;
}

void VDIssueTracker::reset() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.apiKey.reset();
  s.enabled = true;
  s.userIdentifier.reset();
  s.trackingModule.reset();
  s.breadcrumbs.clear();
  s.reports.clear();
  s.tabs.clear();
}
