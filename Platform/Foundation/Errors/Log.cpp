#include "Foundation/Errors/Log.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <strings.h>

namespace platform {
namespace {

constexpr size_t kKeptLines = 2000;

LogLevel levelFromEnvironment() {
  const char* v = std::getenv("VENDARO_LOG_LEVEL");
  if (!v) return LogLevel::Warning;
  if (!strcasecmp(v, "debug")) return LogLevel::Debug;
  if (!strcasecmp(v, "info")) return LogLevel::Info;
  if (!strcasecmp(v, "error")) return LogLevel::Error;
  if (!strcasecmp(v, "fault") || !strcasecmp(v, "none")) return LogLevel::Fault;
  return LogLevel::Warning;
}

struct LogState {
  std::mutex mutex;
  std::deque<LogLine> lines;
  std::vector<std::string> assertions;
  LogLevel printLevel = levelFromEnvironment();
};

LogState& state() {
  static LogState s;
  return s;
}

const char* levelName(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Fault: return "fault";
  }
  return "?";
}

}  // namespace

namespace log {

void write(LogLevel level, const std::string& category, const std::string& text) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  if (level >= s.printLevel) std::fprintf(stderr, "[%s] %s: %s\n", levelName(level), category.c_str(), text.c_str());
  s.lines.push_back({level, category, text});
  if (s.lines.size() > kKeptLines) s.lines.pop_front();
}

void setPrintLevel(LogLevel level) {
  std::lock_guard lock(state().mutex);
  state().printLevel = level;
}

std::vector<LogLine> recentLines() {
  std::lock_guard lock(state().mutex);
  return {state().lines.begin(), state().lines.end()};
}

bool containsText(const std::string& fragment) {
  std::lock_guard lock(state().mutex);
  for (auto& l : state().lines)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

void clear() {
  std::lock_guard lock(state().mutex);
  state().lines.clear();
}

}  // namespace log

void assertionFailure(const std::string& text) {
  log::write(LogLevel::Error, "assertion", text);
  std::lock_guard lock(state().mutex);
  state().assertions.push_back(text);
}

std::vector<std::string> failedAssertions() {
  std::lock_guard lock(state().mutex);
  return state().assertions;
}

void clearFailedAssertions() {
  std::lock_guard lock(state().mutex);
  state().assertions.clear();
}

}  // namespace platform
