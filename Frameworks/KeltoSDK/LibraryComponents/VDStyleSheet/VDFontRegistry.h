#pragma once
// The process's registered fonts, as the platform's font manager keeps them: a font file's bytes are
// registered under the PostScript name written inside the file, and a font is available by that name
// afterwards. Registering a second font of the same name, or bytes that are not an OpenType / TrueType
// font with a name, fails with an error that says why. The test fixture's reset forgets every font.

#include <string>
#include <string_view>

#include "Foundation/Errors/Result.h"

inline const std::string kVDFontRegistryErrorDomain = "VDFontRegistryErrorDomain";
inline constexpr int64_t kVDFontRegistryErrorInvalidFont = 1;
inline constexpr int64_t kVDFontRegistryErrorAlreadyRegistered = 2;

class VDFontRegistry {
 public:
  // Registers the font in `bytes`; answers its PostScript name.
  static platform::Result<std::string> registerFontData(std::string_view bytes);
  static bool isFontRegistered(const std::string& name);
  // The PostScript name inside the font file's "name" table, or an error.
  static platform::Result<std::string> postScriptName(std::string_view bytes);
};
