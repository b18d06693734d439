#include "UI/Application/Pasteboard.h"

#include "Foundation/Testing/Reset.h"

namespace platform {

Pasteboard& Pasteboard::general() {
  static Pasteboard* pasteboard = [] {
    auto* made = new Pasteboard();  // lives to the end of the process, like every shared instance
    registerReset("Pasteboard", [made] { made->reset(); });
    return made;
  }();
  return *pasteboard;
}

void Pasteboard::setString(std::optional<std::string> text) {
  string_ = std::move(text);
  ++changeCount_;
}

void Pasteboard::reset() {
  string_.reset();
  changeCount_ = 0;
}

}  // namespace platform
