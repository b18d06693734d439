#pragma once
// The locale an on-demand image is asked for: a locale identifier such as "es_AR" (empty: none, and nothing
// is sent for it). The core SDK supplies the site's locale; the default follows the device.

#include <string>

#include "Foundation/Objects/Object.h"

class VDODLocaleProvider : public platform::Object {
 public:
  virtual std::string currentLocale() const = 0;
};

// The device's current locale: its first preferred language written with "_" ("pt-BR" gives "pt_BR").
class VDODDefaultLocaleProvider : public VDODLocaleProvider {
  VD_OBJECT(VDODDefaultLocaleProvider)

 public:
  // A new provider each time.
  static platform::Ref<VDODDefaultLocaleProvider> provider();
  std::string currentLocale() const override;
};
