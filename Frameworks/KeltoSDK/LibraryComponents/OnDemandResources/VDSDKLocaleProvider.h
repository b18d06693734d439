#pragma once
// The locale the on-demand images are asked for: the site's language with "_" for "-" ("es_AR"); with no
// site chosen, the device's first preferred language in the same form.

#include <string>

#include "VDOnDemandResources/Models/VDODLocaleProvider.h"

class VDSDKLocaleProvider : public VDODLocaleProvider {
  VD_OBJECT(VDSDKLocaleProvider)

 public:
  // A new provider each time.
  static platform::Ref<VDSDKLocaleProvider> provider();
  // A locale identifier.
  std::string currentLocale() const override;
};
