#pragma once
// The colours of the push-permission prompts' buttons.

#include "UI/Views/Color.h"

inline platform::Color VDNotificationPermissionActionBlue() { return platform::Color::rgb255(38, 129, 255); }
inline platform::Color VDNotificationPermissionPressedBlue() { return platform::Color::rgb255(39, 97, 186); }
