#pragma once
// The system's general pasteboard: one text (or nothing) shared by the whole app. Main loop only.
//
//   platform::Pasteboard::general().setString("MLA123");
//   platform::Pasteboard::general().string();  // "MLA123"
//
// Each change counts (changeCount), as the platform's does, so a screen can tell a new copy from an old one.
// The test fixture's reset empties it.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class Pasteboard {
 public:
  static Pasteboard& general();

  const std::optional<std::string>& string() const { return string_; }
  // Replaces what was there (nothing clears it).
  void setString(std::optional<std::string> text);
  int64_t changeCount() const { return changeCount_; }

  void reset();

 private:
  std::optional<std::string> string_;
  int64_t changeCount_ = 0;
};

}  // namespace platform
