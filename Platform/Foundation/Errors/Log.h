#pragma once
// The process log: lines with a level, written to standard error at or above the threshold and kept in a
// bounded in-memory ring that tests read. Failed assertions are logged, never fatal.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Fault = 4 };

struct LogLine {
  LogLevel level;
  std::string category;
  std::string text;
};

namespace log {
void write(LogLevel level, const std::string& category, const std::string& text);
inline void debug(const std::string& category, const std::string& text) { write(LogLevel::Debug, category, text); }
inline void info(const std::string& category, const std::string& text) { write(LogLevel::Info, category, text); }
inline void warning(const std::string& category, const std::string& text) { write(LogLevel::Warning, category, text); }
inline void error(const std::string& category, const std::string& text) { write(LogLevel::Error, category, text); }

// Lines at or above this level go to standard error (default: Warning; VENDARO_LOG_LEVEL=debug|info|...).
void setPrintLevel(LogLevel level);
// The lines kept in memory, oldest first (at most the last 2000).
std::vector<LogLine> recentLines();
bool containsText(const std::string& fragment);
void clear();
}  // namespace log

// Where the system logs a failed assertion: logged under the category "assertion", never fatal.
void assertionFailure(const std::string& text);
// Failed assertions since the last clear, oldest first.
std::vector<std::string> failedAssertions();
void clearFailedAssertions();

}  // namespace platform
