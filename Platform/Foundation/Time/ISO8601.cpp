// ISO 8601 text in UTC, by hand rather than through ICU: it is on the path of every server answer that
// carries a date, and its grammar is small and fixed.

#include <chrono>
#include <cstdio>

#include "Foundation/Time/DateFormatter.h"

namespace platform {

namespace {

using namespace std::chrono;

// Reads exactly `count` ASCII digits at `i`.
bool readDigits(std::string_view text, size_t& i, size_t count, int& value) {
  if (i + count > text.size()) return false;
  value = 0;
  for (size_t k = 0; k < count; ++k) {
    const char c = text[i + k];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  i += count;
  return true;
}

bool expect(std::string_view text, size_t& i, char c) {
  if (i >= text.size() || text[i] != c) return false;
  ++i;
  return true;
}

}  // namespace

std::string iso8601String(Date date, bool withFractionalSeconds) {
  const auto millis = floor<milliseconds>(date);
  const auto day = floor<days>(millis);
  const year_month_day ymd(day);
  const hh_mm_ss<milliseconds> time(millis - day);
  char buffer[40];
  if (withFractionalSeconds) {
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
  } else {
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
  }
  return buffer;
}

std::optional<Date> dateFromISO8601(std::string_view text) {
  size_t i = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!readDigits(text, i, 4, y) || !expect(text, i, '-') || !readDigits(text, i, 2, mo) || !expect(text, i, '-') ||
      !readDigits(text, i, 2, d)) {
    return std::nullopt;
  }
  if (i >= text.size() || (text[i] != 'T' && text[i] != 't')) return std::nullopt;
  ++i;
  if (!readDigits(text, i, 2, h) || !expect(text, i, ':') || !readDigits(text, i, 2, mi) || !expect(text, i, ':') ||
      !readDigits(text, i, 2, s)) {
    return std::nullopt;
  }
  int64_t nanos = 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    const size_t first = i;
    int64_t scale = 100000000;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      nanos += (text[i] - '0') * scale;  // digits past nanoseconds are dropped
      scale /= 10;
    }
    if (i == first) return std::nullopt;
  }
  int offsetSeconds = 0;
  if (i >= text.size()) return std::nullopt;
  if (text[i] == 'Z' || text[i] == 'z') {
    ++i;
  } else if (text[i] == '+' || text[i] == '-') {
    const int sign = text[i] == '-' ? -1 : 1;
    ++i;
    int oh = 0, om = 0;
    if (!readDigits(text, i, 2, oh)) return std::nullopt;
    if (i < text.size()) {
      if (text[i] == ':') ++i;
      if (!readDigits(text, i, 2, om)) return std::nullopt;
    }
    if (oh > 23 || om > 59) return std::nullopt;
    offsetSeconds = sign * (oh * 3600 + om * 60);
  } else {
    return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;

  const year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
  if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  const int64_t seconds = static_cast<int64_t>(sys_days(ymd).time_since_epoch().count()) * 86400 + int64_t{h} * 3600 +
                          int64_t{mi} * 60 + s - offsetSeconds;
  // Date counts in nanoseconds here: keep within what it holds.
  const int64_t limit = duration_cast<std::chrono::seconds>(Date::duration::max()).count() - 1;
  if (seconds > limit || seconds < -limit) return std::nullopt;
  return Date(duration_cast<Date::duration>(std::chrono::seconds(seconds) + nanoseconds(nanos)));
}

}  // namespace platform
