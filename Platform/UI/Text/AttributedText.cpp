#include "UI/Text/AttributedText.h"

namespace platform {

std::string plainText(const AttributedText& text) {
  std::string out;
  for (auto& run : text) out += run.text;
  return out;
}

}  // namespace platform
