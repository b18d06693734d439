#pragma once
// The older way screens follow the site's language: select it for every localised look-up, and open a
// resource bundle of the program in the site's language.

#include <string>

#include "Foundation/Bundles/Bundle.h"

class VDLocalizableOld {
 public:
  // Hands the site's language to vd_setLanguage (no site: back to the device's languages). The app calls it
  // when the site is selected or changed and when the home screen loads.
  static void setLanguage();
  // The main bundle's NAME.bundle, or its language folder for the site's language ("es" of "es-AR") when it
  // has one; nullptr when the main bundle has no such bundle.
  static platform::Ref<platform::Bundle> vd_localizableBundleWithName(const std::string& name);
};
