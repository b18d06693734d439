#pragma once
// The legacy per-site helpers of the older screens: configuration of the chosen site read from the app's
// property lists, per-site decisions, localised texts completed with the site id, the site of a web
// address, amount formatting and the emptiness tests with which legacy models guard JSON values.
//
// Nothing is cached: every call reads its property list again from the main bundle and the site from
// VDCoreUserDefaults, so a change of site shows at the next call. Nothing here fails: a missing list,
// entry or key gives nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Text/Decimal.h"
#include "UI/Text/AttributedText.h"
#include "UI/Views/Font.h"
#include "UI/Views/Geometry.h"

class VDUser;

// The empty text of the legacy code.
inline const std::string kEmptyString;

class VDUtil {
 public:
  using Dictionary = platform::PropertyValue::Dictionary;
  using Array = platform::PropertyValue::Array;
  using Site = std::optional<std::string>;

  // ---- Configuration access ----

  // The main bundle's NAME.plist as a dictionary; nothing when missing or not a dictionary.
  static std::optional<Dictionary> loadPList(const std::string& name);
  // The site id chosen by the user, or nothing.
  static Site getConfiguredCountry();
  static std::optional<std::string> getDefaultCurrencyId();
  static std::optional<std::string> getDefaultCurrency(const Site& site);
  static std::optional<std::string> getCountryId(const Site& site);
  static std::optional<std::string> getConfiguredCountryInAlternativeNomenclature();
  // The site's country code, or the argument itself when the site has none.
  static std::string getAlternativeNomenclatureForCountry(const std::string& site);
  // A site id stays; a country code becomes the site id whose entry names it; anything else stays.
  static std::string convertToSiteId(const std::string& siteOrCountry);
  static std::optional<std::string> getCurrencySymbol(const std::optional<std::string>& currencyId);
  static std::optional<std::string> getDecimalSeparator(const Site& site);
  static std::optional<std::string> getThousandsSeparator(const Site& site);
  // The currency's "decimal_places" (0 when missing).
  static int32_t decimalPlacesForCurrency(const std::optional<std::string>& currencyId);
  static bool countryHasDecimalSeparator();
  static std::optional<std::string> addressStrategyClassNameForSite(const Site& site);
  static std::optional<std::string> getKobranaPhoneNumber(const Site& site);
  static std::optional<std::string> registrationURL();
  static std::optional<std::string> termsURL();
  static std::optional<std::string> privacyPolicyURL();
  static std::optional<std::string> syiURL();
  static std::optional<Array> getCurrentCountryDocumentConfiguration();
  static std::optional<Array> getCurrentCountrySellerDocumentConfiguration();
  static std::optional<Array> getCurrentCountryCheckoutDocumentConfiguration();
  static std::optional<Array> getVenezuelaDocumentsWithConfiguration();
  static std::optional<std::string> getConfiguredCountryName();
  static std::optional<std::string> getVDBaseUrl();
  static std::optional<std::string> getFeedbackVDItemBaseUrlForCountry(const Site& site);
  static std::optional<std::string> getInstallmentsTextForCountryId(const Site& site);
  static std::optional<std::string> getInstallmentTextAndSeparatorForInstallmentAmmount(const Site& site,
                                                                                        int64_t installments);
  static std::optional<std::string> getInstallmentSeparator(const Site& site);

  // ---- Adult content ----

  // Off while the remote flag "adult_content_disabled" is on; else the user's stored switch.
  static bool showAdultContent();
  static void setAdultContent(bool enabled);

  // ---- Per-site decisions ----

  static bool isFacebookRegistrationEnabledForCountry(const Site& site);
  static bool isRolloutedCheckoutCountry(const Site& site);
  static bool hasPortano(const Site& site);
  static bool shouldShowPaymentOperationInfo();
  static bool isCountriesWithMoreData(const Site& siteOrCountry);
  // 0 for an item of "VDA", "VDB", "VDM" or "VDV" whose listing type (index into the legacy item's list
  // "gold_pro" ... "free") is not "free" (6); 1 otherwise.
  static int32_t buyClassForItem(const Site& itemSiteId, int64_t listingTypeIndex);

  // The site whose domain ending the web address's host has ("https://www.vendaro.com.co/x" gives "VCO"),
  // or nothing for text that is not a URL with a host or a host of no site.
  static Site siteIdFromDomainURL(const std::string& urlString);

  // ---- Per-site localised texts ----

  // The text of "KEY_<site>", else of "KEY".
  static std::string getStringBasedOnCountry(const std::string& key);
  static std::string localizedAddressStateNameForConfiguredCountry();
  static std::string localizedAddressCityNameForConfiguredCountry();
  static std::string localizedAddressCityNameWithArticleForConfiguredCountry();
  // The text of "COUNTRY_NAME_<CODE>".
  static std::string getLocalizedCountryName(const std::string& countryCode);

  // ---- Emptiness tests of JSON values ----

  // True for an absent value (nullptr), a JSON null and the empty text; false for anything else.
  static bool isNullOrEmpty(const platform::json::Value* value);
  static bool isNullOrEmpty(const std::optional<std::string>& value) { return !value || value->empty(); }
  // nullptr when isNullOrEmpty holds, else the value.
  static const platform::json::Value* validObjectOrNull(const platform::json::Value* value);
  // The group lengths of "ReferenceCodeForrmatingSetting" for a type and a code length, or nothing.
  static std::optional<std::vector<std::string>> getReferenceCodeFormattingSettingByType(const std::string& type,
                                                                                         int64_t referenceCodeSize);

  // ---- Amounts ----

  // "<symbol> <amount>" with exactly `decimalPlaces` decimals and the configured site's separators;
  // nothing when the currency has no symbol.
  static std::optional<std::string> getFormattedPrice(const platform::Decimal& amount,
                                                      const std::optional<std::string>& currencyId,
                                                      int64_t decimalPlaces);
  // The same with the currency's own decimal places.
  static std::optional<std::string> getFormattedPrice(const platform::Decimal& amount,
                                                      const std::optional<std::string>& currencyId);
  // 12.5 gives "12,5%" (the value is already in percent; at most two decimals, half to even).
  static std::string getFormattedPercentage(const platform::Decimal& value);
  // The amount with the site's separators, at least the default currency's decimals, at most three.
  static std::string textFromNSNumberPrice(const platform::Decimal& amount);
  // The amount with the site's grouping and no decimals (half to even).
  static std::string textFromNSNumberPriceForClassified(const platform::Decimal& amount);
  // A number written with the site's separators, regrouped; nothing when the text is not a number.
  static std::optional<std::string> textWithThousandsSeparatorForText(const std::string& digits);
  // An amount as the user types it: the integer part regrouped, the decimal part kept as typed.
  static std::optional<std::string> priceWithCountryConfiguration(const std::string& typed);

  // ---- Reputation time, text fitting, lists, pictures and app facts ----

  // How long the user has been registered: "<count> <text>" with the largest unit of at least one (a month
  // is 30 days, a year 360); nothing without a registration date.
  static std::optional<std::string> getLocalizedUserTimeInSite(const VDUser& user);
  // The largest size from `maximum` down to `minimum` + 1 at which the text fits the frame's height.
  static double fontSizeForTextInFrameWithMaximumFontSizeWithMinFontSize(const std::string& text,
                                                                         const platform::Rect& frame, int64_t maximum,
                                                                         int64_t minimum);
  // The body text font.
  static platform::Font fontBody();
  static void setAccessibilityIdOfView(const std::string& accessibilityId, const platform::Ref<platform::Object>& view);
  static std::optional<Dictionary> variationsAttributeMap();
  static std::optional<Array> getArgentinaProvinces();
  static std::vector<std::string> getArgentinaProvincesNames();
  // 400 to 500, both included.
  static bool isServiceError(int64_t statusCode) { return statusCode >= 400 && statusCode <= 500; }
  // "url" of the first picture of an item, or the empty text.
  static std::string getHighQualityImageUrl(const platform::json::Object& item);
  // "100x", "200x" or "300x" by the main screen's scale.
  static std::optional<std::string> getImageUrlFromDictionary(const platform::json::Object& urlsBySize);
  static std::string getAppId();
  // A secret: never log it.
  static std::string getClientSecret();
  static std::optional<std::string> getBundleVersion();
  static std::optional<std::string> getBundleShortVersion();
};

// The legacy number formatter shortcut: getFormattedPrice with the configured site's default currency.
std::optional<std::string> vd_formattedCurrencyWithValue(const platform::Decimal& amount);

// A price with its decimals drawn smaller and raised: "<symbol> <amount>" written by the item page's price
// formatter for the currency (VDVIPUtils::priceFormatterWithCurrencyId), without its first decimal separator;
// the digits that followed it are a run in `font` at 0.6 times its size, raised by `font`'s ascender minus
// the small font's, so that they stand at the top of the other digits. The separator is looked for in the
// amount only (a symbol such as "Bs." keeps its dot). An amount without decimals is one run without
// attributes. Nothing when the currency has no symbol.
std::optional<platform::AttributedText> vd_attributedStringWithAmountCurrencyIdFont(
    const platform::Decimal& amount, const std::optional<std::string>& currencyId, const platform::Font& font);

// The rounding of the legacy buying flow's decimal arithmetic: two decimals, half away from zero. An
// operation that fails (overflow, division by zero) gives nothing and raises nothing.
class VDDecimalRounding {
 public:
  static constexpr int kScale = 2;
  static constexpr platform::RoundingMode kRoundingMode = platform::RoundingMode::HalfUp;

  static platform::Decimal round(const platform::Decimal& value);
  static std::optional<platform::Decimal> add(const platform::Decimal& a, const platform::Decimal& b);
  static std::optional<platform::Decimal> subtract(const platform::Decimal& a, const platform::Decimal& b);
  static std::optional<platform::Decimal> multiply(const platform::Decimal& a, const platform::Decimal& b);
  static std::optional<platform::Decimal> divide(const platform::Decimal& a, const platform::Decimal& b);
};

// Per-site replacements of a few fixed words ("CountryLocalization") and texts by id
// ("CountryLocalizationById"), with the "DEFAULT" dictionary as fallback.
class LocalizationManager {
 public:
  // The replacement, else the word itself.
  static std::string getLocalizedStringForCountryId(const std::string& word, const VDUtil::Site& site);
  // The text, or nothing.
  static std::optional<std::string> getLocalizedStringUsingIdForCountryId(const std::string& identifier,
                                                                          const VDUtil::Site& site);
};
