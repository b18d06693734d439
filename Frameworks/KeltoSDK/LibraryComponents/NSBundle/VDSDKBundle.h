#pragma once
// The framework's own bundle (its Resources/ folder) and the nested resource bundles that hold the texts
// of its components.
//
//   VDSDKBundle::bundle()                         the framework bundle, the same object for every caller
//   VDSDKBundle::nestedBundleNamed("VDHistory")   VDHistory.bundle inside it, or nullptr when missing
//   VDSDKBundle::localizedString(key, table, nested)
//                                                 the key's text from a table of a nested bundle, in the
//                                                 language selected with vd_setLanguage (the site's); a
//                                                 missing bundle or key gives the key itself, never a failure
//
// Nested bundles of the framework: "VDErrorLocalization", "VDGenericErrorLocalization", "VDHistory",
// "VDLoginUI", "VDWebView", "VDNotificationPermission", "VDStyleSheetFonts". Property lists of the framework
// bundle itself: "VDCountryConfig", "VDCurrencyConfig", "GAConfig", "VDPortanoDefaultConfig",
// "VDURLAuthorizationManager".

#include <string>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Objects/Object.h"

class VDSDKBundle : public platform::Object {
  VD_OBJECT(VDSDKBundle)

 public:
  static platform::Ref<platform::Bundle> bundle();
  // The nested bundle NAME.bundle of the framework bundle, or nullptr when there is none (or the name is
  // not a plain name).
  static platform::Ref<platform::Bundle> nestedBundleNamed(const std::string& name);
  // The text of `key` in string table `table` of the nested bundle `nestedBundleName`.
  static std::string localizedString(const std::string& key, const std::string& table,
                                     const std::string& nestedBundleName);

  // The dictionary of property list NAME.plist in `bundle`; empty when it is missing, unreadable or not a
  // dictionary (a warning is logged for the last two). What the tables of the framework are read with.
  static platform::PropertyValue::Dictionary dictionaryFromPlist(const platform::Ref<platform::Bundle>& bundle,
                                                                 const std::string& name);
};
