#pragma once
// Helpers of the home module: its bundle and texts, site ids, label heights, the payments-app check, and the
// one gate through which server links open.
//
//   VDHomeUtils::isValidSiteId("VDA");                         // true; "vda", "" and unknown ids are false
//   VDHomeUtils::routableURL(item->permalink());             // a URL the router may open, or nothing
//
// Main loop only (labels, the application object).

#include <optional>
#include <string>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Url/Url.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Views/Color.h"

inline const std::string kVDHomeStringsBundle = "VDHomeStrings";
inline const std::string kVDHomeStringsTable = "VDHomeLocalizable";
// The payments app's scheme: whether it can be opened tells whether the app is installed.
inline const std::string kVDHomePaymentsAppURL = "kbrpago://";

class VDHomeUtils {
 public:
  static platform::Ref<platform::Bundle> homeBundle();
  // The text of `key` in "VDHomeLocalizable"; the key itself when missing.
  static std::string localizedString(const std::string& key);
  // A picture of the home bundle by name; a missing file keeps the name with a zero size.
  static platform::Image imageFromHomeBundleNamed(const std::string& name);

  // Exactly one of the 21 site ids (case-sensitive).
  static bool isValidSiteId(const std::optional<std::string>& siteId);
  static bool canOpenKobranaApp();
  // The label's text height at `width` in its font, limited to its number of lines (0 lines gives 0).
  static double heightForLabelWithFixedWidth(const platform::Label& label, double width);

  // A link from the server that the router may open: a "kelto" link, or an https link to an authorised
  // marketplace host. Anything else (no text, not a URL, http, other schemes or hosts) gives nothing.
  static std::optional<platform::Url> routableURL(const std::optional<std::string>& link);
};

// A colour from a hex text of 3, 4, 6 or 8 digits (RGB, ARGB, RRGGBB, AARRGGBB), with or without "#";
// nothing for any other text.
std::optional<platform::Color> vd_colorWithHexString(const std::optional<std::string>& text);
