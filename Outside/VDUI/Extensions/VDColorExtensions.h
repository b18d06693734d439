#pragma once
// The kit's colours. The palette colours come from the installed style sheet (VDStyleSheetManager); the
// colours of named places (navigation bar, grouped tables, error cells) are the kit's own choices built
// on that palette.

#include "UI/Views/Color.h"

// --- Palette ------------------------------------------------------------------------------------------------
platform::Color vd_kelto_yellow();        // the style sheet's primary colour
platform::Color vd_kelto_light_yellow();  // light primary
platform::Color vd_kelto_blue();          // secondary
platform::Color vd_kelto_green();         // success
platform::Color vd_kelto_red();           // error
platform::Color vd_kelto_black();
platform::Color vd_kelto_dark_grey();
platform::Color vd_kelto_grey();
platform::Color vd_kelto_mid_grey();
platform::Color vd_kelto_light_grey();
platform::Color vd_kelto_white();
platform::Color vd_kelto_background();  // the light grey of screen backgrounds

// --- Places ---------------------------------------------------------------------------------------------------
platform::Color vd_navigationBarColor();               // the primary colour
platform::Color vd_textNavigationBarColor();           // black
platform::Color vd_tabBarColor();                      // secondary (the selected tab's tint)
platform::Color vd_iOS7TableViewBackgroundColor();     // grouped-table grey: #EFEFF4
platform::Color vd_tableViewBackgroundDefaultColor();  // the same grey
platform::Color vd_backgroundDefaultColor();           // white
platform::Color vd_cellBackgroundDefaultColor();       // white
platform::Color vd_textDefaultColor();                 // black
platform::Color vd_bigErrorBackgroundDefaultColor();   // light grey
platform::Color vd_errorCellColor();                   // the error colour
platform::Color vd_warningCellColor();                 // dark amber: #8A6D3B

// `color` with its red, green and blue scaled by 0.8 (alpha kept).
platform::Color vd_darkerColor(const platform::Color& color);
