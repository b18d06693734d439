#include "VDUI/Extensions/VDColorExtensions.h"

#include "VDUI/StyleSheet/VDStyleSheetManager.h"

using platform::Color;

namespace {
auto sheet() { return VDStyleSheetManager::styleSheet(); }
}  // namespace

Color vd_kelto_yellow() { return sheet()->primaryColor(); }
Color vd_kelto_light_yellow() { return sheet()->lightPrimaryColor(); }
Color vd_kelto_blue() { return sheet()->secondaryColor(); }
Color vd_kelto_green() { return sheet()->successColor(); }
Color vd_kelto_red() { return sheet()->errorColor(); }
Color vd_kelto_black() { return sheet()->blackColor(); }
Color vd_kelto_dark_grey() { return sheet()->darkGreyColor(); }
Color vd_kelto_grey() { return sheet()->greyColor(); }
Color vd_kelto_mid_grey() { return sheet()->midGreyColor(); }
Color vd_kelto_light_grey() { return sheet()->lightGreyColor(); }
Color vd_kelto_white() { return sheet()->whiteColor(); }
Color vd_kelto_background() { return sheet()->lightGreyColor(); }

Color vd_navigationBarColor() { return sheet()->primaryColor(); }
Color vd_textNavigationBarColor() { return sheet()->blackColor(); }
Color vd_tabBarColor() { return sheet()->secondaryColor(); }
Color vd_iOS7TableViewBackgroundColor() { return Color::rgb255(239, 239, 244); }
Color vd_tableViewBackgroundDefaultColor() { return vd_iOS7TableViewBackgroundColor(); }
Color vd_backgroundDefaultColor() { return sheet()->whiteColor(); }
Color vd_cellBackgroundDefaultColor() { return sheet()->whiteColor(); }
Color vd_textDefaultColor() { return sheet()->blackColor(); }
Color vd_bigErrorBackgroundDefaultColor() { return sheet()->lightGreyColor(); }
Color vd_errorCellColor() { return sheet()->errorColor(); }
Color vd_warningCellColor() { return Color::rgb255(138, 109, 59); }

Color vd_darkerColor(const Color& color) {
  return Color::rgba(color.red * 0.8, color.green * 0.8, color.blue * 0.8, color.alpha);
}
