#pragma once
// Fonts the checkout ships in its font bundle "VDCheckoutCommonFontsAssets.bundle" (UIFont(VDCheckoutCommonFonts)),
// and button titles changed without the platform's fade (UIButton(VDCheckoutCommon)). Main loop only.

#include <string>

#include "UI/Controls/Button.h"

// The file `name`.`type` of the font bundle, registered for this process (then usable by its name). A font that
// cannot be found, read or registered (a second registration included) logs "Failed to load font <name>:
// <reason>" and nothing else happens.
void registerFontWithNameAndType(const std::string& name, const std::string& type);

// The normal-state title set with view animations switched off for the whole app, the button laid out at once,
// then animations switched on again.
void vd_setTitleWithoutAnimation(platform::Button& button, const std::string& title);
