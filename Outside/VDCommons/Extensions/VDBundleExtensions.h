#pragma once
// Localised text in the language the app chose, which may differ from the phone's (the site's language).
//
// vd_setLanguage(tag) selects the language of every later look-up ("es_AR", "pt-BR", "es"); an empty tag
// goes back to the phone's preferred languages. vd_localizedStringFromTableInBundle(key, table, bundle) is the
// text of `key` in string table `table` ("Localizable" when empty) of `bundle` in that language, falling back
// as the bundle does ("es-AR" → es-AR, es, Base, en); a missing key (or no bundle) gives the key itself.
// Process-wide and safe from any thread; the test fixture's reset clears the selection.

#include <string>

#include "Foundation/Bundles/Bundle.h"

void vd_setLanguage(const std::string& language);
// The selected language in its conventional form ("es-AR"), or "" when none is selected.
std::string vd_language();

std::string vd_localizedStringFromTableInBundle(const std::string& key, const std::string& table,
                                                const platform::Ref<platform::Bundle>& bundle);
