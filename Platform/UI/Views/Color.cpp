#include "UI/Views/Color.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

int component255(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Result<Color> Color::named(const std::string& name) {
  static const std::pair<const char*, Color> kNames[] = {
      {"clear", Color::clear()},  {"white", Color::white()},         {"black", Color::black()},
      {"red", Color{1, 0, 0, 1}}, {"green", Color{0, 1, 0, 1}},      {"blue", Color{0, 0, 1, 1}},
      {"gray", Color::gray()},    {"lightGray", Color::lightGray()}, {"darkGray", Color::darkGray()},
  };
  for (auto& [n, color] : kNames) {
    if (name == n) return color;
  }
  return Error(kUIErrorDomain, UIError::kInvalidColor, "Unknown colour name \"" + name + "\"");
}

Result<Color> Color::fromHex(const std::string& text) {
  auto bad = [&](const std::string& why) {
    return Error(kUIErrorDomain, UIError::kInvalidColor, "Invalid hex colour \"" + text + "\": " + why);
  };
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  if (begin < end && text[begin] == '#') ++begin;
  size_t length = end - begin;
  if (length != 6 && length != 8) return bad("expected 6 or 8 hex digits");
  int values[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < length; i += 2) {
    int high = hexDigit(text[begin + i]), low = hexDigit(text[begin + i + 1]);
    if (high < 0 || low < 0) return bad("not a hex digit");
    values[i / 2] = high * 16 + low;
  }
  return Color::rgb255(values[0], values[1], values[2], values[3] / 255.0);
}

std::string Color::hexString() const {
  char buffer[16];
  int a = component255(alpha);
  if (a == 255) {
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", component255(red), component255(green), component255(blue));
  } else {
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", component255(red), component255(green),
                  component255(blue), a);
  }
  return buffer;
}

bool Color::operator==(const Color& other) const {
  return component255(red) == component255(other.red) && component255(green) == component255(other.green) &&
         component255(blue) == component255(other.blue) && component255(alpha) == component255(other.alpha);
}

}  // namespace platform
