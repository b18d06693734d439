#include "KeltoSDK/LibraryComponents/Country/VDCountry.h"

#include "VDCommons/Extensions/VDDictionaryExtensions.h"

VDCountry::VDCountry(const platform::json::Object& dictionary)
    : countryId_(vd_stringForKey(dictionary, "countryId")),
      siteDomainSuffix_(vd_stringForKey(dictionary, "site_domain_suffix")),
      locale_(vd_stringForKey(dictionary, "locale")),
      decimalSeparator_(vd_stringForKey(dictionary, "decimal_separator")),
      thousandsSeparator_(vd_stringForKey(dictionary, "thousands_separator")),
      defaultCurrencyId_(vd_stringForKey(dictionary, "defaultCurrencyId")),
      kbEnabled_(vd_boolForKey(dictionary, "kb_enabled")) {
  if (auto* geo = vd_dictionaryForKey(dictionary, "geo_information")) geoInformation_ = *geo;
}

platform::Ref<VDCountry> VDCountry::initWithDictionary(const platform::json::Object& dictionary) {
  return std::make_shared<VDCountry>(dictionary);
}
