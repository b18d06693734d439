#include "VDKeltodata/Tracks/VDKeltodataUtils.h"

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

#include "Foundation/Time/DateFormatter.h"

std::string VDKeltodataUtils::deviceTimeZone() {
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
  if (!zone) return "UTC";
  icu::UnicodeString id;
  zone->getID(id);
  std::string text;
  id.toUTF8String(text);
  if (text.empty() || text == "Etc/Unknown") return "UTC";
  return text;
}

std::optional<std::string> VDKeltodataUtils::formateDate(const std::optional<platform::Date>& date) {
  if (!date) return std::nullopt;
  // A fixed POSIX locale keeps the digits and the calendar machine-readable on every device.
  thread_local platform::DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss.SSSZ", "en_US_POSIX", deviceTimeZone());
  return formatter.stringFromDate(*date);
}

VDKeltodataUtils::FragmentComponents VDKeltodataUtils::fragmentComponents(const std::string& fragment) {
  FragmentComponents result;
  auto first = fragment.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string::npos) return result;
  auto equals = fragment.find('=');
  auto ampersand = fragment.find('&');
  if (equals == std::string::npos) {
    result[0] = ampersand != std::string::npos ? fragment.substr(0, fragment.size() - 1) : fragment;
    return result;
  }
  if (ampersand != std::string::npos && equals > ampersand) {
    result[0] = fragment.substr(0, ampersand);
    result[1] = fragment.substr(ampersand + 1);
  } else {
    result[1] = fragment;
  }
  return result;
}

VDKeltodataUtils::FragmentComponents VDKeltodataUtils::getFragmentComponentsFor(
    const std::optional<platform::Url>& url) {
  if (!url) return {};
  auto fragment = url->fragment();
  if (!fragment) return {};
  return fragmentComponents(*fragment);
}
