#pragma once
// The date format of tracks and the split of a URL fragment into tracking components.

#include <array>
#include <optional>
#include <string>

#include "Foundation/Time/Clock.h"
#include "Foundation/Url/Url.h"

class VDKeltodataUtils {
 public:
  // "yyyy-MM-dd'T'HH:mm:ss.SSSZ" in the device's time zone (2018-05-07T13:45:12.345-0300); nothing for no date.
  static std::optional<std::string> formateDate(const std::optional<platform::Date>& date);

  // [context, parameter] of the URL's fragment, each a text or nothing:
  //   search → [search, -]; search& → [search, -]; a=1 → [-, a=1]; search&a=1&b=2 → [search, a=1&b=2];
  //   a=1&b=2 → [-, a=1&b=2]; sea&rch → [sea&rc, -]; no URL, no fragment or a blank one → [-, -].
  using FragmentComponents = std::array<std::optional<std::string>, 2>;
  static FragmentComponents getFragmentComponentsFor(const std::optional<platform::Url>& url);
  // The same for the fragment text itself.
  static FragmentComponents fragmentComponents(const std::string& fragment);

  // The time zone tracks are written in: the device's (the host's ICU default), "UTC" when unknown.
  static std::string deviceTimeZone();
};
