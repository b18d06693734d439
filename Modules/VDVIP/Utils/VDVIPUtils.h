#pragma once
// The item page's shared helpers: API base, localised strings, price formatting, rating rounding, system
// version tests, the site's web host and the item-id check. Class operations only; main loop (the price
// formatter may be asked from any thread).

#include <optional>
#include <string>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Text/Decimal.h"
#include "Foundation/Text/NumberFormatter.h"
#include "UI/Controls/Label.h"
#include "UI/Text/AttributedText.h"

class VDVIPUtils {
 public:
  // True for nothing, a JSON null or an empty string.
  static bool isNullOrEmpty(const platform::json::Value* value);
  // The front-end API base (the networking settings' front-end host).
  static std::string vipApiURL();

  // A new decimal-style formatter for prices in the currency: the currency's symbol and its decimal places
  // (as both the minimum and the maximum of decimals) from VDCurrencyService, the decimal and grouping
  // separators of the configured site's country from VDCountryService, grouping size 3. A currency the
  // table does not know gives an empty symbol and no decimals; a site without a country keeps the
  // separators of the device's language.
  static platform::NumberFormatter priceFormatterWithCurrencyId(const std::optional<std::string>& currencyId);
  // A whole price (less than 0.01 above its floor) drops the formatter's decimals.
  static void configureFormatterWithPrice(platform::NumberFormatter& formatter, const platform::Decimal& price);
  // "<symbol> <formatted number>" with the decimal separator taken out and the decimals after it in a font
  // 0.6 times as large, raised so that the cap lines meet: 1234.50 → "$ 1.234" + raised "50". Plain text when
  // the formatter has no decimal separator or the text holds none.
  static platform::AttributedText attributedStringForPriceNumberWithFormatterWithFont(
      const platform::Decimal& number, const platform::NumberFormatter& formatter, const platform::Font& font);
  // The label's text becomes the description (empty for none).
  static void setDescriptionOnLabelWithText(platform::Label& label, const std::optional<std::string>& text);
  // Whole and half stars: tenths below 3 round down, 3 to 7 give a half, 8 and more round up; 0...5.
  static double reviewRatingRound(double rating);

  // The text of `key` in the table "VDVIPLocalizable" of the bundle "VDVIPStrings" (the key when missing).
  static std::string vipLocalizedString(const std::string& key);
  static platform::Ref<platform::Bundle> vipBundle();
  // The text of `key` used as a format with one argument: its first "%@", "%d", "%i", "%ld" or "%lld" becomes
  // `argument` (the text as it stands when it has none).
  static std::string vipLocalizedFormat(const std::string& key, const std::string& argument);

  // Numeric comparison with the device's system version ("10.2" is above "9.3").
  static bool isSystemVersionLessThan(const std::string& version);
  static bool isSystemVersionGraterThanOrEqual(const std::string& version) { return !isSystemVersionLessThan(version); }

  // The site of an item: its own site id when known, else the site prefix of its id, else the app's site.
  static std::optional<std::string> siteIdOfItem(const std::optional<std::string>& siteId,
                                                 const std::optional<std::string>& itemId);
  // "https://www.<site domain>" of a known site, the site's own web host; nothing for an unknown site.
  static std::optional<std::string> siteWebBaseURL(const std::optional<std::string>& siteId);
  // An item id the app may ask for: a known-style site id (three capital letters) followed by digits only.
  static bool isValidItemId(const std::optional<std::string>& itemId);
  // Whether `url` may open inside the app and carry the user's token: https on an authorised domain.
  static bool isTrustedWebURL(const std::string& url);

  // The bundle image of a server icon name (see the table in the .cpp); nothing for blank or unknown names.
  static std::optional<std::string> imageNameForIconName(const std::optional<std::string>& iconName);
};

// Trimmed of white space and newlines; true when something is left.
std::string vdvip_trimmed(const std::string& text);
bool vdvip_nonEmpty(const std::optional<std::string>& text);
