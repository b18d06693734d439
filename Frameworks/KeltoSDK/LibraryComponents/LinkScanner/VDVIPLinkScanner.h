#pragma once
// Links to item pages in free text (questions and answers), and item ids from item web URLs and deep links.
//
// Link types: 0 an item link on one of the marketplace's item-page hosts, 1 an item link on any host under
// the marketplace's web domain; any other type matches nothing. Both patterns are case-insensitive and
// unanchored: "http(s)?://", the host part, the web domain name, then
// ".+/(\w{3}-[0-9]+)-(.+)-_JM(#D\[.*\])?".
//
// The item-page host labels and the web domain names are deployment settings: VENDARO_ITEM_HOST_LABELS and
// VENDARO_WEB_DOMAIN_NAMES (comma-separated), with the defaults below. They are matched literally.
//
// Ranges count UTF-16 units, as text views do.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Text/Text.h"
#include "Foundation/Url/Url.h"

inline constexpr int64_t VDVIPLinkTypeItemHost = 0;
inline constexpr int64_t VDVIPLinkTypeAnyHost = 1;

// The item-page host of the Spanish-language sites and that of the Portuguese-language site.
inline const std::vector<std::string> kVDVIPLinkScannerDefaultItemHostLabels = {"item", "product"};
// The marketplace's name as it appears in the web domains: one form serves the Spanish and the Portuguese sites
// ("vendaro.com.ar", "vendaro.com.br"); the setting takes a list for a name with two language forms.
inline const std::vector<std::string> kVDVIPLinkScannerDefaultWebDomainNames = {"vendaro"};
inline const std::string kVDVIPLinkScannerItemHostLabelsVariable = "VENDARO_ITEM_HOST_LABELS";
inline const std::string kVDVIPLinkScannerWebDomainNamesVariable = "VENDARO_WEB_DOMAIN_NAMES";

class VDVIPLinkScanner {
 public:
  // scanForVIPLinksInText: the ranges of the links of type 0, in text order.
  static std::vector<platform::Utf16Range> scanForVIPLinksInText(const std::string& text);
  // scanForAllVIPLinksInText: the same for type 1.
  static std::vector<platform::Utf16Range> scanForAllVIPLinksInText(const std::string& text);
  // scanFor:inText: the ranges of the links the link detector finds in `text` that `type` accepts.
  static std::vector<platform::Utf16Range> scanForInText(int64_t type, const std::string& text);

  // isURL:ofLinkType: true when the type's pattern matches anywhere in the string.
  static bool isURLOfLinkType(const std::string& urlString, int64_t type);
  static bool isKeltoVIPURL(const std::string& urlString) { return isURLOfLinkType(urlString, VDVIPLinkTypeItemHost); }
  static bool isReallyKeltoVIPURL(const std::string& urlString) {
    return isURLOfLinkType(urlString, VDVIPLinkTypeAnyHost);
  }

  // extractTextFromURL:withRegexp: the first case-insensitive match of `pattern` in the URL's text; "" when
  // nothing matches (or the pattern is not valid); nothing without a URL.
  static std::optional<std::string> extractTextFromURLWithRegexp(const std::optional<platform::Url>& url,
                                                                 const std::string& pattern);
  // itemIdFromURL: "/VDA-123" in a web URL gives "VDA123"; "" when there is none; nothing without a URL.
  static std::optional<std::string> itemIdFromURL(const std::optional<platform::Url>& url);
  // itemIdFromDeepLinkURL: the first "V[A-Z]{2}\d+" (any case), unchanged; "" when there is none.
  static std::optional<std::string> itemIdFromDeepLinkURL(const std::optional<platform::Url>& url);

  // The pattern of a link type, or nothing for an unknown type.
  static std::optional<std::string> patternForLinkType(int64_t type);
  // The link detector: the ranges of the web links in `text` ("http://", "https://" or "www." up to the
  // next space, less trailing punctuation), in text order.
  static std::vector<platform::Utf16Range> detectLinks(const std::string& text);
};
