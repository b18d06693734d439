#include "VDUI/StyleSheet/VDStyleSheetManager.h"

#include <mutex>

#include "Foundation/Testing/Reset.h"

using platform::Color;
using platform::Font;
using platform::FontWeight;
using platform::Ref;

namespace {

// The kit's own style sheet: system fonts and the palette below.
class VDDefaultStyleSheet : public VDStyleSheetProtocol {
 public:
  std::optional<Font> regularSystemFontOfSize(double size) override { return Font::system(size, FontWeight::Regular); }
  std::optional<Font> boldSystemFontOfSize(double size) override { return Font::system(size, FontWeight::Bold); }
  std::optional<Font> thinSystemFontOfSize(double size) override { return Font::system(size, FontWeight::Light); }
  std::optional<Font> lightSystemFontOfSize(double size) override { return Font::system(size, FontWeight::Light); }
  std::optional<Font> mediumSystemFontOfSize(double size) override { return Font::system(size, FontWeight::Medium); }
  std::optional<Font> semiboldSystemFontOfSize(double size) override {
    return Font::system(size, FontWeight::Semibold);
  }
  std::optional<Font> extraboldSystemFontOfSize(double size) override { return Font::system(size, FontWeight::Bold); }
  std::optional<Font> blackSystemFontOfSize(double size) override { return Font::system(size, FontWeight::Bold); }

  Color primaryColor() override { return Color::rgba(1, 0.86, 0.08); }
  Color lightPrimaryColor() override { return Color::rgba(1, 0.92, 0.47); }
  Color secondaryColor() override { return Color::rgba(0.2, 0.51, 0.98); }
  Color secondaryColorPressed() override { return Color::rgba(0.15, 0.38, 0.73); }
  Color secondaryColorDisabled() override { return Color::rgba(0.84, 0.9, 1); }
  Color successColor() override { return Color::rgba(0.22, 0.71, 0.29); }
  Color errorColor() override { return Color::rgba(0.94, 0.27, 0.29); }
  Color blackColor() override { return Color::rgba(0.2, 0.2, 0.2); }
  Color darkGreyColor() override { return Color::rgba(0.4, 0.4, 0.4); }
  Color greyColor() override { return Color::rgba(0.6, 0.6, 0.6); }
  Color midGreyColor() override { return Color::rgba(0.8, 0.8, 0.8); }
  Color lightGreyColor() override { return Color::rgba(0.93, 0.93, 0.93); }
  Color whiteColor() override { return Color::white(); }
  Color modalBackgroundColor() override { return primaryColor(); }
  Color modalTintColor() override { return blackColor(); }
};

struct InstalledStyleSheet {
  std::mutex mutex;
  Ref<VDStyleSheetProtocol> sheet;
};

Ref<InstalledStyleSheet> installed() {
  static platform::SharedInstance<InstalledStyleSheet> instance("VDStyleSheetManager");
  return instance.get();
}

}  // namespace

void VDStyleSheetManager::setStyleSheet(Ref<VDStyleSheetProtocol> styleSheet) {
  auto state = installed();
  std::lock_guard lock(state->mutex);
  state->sheet = std::move(styleSheet);
}

Ref<VDStyleSheetProtocol> VDStyleSheetManager::styleSheet() {
  auto state = installed();
  std::lock_guard lock(state->mutex);
  return state->sheet ? state->sheet : defaultStyleSheet();
}

bool VDStyleSheetManager::hasCustomStyleSheet() {
  auto state = installed();
  std::lock_guard lock(state->mutex);
  return state->sheet != nullptr;
}

Ref<VDStyleSheetProtocol> VDStyleSheetManager::defaultStyleSheet() {
  static const Ref<VDStyleSheetProtocol> sheet = std::make_shared<VDDefaultStyleSheet>();
  return sheet;
}

Font VDStyleSheetManager::fontOfWeight(FontWeight weight, double size) {
  auto sheet = styleSheet();
  std::optional<Font> font;
  switch (weight) {
    case FontWeight::Light:
      font = sheet->lightSystemFontOfSize(size);
      break;
    case FontWeight::Regular:
      font = sheet->regularSystemFontOfSize(size);
      break;
    case FontWeight::Medium:
      font = sheet->mediumSystemFontOfSize(size);
      break;
    case FontWeight::Semibold:
      font = sheet->semiboldSystemFontOfSize(size);
      break;
    case FontWeight::Bold:
      font = sheet->boldSystemFontOfSize(size);
      break;
  }
  return font ? *font : Font::system(size, weight);
}
