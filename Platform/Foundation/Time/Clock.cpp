#include "Foundation/Time/Clock.h"

#include <atomic>
#include <cmath>

namespace platform {
namespace {
std::atomic<bool> gVirtual{false};
std::atomic<int64_t> gVirtualMicros{0};

int64_t toMicros(Date d) {
  return std::chrono::duration_cast<std::chrono::microseconds>(d.time_since_epoch()).count();
}
}  // namespace

Date dateFromTimeIntervalSince1970(TimeInterval seconds) {
  return Date(std::chrono::duration_cast<Date::duration>(std::chrono::duration<double>(seconds)));
}

TimeInterval timeIntervalSince1970(Date date) {
  return std::chrono::duration<double>(date.time_since_epoch()).count();
}

TimeInterval timeIntervalBetween(Date from, Date to) { return std::chrono::duration<double>(to - from).count(); }

Date dateByAdding(Date date, TimeInterval seconds) {
  if (!std::isfinite(seconds)) return date;
  return date + std::chrono::duration_cast<Date::duration>(std::chrono::duration<double>(seconds));
}

Date Clock::now() {
  if (gVirtual.load()) return Date(std::chrono::microseconds(gVirtualMicros.load()));
  return std::chrono::system_clock::now();
}

bool Clock::isVirtual() { return gVirtual.load(); }

void Clock::useVirtual(Date start) {
  gVirtualMicros.store(toMicros(start));
  gVirtual.store(true);
}

void Clock::useReal() { gVirtual.store(false); }

void Clock::setVirtualNow(Date date) { gVirtualMicros.store(toMicros(date)); }

}  // namespace platform
