#pragma once
// Fonts registered from files for this process (the system font manager): once registered, a font is
// usable by its name, the file's name without its type ("RobotoMono-Regular.ttf" → "RobotoMono-Regular").
//
//   auto status = platform::FontRegistry::registerFontFromFile(path);  // a second call fails
//
// A file is a font when it starts with a TrueType or OpenType signature (00 01 00 00, "true", "OTTO",
// "ttcf"). Errors (domain kUIErrorDomain): an unreadable file, a file that is not a font, a font that is
// already registered. Thread-safe; the test fixture forgets every registration.

#include <filesystem>
#include <string>
#include <vector>

#include "Foundation/Errors/Result.h"

namespace platform {

class FontRegistry {
 public:
  [[nodiscard]] static Status registerFontFromFile(const std::filesystem::path& path);
  static bool isRegistered(const std::string& name);
  static std::vector<std::string> registeredNames();
};

}  // namespace platform
